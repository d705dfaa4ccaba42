#include "platform/RtfTextDocument.h"

#include <QColor>
#include <QFont>
#include <QFontMetricsF>
#include <QList>
#include <QString>
#include <QStringList>
#include <QTextBlockFormat>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextLength>
#include <QTextOption>
#include <QTextTable>
#include <QTextTableFormat>

#include <algorithm>
#include <string_view>
#include <vector>

const char* const kRestNotShownText = "The rest of this document is too long to show.";

namespace {

constexpr double kCellPadding = 3;
// Collapsed borders cost the layout about three times as much per cell; a wide, long table keeps
// a border around each cell instead.
constexpr size_t kMaxCollapsedCells = 4096;

double Units(int twips) { return twips * 96.0 / 1440.0; }

QTextCharFormat CharFormat(const RtfCharFormat& f, const RtfDocument& doc)
{
    QTextCharFormat cf;
    const int font = f.font >= 0 ? f.font : doc.defaultFont;
    if (font >= 0 && font < static_cast<int>(doc.fonts.size()) && !doc.fonts[static_cast<size_t>(font)].empty())
        cf.setFontFamilies(QStringList{QString::fromStdString(doc.fonts[static_cast<size_t>(font)])});
    cf.setFontPointSize(f.halfPoints / 2.0);
    cf.setFontWeight(f.bold ? QFont::Bold : QFont::Normal);
    cf.setFontItalic(f.italic);
    cf.setFontUnderline(f.underline);
    cf.setFontStrikeOut(f.strike);
    if (f.script != 0)
        cf.setVerticalAlignment(f.script > 0 ? QTextCharFormat::AlignSuperScript : QTextCharFormat::AlignSubScript);
    if (f.hasColor)
        cf.setForeground(QColor((f.rgb >> 16) & 0xFF, (f.rgb >> 8) & 0xFF, f.rgb & 0xFF));
    return cf;
}

QTextBlockFormat BlockFormat(const RtfParagraphFormat& p)
{
    QTextBlockFormat bf;
    switch (p.align) {
    case RtfAlign::Left: bf.setAlignment(Qt::AlignLeft); break;
    case RtfAlign::Center: bf.setAlignment(Qt::AlignHCenter); break;
    case RtfAlign::Right: bf.setAlignment(Qt::AlignRight); break;
    case RtfAlign::Justify: bf.setAlignment(Qt::AlignJustify); break;
    }
    // Text is kept inside the page: no negative margins, no first line left of the page edge.
    const int left = std::max(0, p.leftIndent);
    const int first = std::max(p.firstIndent, -left);
    bf.setLeftMargin(Units(left));
    bf.setRightMargin(Units(std::max(0, p.rightIndent)));
    bf.setTextIndent(Units(first));
    bf.setTopMargin(Units(p.spaceBefore));
    bf.setBottomMargin(Units(p.spaceAfter));

    // Tab positions count from where the first line starts here, from the left margin in RTF.
    const int lineStart = left + first;
    QList<QTextOption::Tab> tabs;
    for (const int stop : p.tabStops)
        if (stop > lineStart)
            tabs.append(QTextOption::Tab(Units(stop - lineStart), QTextOption::LeftTab));
    // A hanging indent with a list label: the tab after the label reaches the indent.
    if (first < 0 && std::none_of(p.tabStops.begin(), p.tabStops.end(), [&](int stop) { return stop == left; }))
        tabs.append(QTextOption::Tab(Units(-first), QTextOption::LeftTab));
    std::sort(tabs.begin(), tabs.end(), [](const QTextOption::Tab& a, const QTextOption::Tab& b) {
        return a.position < b.position;
    });
    if (!tabs.isEmpty())
        bf.setTabPositions(tabs);
    return bf;
}

// A paragraph as it goes into the document: its formats and its text in equally formatted runs.
struct Piece {
    QString text;
    QTextCharFormat format;
};
struct Paragraph {
    QTextBlockFormat block;
    QTextCharFormat end;  // sizes an empty paragraph
    std::vector<Piece> pieces;
};

Paragraph FromRtf(const RtfParagraph& p, const RtfDocument& doc)
{
    Paragraph out{BlockFormat(p.format), CharFormat(p.endFormat, doc), {}};
    out.pieces.reserve(p.runs.size());
    for (const RtfRun& run : p.runs)
        out.pieces.push_back({QString::fromUtf8(run.text.data(), static_cast<qsizetype>(run.text.size())),
                              CharFormat(run.format, doc)});
    return out;
}

qsizetype Length(const Paragraph& p)
{
    qsizetype n = 0;
    for (const Piece& piece : p.pieces) n += piece.text.size();
    return n;
}

// Characters that end a line of their own accord: QTextCursor::insertText starts a new block at
// all but the last.
bool EndsLine(QChar c)
{
    return c == u'\n' || c == u'\r' || c == QChar::ParagraphSeparator || c == QChar(0xFDD0) || c == QChar(0xFDD1) ||
           c == QChar::LineSeparator;
}

// An upper bound of the height a paragraph takes when laid out. Lines are at most one and a half
// times the font's line spacing (a fallback font may be taller), and the text is measured a tenth
// wider than its fonts say. A line wraps only where the next word does not fit, so any two
// consecutive lines together hold more than the column is wide: a paragraph of advance A needs
// fewer than 2A / width + 1 lines between two line ends; and no line holds less than one character.
class HeightBound {
public:
    explicit HeightBound(const QTextDocument& doc) : base_(doc.defaultFont()) {}

    // Of the paragraph's first `units` UTF-16 units, in a column `width` wide (0: lines never wrap).
    double Of(const Paragraph& p, double width, qsizetype units) const
    {
        const QTextBlockFormat& b = p.block;
        double line = LineHeight(p.end);
        double advance = 0;
        qsizetype chars = 0;
        qsizetype ends = 0;
        const double column = std::max(1.0, width - b.leftMargin() - b.rightMargin() - std::max(0.0, b.textIndent()));
        for (const Piece& piece : p.pieces) {
            if (units <= 0) break;
            const QString text = piece.text.left(units);
            units -= text.size();
            line = std::max(line, LineHeight(piece.format));
            chars += text.size();
            qsizetype tabs = 0;
            for (const QChar c : text) {
                if (EndsLine(c)) ++ends;
                if (c == u'\t') ++tabs;
            }
            // A tab reaches at most across the column.
            if (width > 0) advance += QFontMetricsF(Font(piece.format)).horizontalAdvance(text) * 1.1 + tabs * column;
        }
        double lines = 1 + static_cast<double>(ends);
        if (width > 0) lines += std::min(static_cast<double>(chars), 2 * advance / column);
        return b.topMargin() + b.bottomMargin() + lines * line;
    }
    double Of(const Paragraph& p, double width) const { return Of(p, width, Length(p)); }

    double EmptyLine() const { return emptyLine_; }

private:
    QFont Font(const QTextCharFormat& f) const { return f.font().resolve(base_); }
    double LineHeight(const QTextCharFormat& f) const
    {
        // Formats come in long stretches of the same, and metrics are dear to look up.
        if (f != lastFormat_) {
            lastFormat_ = f;
            lastHeight_ = QFontMetricsF(Font(f)).lineSpacing() * 1.5 + 1;
        }
        return lastHeight_;
    }

    QFont base_;
    mutable QTextCharFormat lastFormat_;
    mutable double lastHeight_ = QFontMetricsF(base_).lineSpacing() * 1.5 + 1;
    double emptyLine_ = lastHeight_;
};

// Puts p in at the cursor: into the empty block the cursor stands in when fresh, else as a new
// block; of its text only the first `units` UTF-16 units.
void InsertParagraph(QTextCursor& c, const Paragraph& p, bool& fresh, qsizetype units)
{
    if (fresh) {
        c.setBlockFormat(p.block);
        c.setBlockCharFormat(p.end);
        fresh = false;
    } else {
        c.insertBlock(p.block, p.end);
    }
    for (const Piece& piece : p.pieces) {
        if (units <= 0) break;
        c.insertText(piece.text.left(units), piece.format);
        units -= piece.text.size();
    }
}

// Fills the document from the top, each part only while the bound of the whole stays within
// kMaxTextHeight.
class Filler {
public:
    explicit Filler(QTextDocument& target)
        : target_(target), bound_(target), width_(std::max(0.0, target.textWidth() - 2 * target.documentMargin())),
          room_(kMaxTextHeight - 2 * target.documentMargin())
    {
    }

    bool Full() const { return full_; }

    void Add(const Paragraph& p)
    {
        if (full_) return;
        const qsizetype units = Length(p);
        const double height = bound_.Of(p, width_, units);
        if (height <= room_) {
            room_ -= height;
            InsertParagraph(cursor_, p, fresh_, units);
            return;
        }
        // The longest beginning that fits.
        qsizetype fits = 0;
        for (qsizetype lo = 1, hi = units; lo <= hi;) {
            const qsizetype mid = lo + (hi - lo) / 2;
            if (bound_.Of(p, width_, mid) <= room_) {
                fits = mid;
                lo = mid + 1;
            } else {
                hi = mid - 1;
            }
        }
        if (fits > 0) {
            if (const QString text = Text(p, fits); text.at(text.size() - 1).isHighSurrogate()) --fits;
        }
        if (fits > 0) InsertParagraph(cursor_, p, fresh_, fits);
        Cut();
    }

    void AddTable(const std::vector<RtfRow>& rows, const RtfDocument& doc)
    {
        if (full_) return;
        size_t columns = 0;
        const RtfRow* widest = nullptr;
        for (const RtfRow& row : rows) {
            if (row.cells.size() > columns) {
                columns = row.cells.size();
                widest = &row;
            }
        }
        if (columns == 0 || widest == nullptr) return;

        QTextTableFormat tf;
        tf.setBorder(1);
        tf.setBorderStyle(QTextFrameFormat::BorderStyle_Solid);
        tf.setBorderCollapse(rows.size() * columns <= kMaxCollapsedCells);
        tf.setCellSpacing(0);
        tf.setCellPadding(kCellPadding);
        // A cell of a column without a width may be as narrow as one character.
        std::vector<double> cellWidth(columns, 1.0);
        if (widest->cellRight.size() >= columns) {
            QList<QTextLength> widths;
            int previous = 0;
            for (size_t i = 0; i < columns; ++i) {
                const int width = widest->cellRight[i] - previous;
                previous = widest->cellRight[i];
                widths.append(width > 0 ? QTextLength(QTextLength::FixedLength, Units(width))
                                        : QTextLength(QTextLength::VariableLength, 0));
                if (width > 0) cellWidth[i] = std::max(1.0, Units(width) - 2 * kCellPadding);
            }
            tf.setColumnWidthConstraints(widths);
        }

        // The table's rows while they fit, each as tall as its tallest cell, and the empty block
        // that follows every table.
        std::vector<std::vector<Paragraph>> cells;
        double height = 2 + bound_.EmptyLine();
        size_t shown = 0;
        for (; shown < rows.size(); ++shown) {
            const RtfRow& row = rows[shown];
            double tallest = bound_.EmptyLine();
            std::vector<Paragraph> rowCells;
            for (size_t col = 0; col < row.cells.size(); ++col) {
                double cell = 0;
                for (const RtfParagraph& p : row.cells[col].paragraphs) {
                    rowCells.push_back(FromRtf(p, doc));
                    cell += bound_.Of(rowCells.back(), width_ > 0 ? cellWidth[col] : 0);
                }
                tallest = std::max(tallest, cell);
            }
            const double rowHeight = tallest + 2 * kCellPadding + 3;
            if (height + rowHeight > room_) break;
            height += rowHeight;
            cells.push_back(std::move(rowCells));
        }
        if (shown > 0) {
            room_ -= height;
            QTextTable* table = cursor_.insertTable(static_cast<int>(shown), static_cast<int>(columns), tf);
            for (size_t r = 0; r < shown; ++r) {
                size_t next = 0;
                for (size_t col = 0; col < rows[r].cells.size(); ++col) {
                    QTextCursor cell = table->cellAt(static_cast<int>(r), static_cast<int>(col)).firstCursorPosition();
                    bool fresh = true;
                    for (size_t i = 0; i < rows[r].cells[col].paragraphs.size(); ++i, ++next)
                        InsertParagraph(cell, cells[r][next], fresh, Length(cells[r][next]));
                }
            }
            // Continue in the empty block that follows every table.
            cursor_ = target_.rootFrame()->lastCursorPosition();
            fresh_ = true;
        }
        if (shown < rows.size()) Cut();
    }

private:
    static QString Text(const Paragraph& p, qsizetype units)
    {
        QString text;
        for (const Piece& piece : p.pieces) text += piece.text;
        return text.left(units);
    }

    // What does not fit is replaced by a note.
    void Cut()
    {
        full_ = true;
        const Paragraph note{{}, {}, {{QString::fromLatin1(kRestNotShownText), {}}}};
        InsertParagraph(cursor_, note, fresh_, Length(note));
    }

    QTextDocument& target_;
    HeightBound bound_;
    double width_;  // of the text column; 0 when lines never wrap
    double room_;   // what the bound may still grow by
    QTextCursor cursor_{&target_};
    bool fresh_ = true;
    bool full_ = false;
};

}  // namespace

bool RtfToTextDocument(const RtfDocument& rtf, QTextDocument& target)
{
    target.clear();
    QTextOption option = target.defaultTextOption();
    option.setTabStopDistance(Units(rtf.defaultTab));
    target.setDefaultTextOption(option);

    Filler filler(target);
    QTextCursor edit(&target);
    edit.beginEditBlock();
    for (const RtfBlock& block : rtf.blocks) {
        if (filler.Full()) break;
        if (block.isTable)
            filler.AddTable(block.rows, rtf);
        else
            filler.Add(FromRtf(block.paragraph, rtf));
    }
    edit.endEditBlock();
    return !filler.Full();
}

bool LoadRichText(const QByteArray& data, QTextDocument& target)
{
    const std::string_view view(data.constData(), static_cast<size_t>(data.size()));
    if (LooksLikeRtf(view)) return RtfToTextDocument(ReadRtf(view), target);

    target.clear();
    QString text = QString::fromUtf8(data);
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    Filler filler(target);
    QTextCursor edit(&target);
    edit.beginEditBlock();
    for (const QString& line : text.split(u'\n')) {
        if (filler.Full()) break;
        filler.Add(Paragraph{{}, {}, {{line, {}}}});
    }
    edit.endEditBlock();
    return !filler.Full();
}
