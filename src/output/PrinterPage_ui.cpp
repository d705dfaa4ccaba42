/*
 * Forwards each call of the report's page surface unchanged to the printer object. Only the font
 * name and the printed text are converted, from the report's UTF-8 strings into Qt strings.
 */
#include "output/PrinterPage_ui.h"

#include "platform/Printer.h"
#include "platform/QtText.h"

void PrinterPage::SetFontName(const std::string& name) { printer_.SetFontName(ToQString(name)); }
void PrinterPage::SetFontSize(double points) { printer_.SetFontSize(points); }
void PrinterPage::SetFontItalic(bool on) { printer_.SetFontItalic(on); }
void PrinterPage::SetFontUnderline(bool on) { printer_.SetFontUnderline(on); }
void PrinterPage::SetCurrentX(double twips) { printer_.SetCurrentX(twips); }
void PrinterPage::SetCurrentY(double twips) { printer_.SetCurrentY(twips); }
// Text is converted on each call, so the report keeps working in std::string throughout.
void PrinterPage::Print(const std::string& text) { printer_.Print(ToQString(text)); }
void PrinterPage::Tab(int column) { printer_.Tab(column); }
void PrinterPage::EndLine() { printer_.EndLine(); }
void PrinterPage::NewPage() { printer_.NewPage(); }
