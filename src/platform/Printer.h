// Our printer object over QPrinter: text at a current position in twips, fonts, new page, end of
// document, a rich-text document and a laid-out window as a page.
//
// A job starts with the first thing printed and ends at EndDoc. It goes to the system's default
// printer when one is set up; when none is, it is written as a PDF file named after the job and
// the time ("<job name> 2026-12-15 10-30-05.pdf") in the user's documents folder, which is made
// when missing. A PDF is made in memory and written at EndDoc whole or not at all, as the results
// file is (SaveFileWhole), so that a full disk or a file-size limit leaves no cut-off file. After
// EndDoc, LastJob() tells where the job went and carries the line to show the user; a job that
// could not be printed or written is reported there with the reason, never as success.
//
// Positions are in twips (1/1440 inch) from the top-left corner of the printable area. Print
// continues on the current line; EndLine moves to the left edge of the next line, one line height
// of the current font lower. A line that would reach past the bottom of the page starts a new page.
#pragma once

#include <QFont>
#include <QString>

#include <memory>
#include <vector>

class QBuffer;
class QPagedPaintDevice;
class QPainter;
class QPdfWriter;
class QPrinter;
class QTextDocument;
class QWidget;

class Printer {
public:
    Printer();
    ~Printer();  // ends an open job
    Printer(const Printer&) = delete;
    Printer& operator=(const Printer&) = delete;

    // The one printer object of the program.
    static Printer& Shared();

    // ---- where jobs go
    // Names the PDF file of the fallback and the job on the printer's queue; "Partivo" by default.
    void SetJobName(const QString& name);
    const QString& JobName() const { return jobName_; }
    // Sends every following job to this PDF file, printer or no printer; an empty path goes back
    // to the default printer and its fallback.
    void SetOutputFile(const QString& pdfPath);
    const QString& OutputFile() const { return outputFile_; }
    // The folder of the fallback PDF files instead of the documents folder; empty for the latter.
    void SetFallbackFolder(const QString& folder);

    // ---- font (kept from job to job)
    void SetFontName(const QString& family);
    const QString& FontName() const { return fontName_; }
    void SetFontSize(double points);
    double FontSize() const { return fontSize_; }
    void SetFontBold(bool on);
    bool FontBold() const { return bold_; }
    void SetFontItalic(bool on);
    bool FontItalic() const { return italic_; }
    void SetFontUnderline(bool on);
    bool FontUnderline() const { return underline_; }

    // ---- position and measures, in twips
    double CurrentX() const { return x_; }
    double CurrentY() const { return y_; }
    void SetCurrentX(double twips) { x_ = twips; }
    void SetCurrentY(double twips) { y_ = twips; }
    // Size of the printable area of the page.
    double ScaleWidth();
    double ScaleHeight();
    double TextWidth(const QString& text);
    // The height of one line of the current font.
    double TextHeight();

    // ---- drawing
    void Print(const QString& text);
    void EndLine();
    void PrintLine(const QString& text);
    // Moves to print column n (columns as wide as the classic average character of the current
    // font, its lower-case letters and blank weighted by their frequency; column 1 at the left
    // edge); when the position is already past it, to column n of the next line.
    void Tab(int column);
    void NewPage();
    // The whole document, from the top of a page of its own, over as many pages as it needs.
    void PrintDocument(const QTextDocument& document);
    // The window as it is laid out, at the top-left corner of a page of its own, one window pixel
    // to the twips of the screen it is laid out for; scaled down when larger than the page.
    void PrintWidget(QWidget& window);
    // Set on a window while PrintWidget draws it, so that it can leave out what only a screen shows.
    static constexpr const char* kPrintingAsPage = "partivoPrintingAsPage";
    // 1 for the first page of the open job; 0 when no job is open.
    int Page() const { return page_; }

    // Ends the job: the printer receives it, or the PDF file is complete. True when it was printed
    // or written (also when nothing was printed at all, which makes no job); false when not.
    bool EndDoc();

    struct Outcome {
        bool ok = true;
        bool printed = false;  // something was drawn, so a job was made
        QString printerName;   // the printer the job went to, when one
        QString pdfFile;       // the PDF file the job was written to, when one
        QString message;       // what to tell the user; empty when a printer simply took the job
    };
    const Outcome& LastJob() const { return last_; }

private:
    bool EnsurePrinter();
    bool EnsurePainter();
    void StartPageIfUsed();
    QFont CurrentFont() const;
    struct Metrics;
    const Metrics& CurrentMetrics();
    void ForgetMeasures();
    double DpiX() const;
    double DpiY() const;
    QString FallbackPath() const;
    void ResetJob();

    QString jobName_ = QStringLiteral("Partivo");
    QString outputFile_;
    QString fallbackFolder_;

    QString fontName_ = QStringLiteral("Arial");
    double fontSize_ = 10;
    bool bold_ = false;
    bool italic_ = false;
    bool underline_ = false;

    double x_ = 0;
    double y_ = 0;

    // The open job's page: a printer, or a PDF writer over the bytes in memory.
    std::unique_ptr<QPrinter> printer_;
    std::unique_ptr<QBuffer> pdfBytes_;
    std::unique_ptr<QPdfWriter> pdfWriter_;
    QPagedPaintDevice* device_ = nullptr;
    std::vector<std::unique_ptr<Metrics>> measured_;  // the fonts of the open job
    const Metrics* current_ = nullptr;
    std::unique_ptr<QPainter> painter_;
    QString pdfFile_;      // of the open job, when it is written to a file
    QString printerName_;  // of the open job, when it goes to a printer
    bool toFallback_ = false;
    bool failed_ = false;
    bool pageUsed_ = false;
    int page_ = 0;
    Outcome last_;
};
