#include "platform/RtfTextDocument.h"

#include <QColor>
#include <QList>
#include <QString>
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

namespace {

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

// Adds p at the cursor: into the empty block the cursor stands in when fresh, else as a new block.
void InsertParagraph(QTextCursor& c, const RtfParagraph& p, const RtfDocument& doc, bool& fresh)
{
    const QTextBlockFormat bf = BlockFormat(p.format);
    const QTextCharFormat end = CharFormat(p.endFormat, doc);
    if (fresh) {
        c.setBlockFormat(bf);
        c.setBlockCharFormat(end);
        fresh = false;
    } else {
        c.insertBlock(bf, end);
    }
    for (const RtfRun& run : p.runs)
        c.insertText(QString::fromUtf8(run.text.data(), static_cast<qsizetype>(run.text.size())),
                     CharFormat(run.format, doc));
}

void InsertTable(QTextCursor& c, const std::vector<RtfRow>& rows, const RtfDocument& doc)
{
    size_t columns = 0;
    const RtfRow* widest = nullptr;
    for (const RtfRow& row : rows) {
        if (row.cells.size() > columns) {
            columns = row.cells.size();
            widest = &row;
        }
    }
    if (columns == 0 || widest == nullptr)
        return;

    QTextTableFormat tf;
    tf.setBorder(1);
    tf.setBorderStyle(QTextFrameFormat::BorderStyle_Solid);
    tf.setBorderCollapse(true);
    tf.setCellSpacing(0);
    tf.setCellPadding(3);
    if (widest->cellRight.size() >= columns) {
        QList<QTextLength> widths;
        int previous = 0;
        for (size_t i = 0; i < columns; ++i) {
            const int width = widest->cellRight[i] - previous;
            previous = widest->cellRight[i];
            widths.append(width > 0 ? QTextLength(QTextLength::FixedLength, Units(width))
                                    : QTextLength(QTextLength::VariableLength, 0));
        }
        tf.setColumnWidthConstraints(widths);
    }

    QTextTable* table = c.insertTable(static_cast<int>(rows.size()), static_cast<int>(columns), tf);
    for (size_t r = 0; r < rows.size(); ++r) {
        for (size_t col = 0; col < rows[r].cells.size(); ++col) {
            QTextCursor cell = table->cellAt(static_cast<int>(r), static_cast<int>(col)).firstCursorPosition();
            bool fresh = true;
            for (const RtfParagraph& p : rows[r].cells[col].paragraphs)
                InsertParagraph(cell, p, doc, fresh);
        }
    }
}

}  // namespace

void RtfToTextDocument(const RtfDocument& rtf, QTextDocument& target)
{
    target.clear();
    QTextOption option = target.defaultTextOption();
    option.setTabStopDistance(Units(rtf.defaultTab));
    target.setDefaultTextOption(option);

    QTextCursor c(&target);
    c.beginEditBlock();
    bool fresh = true;
    for (const RtfBlock& block : rtf.blocks) {
        if (!block.isTable) {
            InsertParagraph(c, block.paragraph, rtf, fresh);
            continue;
        }
        InsertTable(c, block.rows, rtf);
        // Continue in the empty block that follows every table.
        c = target.rootFrame()->lastCursorPosition();
        fresh = true;
    }
    c.endEditBlock();
}

void LoadRichText(const QByteArray& data, QTextDocument& target)
{
    const std::string_view view(data.constData(), static_cast<size_t>(data.size()));
    if (LooksLikeRtf(view)) {
        RtfToTextDocument(ReadRtf(view), target);
    } else {
        target.clear();
        target.setPlainText(QString::fromUtf8(data));
    }
}
