// The printed report's page surface over the program's printer object.
#pragma once

#include "output/PrintedReport.h"

// A forward declaration suffices here, as the class only holds a reference.
class Printer;

class PrinterPage : public ReportPage {
public:
    explicit PrinterPage(Printer& printer) : printer_(printer) {}
    void SetFontName(const std::string& name) override;
    void SetFontSize(double points) override;
    void SetFontItalic(bool on) override;
    void SetFontUnderline(bool on) override;
    void SetCurrentX(double twips) override;
    void SetCurrentY(double twips) override;
    void Print(const std::string& text) override;
    void Tab(int column) override;
    void EndLine() override;
    void NewPage() override;

private:
    // A reference, so the printer must outlive this page, and every call reaches that same
    // printer.
    Printer& printer_;
};
