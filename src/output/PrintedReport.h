// The printed report: the two-page tabular printout of a simulation, drawn line by line on a
// page surface (the printer, or a recorder in tests). Page 1 holds the identification and the
// chemical and environmental parameters, page 2 the results. Entered values are set in italics.
// The report reads the shared simulation state and changes none of it; it does not end the print
// document, the caller does.
#pragma once

#include "output/ClockTexts.h"

#include <string>

// What the report draws with: the printer's text operations. Positions in twips from the top-left
// corner of the printable area, font sizes in points, texts in UTF-8.
class ReportPage {
public:
    virtual ~ReportPage() = default;
    virtual void SetFontName(const std::string& name) = 0;
    virtual void SetFontSize(double points) = 0;
    virtual void SetFontItalic(bool on) = 0;
    virtual void SetFontUnderline(bool on) = 0;
    virtual void SetCurrentX(double twips) = 0;
    virtual void SetCurrentY(double twips) = 0;
    // Prints text at the current position; the next item follows on the same line.
    virtual void Print(const std::string& text) = 0;
    // Moves to print column n of the current font, or to that column of the next line when the
    // position is already past it.
    virtual void Tab(int column) = 0;
    // Moves to the left edge of the next line, one line height of the current font lower.
    virtual void EndLine() = 0;
    virtual void NewPage() = 0;
};

class PrintedReport {
public:
    // withDate: the date line is printed (the print dialog's date box).
    PrintedReport(ReportPage& page, bool withDate, ClockTexts clock);

    // Page 1, the page break, page 2.
    void PrintSim();
    // The chemical-type part of page 1 at the current position.
    void PrintSimT1();
    void PrintSimT2();
    void PrintSimT3();

private:
    void ItalicOn();
    void ItalicOff();
    void Size(double points);
    // A line's first item at the left margin.
    void Margin(const std::string& text);
    void MarginUnderlined(const std::string& text);
    // An item at print column n, upright or in italics.
    void Col(int column, const std::string& text);
    void ColItalic(int column, const std::string& text);
    void Italic(const std::string& text);
    void End();
    void EnvironmentRows();
    void ResultsRows();

    ReportPage& page_;
    bool withDate_;
    ClockTexts clock_;
};
