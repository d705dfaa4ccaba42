#include "platform/Printer.h"

#include "output/AtomicSave.h"

#include <QAbstractTextDocumentLayout>
#include <QBuffer>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFont>
#include <QFontMetricsF>
#include <QLayout>
#include <QMarginsF>
#include <QPageLayout>
#include <QPainter>
#include <QPalette>
#include <QPdfWriter>
#include <QPicture>
#include <QPrinter>
#include <QPrinterInfo>
#include <QStandardPaths>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextFrameFormat>
#include <QWidget>

#include <algorithm>
#include <string>
#include <string_view>

struct Printer::Metrics {
    QFont font;
    QFontMetricsF fm;
    double columnTwips;
    double lineTwips;
};

namespace {

constexpr double kTwipsPerInch = 1440.0;
// Margin round a printed rich-text document, in the document's 96-per-inch units (half an inch).
constexpr double kDocumentMargin = 48.0;
// The unprintable edge a PDF page is given, as a printer has one.
constexpr double kPdfEdgeMm = 6.35;

QString FileNamePart(const QString& jobName)
{
    QString name = jobName.trimmed();
    for (QChar& c : name)
        if (c == u'/' || c == u'\\' || c.unicode() < 0x20)
            c = u'-';
    return name.isEmpty() ? QStringLiteral("Partivo") : name;
}

// The width of one print column: the font's average character width as the classic measure
// weighs it (the lower-case letters and the blank by how often they occur in English text). Many
// fonts store an average over all their glyphs instead, which for the Arial-metric fonts is a
// third wider and pushes a report's right-hand columns off the page.
double ColumnWidth(const QFontMetricsF& fm)
{
    static constexpr int kWeights[26] = {64, 14, 27, 35, 100, 20, 14, 42, 63, 3, 6, 35, 20,
                                         56, 56, 17, 4,  49,  56, 71, 31, 10, 18, 3, 18, 2};
    double sum = 166 * fm.horizontalAdvance(QChar(u' '));
    int weights = 166;
    for (int i = 0; i < 26; ++i) {
        sum += kWeights[i] * fm.horizontalAdvance(QChar(char16_t(u'a' + i)));
        weights += kWeights[i];
    }
    return sum / weights;
}

}  // namespace

Printer::Printer() = default;

Printer::~Printer()
{
    if (painter_)
        EndDoc();
}

Printer& Printer::Shared()
{
    // Never destroyed: a job must not be ended after the application object is gone.
    static Printer* const shared = new Printer;
    return *shared;
}

void Printer::SetJobName(const QString& name) { jobName_ = name; }
void Printer::SetOutputFile(const QString& pdfPath) { outputFile_ = pdfPath; }
void Printer::SetFallbackFolder(const QString& folder) { fallbackFolder_ = folder; }

void Printer::SetFontName(const QString& family)
{
    fontName_ = family;
    current_ = nullptr;
}
void Printer::SetFontSize(double points)
{
    fontSize_ = std::clamp(points, 1.0, 400.0);
    current_ = nullptr;
}
void Printer::SetFontBold(bool on)
{
    bold_ = on;
    current_ = nullptr;
}
void Printer::SetFontItalic(bool on)
{
    italic_ = on;
    current_ = nullptr;
}
void Printer::SetFontUnderline(bool on)
{
    underline_ = on;
    current_ = nullptr;
}

QString Printer::FallbackPath() const
{
    QString folder = fallbackFolder_;
    if (folder.isEmpty())
        folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (folder.isEmpty())
        folder = QDir::homePath();
    QDir().mkpath(folder);  // a failure shows when the file is opened
    const QString base = FileNamePart(jobName_) + u' '
                         + QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd HH-mm-ss"));
    QString path = QDir(folder).filePath(base + QStringLiteral(".pdf"));
    for (int n = 2; QFileInfo::exists(path); ++n)
        path = QDir(folder).filePath(base + QStringLiteral(" (") + QString::number(n) + QStringLiteral(").pdf"));
    return path;
}

bool Printer::EnsurePrinter()
{
    if (device_)
        return true;
    ForgetMeasures();  // taken on the printer of the last job
    if (!outputFile_.isEmpty()) {
        pdfFile_ = outputFile_;
    } else {
        const QPrinterInfo info = QPrinterInfo::defaultPrinter();
        if (!info.isNull()) {
            printer_ = std::make_unique<QPrinter>(info, QPrinter::HighResolution);
            printerName_ = info.printerName();
            printer_->setDocName(jobName_);
            printer_->setCreator(QStringLiteral("Partivo"));
            device_ = printer_.get();
            return true;
        }
        pdfFile_ = FallbackPath();
        toFallback_ = true;
    }
    // A PDF is drawn into memory and written at EndDoc in one piece; a printer writing the file
    // itself would leave a cut-off file on a full disk. The page, its edge, the resolution and
    // the version are those a PDF printer gives.
    QPrinter pdfPrinter(QPrinter::HighResolution);
    pdfPrinter.setOutputFormat(QPrinter::PdfFormat);
    pdfPrinter.setPageMargins(QMarginsF(kPdfEdgeMm, kPdfEdgeMm, kPdfEdgeMm, kPdfEdgeMm), QPageLayout::Millimeter);
    pdfBytes_ = std::make_unique<QBuffer>();
    pdfBytes_->open(QIODevice::WriteOnly);
    pdfWriter_ = std::make_unique<QPdfWriter>(pdfBytes_.get());
    pdfWriter_->setPdfVersion(pdfPrinter.pdfVersion());
    pdfWriter_->setResolution(pdfPrinter.resolution());
    pdfWriter_->setPageLayout(pdfPrinter.pageLayout());
    pdfWriter_->setTitle(jobName_);
    pdfWriter_->setCreator(QStringLiteral("Partivo"));
    device_ = pdfWriter_.get();
    return true;
}

bool Printer::EnsurePainter()
{
    if (painter_)
        return true;
    if (failed_)
        return false;
    EnsurePrinter();
    auto painter = std::make_unique<QPainter>();
    if (!painter->begin(device_)) {
        failed_ = true;
        return false;
    }
    painter_ = std::move(painter);
    page_ = 1;
    pageUsed_ = false;
    return true;
}

double Printer::DpiX() const { return device_->logicalDpiX(); }
double Printer::DpiY() const { return device_->logicalDpiY(); }

// The current font with its measures on the printer. Each font of a job is measured once: a
// report switches between a few fonts (italic on and off) for every line.
const Printer::Metrics& Printer::CurrentMetrics()
{
    EnsurePrinter();
    if (current_)
        return *current_;
    const QFont font = CurrentFont();
    for (const auto& m : measured_)
        if (m->font == font)
            return *(current_ = m.get());
    const QFontMetricsF fm(font, device_);
    measured_.push_back(std::make_unique<Metrics>(
        Metrics{font, fm, ColumnWidth(fm) * kTwipsPerInch / DpiX(), fm.lineSpacing() * kTwipsPerInch / DpiY()}));
    return *(current_ = measured_.back().get());
}

void Printer::ForgetMeasures()
{
    current_ = nullptr;
    measured_.clear();
}

QFont Printer::CurrentFont() const
{
    QFont font(fontName_);
    font.setPointSizeF(fontSize_);
    font.setBold(bold_);
    font.setItalic(italic_);
    font.setUnderline(underline_);
    return font;
}

double Printer::ScaleWidth()
{
    EnsurePrinter();
    return device_->width() * kTwipsPerInch / DpiX();
}

double Printer::ScaleHeight()
{
    EnsurePrinter();
    return device_->height() * kTwipsPerInch / DpiY();
}

double Printer::TextWidth(const QString& text)
{
    return CurrentMetrics().fm.horizontalAdvance(text) * kTwipsPerInch / DpiX();
}

double Printer::TextHeight() { return CurrentMetrics().lineTwips; }

void Printer::Print(const QString& text)
{
    if (!EnsurePainter())
        return;
    if (y_ > 0 && y_ + TextHeight() > ScaleHeight())
        NewPage();
    const Metrics& m = CurrentMetrics();
    if (painter_->font() != m.font)
        painter_->setFont(m.font);
    const QPointF at(x_ * DpiX() / kTwipsPerInch, y_ * DpiY() / kTwipsPerInch + m.fm.ascent());
    painter_->drawText(at, text);
    x_ += TextWidth(text);
    if (!text.isEmpty())
        pageUsed_ = true;
}

void Printer::EndLine()
{
    x_ = 0;
    y_ += TextHeight();
}

void Printer::PrintLine(const QString& text)
{
    Print(text);
    EndLine();
}

void Printer::Tab(int column)
{
    const double target = std::max(0, column - 1) * CurrentMetrics().columnTwips;
    if (x_ > target + 0.5)
        EndLine();
    x_ = target;
}

void Printer::NewPage()
{
    if (!EnsurePainter())
        return;
    if (!device_->newPage())
        failed_ = true;
    ++page_;
    pageUsed_ = false;
    x_ = 0;
    y_ = 0;
}

void Printer::StartPageIfUsed()
{
    if (pageUsed_)
        NewPage();
}

void Printer::PrintDocument(const QTextDocument& document)
{
    if (!EnsurePainter())
        return;
    StartPageIfUsed();
    // Laid out afresh for the printer, so that the fonts are measured at its resolution; the
    // layout scales the document's own lengths from the screen's units.
    const std::unique_ptr<QTextDocument> copy(document.clone());
    QAbstractTextDocumentLayout* layout = copy->documentLayout();
    layout->setPaintDevice(device_);
    QTextFrameFormat frame = copy->rootFrame()->frameFormat();
    frame.setMargin(kDocumentMargin);
    copy->rootFrame()->setFrameFormat(frame);
    const QSizeF page(device_->width(), device_->height());
    copy->setPageSize(page);

    const int pages = copy->pageCount();
    for (int i = 0; i < pages; ++i) {
        if (i > 0)
            NewPage();
        QAbstractTextDocumentLayout::PaintContext context;
        context.clip = QRectF(0, i * page.height(), page.width(), page.height());
        context.palette.setColor(QPalette::Text, Qt::black);
        painter_->save();
        painter_->translate(0, -i * page.height());
        painter_->setClipRect(context.clip);
        layout->draw(painter_.get(), context);
        painter_->restore();
    }
    pageUsed_ = true;
    x_ = 0;
    y_ = 0;
}

void Printer::PrintWidget(QWidget& window)
{
    if (!EnsurePainter())
        return;
    StartPageIfUsed();
    window.ensurePolished();
    if (window.layout())
        window.layout()->activate();
    const double widthTwips = window.width() * kTwipsPerInch / window.logicalDpiX();
    const double heightTwips = window.height() * kTwipsPerInch / window.logicalDpiY();
    double fit = 1.0;
    if (widthTwips > 0 && heightTwips > 0)
        fit = std::min({1.0, ScaleWidth() / widthTwips, ScaleHeight() / heightTwips});
    // Through a picture: rendered straight onto a printer, a widget becomes one bitmap, while the
    // recorded drawing replays its text as text. The picture replays at its own resolution, so
    // one window pixel is scaled to the share of an inch it stands for on the window's screen.
    QPicture picture;
    window.setProperty(Printer::kPrintingAsPage, true);
    window.render(&picture, QPoint(), QRegion(), QWidget::DrawWindowBackground | QWidget::DrawChildren);
    window.setProperty(Printer::kPrintingAsPage, false);
    painter_->save();
    painter_->scale(fit * picture.logicalDpiX() / window.logicalDpiX(), fit * picture.logicalDpiY() / window.logicalDpiY());
    painter_->drawPicture(QPointF(0, 0), picture);
    painter_->restore();
    pageUsed_ = true;
}

bool Printer::EndDoc()
{
    Outcome outcome;
    const bool attempted = painter_ != nullptr || failed_;
    if (attempted) {
        outcome.printed = true;
        bool ok = !failed_;
        if (painter_) {
            ok = painter_->end() && ok;
            painter_.reset();
        }
        if (!pdfFile_.isEmpty()) {
            outcome.pdfFile = QFileInfo(pdfFile_).absoluteFilePath();
            const QByteArray& bytes = pdfBytes_->data();
            std::string reason;
            ok = ok && !bytes.isEmpty()
                 && SaveFileWhole(QFile::encodeName(pdfFile_).toStdString(),
                                  std::string_view(bytes.constData(), static_cast<size_t>(bytes.size())), &reason);
            if (!ok)
                outcome.message = QStringLiteral("The printout could not be written to ") + outcome.pdfFile
                                  + (reason.empty() ? QStringLiteral(".")
                                                    : QStringLiteral(": ") + QFile::decodeName(reason.c_str()));
            else if (toFallback_)
                outcome.message = QStringLiteral("No printer is set up, so the printout was saved as a PDF file:\n")
                                  + outcome.pdfFile;
            else
                outcome.message = QStringLiteral("The printout was saved as a PDF file:\n") + outcome.pdfFile;
        } else {
            outcome.printerName = printerName_;
            if (!ok)
                outcome.message = QStringLiteral("The printout could not be sent to the printer ") + printerName_ + u'.';
        }
        outcome.ok = ok;
    }
    ResetJob();
    last_ = outcome;
    return outcome.ok;
}

void Printer::ResetJob()
{
    ForgetMeasures();
    painter_.reset();
    device_ = nullptr;
    pdfWriter_.reset();
    pdfBytes_.reset();
    printer_.reset();
    pdfFile_.clear();
    printerName_.clear();
    toFallback_ = false;
    failed_ = false;
    pageUsed_ = false;
    page_ = 0;
    x_ = 0;
    y_ = 0;
}
