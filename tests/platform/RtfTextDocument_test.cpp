// What the viewers show: an RTF document put into a QTextDocument.
#include "platform/RtfTextDocument.h"

#include <gtest/gtest.h>

#include <QAbstractTextDocumentLayout>
#include <QFont>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextLayout>
#include <QTextTable>

namespace {

void Load(const char* rtf, QTextDocument& doc) { LoadRichText(QByteArray(rtf), doc); }

// The character format at the first occurrence of word.
QTextCharFormat FormatOf(const QTextDocument& doc, const QString& word)
{
    QTextCursor c = doc.find(word);
    EXPECT_FALSE(c.isNull()) << word.toStdString();
    return c.charFormat();
}

TEST(RtfTextDocument, CharacterFormats)
{
    QTextDocument doc;
    Load("{\\rtf1\\deff0{\\fonttbl{\\f0 Arial;}{\\f1 Courier New;}}{\\colortbl;\\red0\\green0\\blue255;}"
         "\\fs20 plain {\\b bold} {\\i italic} {\\ul under} {\\f1\\fs36 mono} {\\cf1 blue} "
         "H{\\sub 2}O x{\\super 3}\\par}",
         doc);
    EXPECT_EQ(doc.toPlainText(), QStringLiteral("plain bold italic under mono blue H2O x3"));
    const QTextCharFormat plain = FormatOf(doc, "plain");
    EXPECT_EQ(plain.fontFamilies().toStringList(), QStringList{"Arial"});
    EXPECT_DOUBLE_EQ(plain.fontPointSize(), 10.0);
    EXPECT_EQ(plain.fontWeight(), QFont::Normal);
    EXPECT_FALSE(plain.foreground().style() != Qt::NoBrush);
    EXPECT_EQ(FormatOf(doc, "bold").fontWeight(), QFont::Bold);
    EXPECT_TRUE(FormatOf(doc, "italic").fontItalic());
    EXPECT_TRUE(FormatOf(doc, "under").fontUnderline());
    const QTextCharFormat mono = FormatOf(doc, "mono");
    EXPECT_EQ(mono.fontFamilies().toStringList(), QStringList{"Courier New"});
    EXPECT_DOUBLE_EQ(mono.fontPointSize(), 18.0);
    EXPECT_EQ(FormatOf(doc, "blue").foreground().color(), QColor(0, 0, 255));
    EXPECT_EQ(FormatOf(doc, "2").verticalAlignment(), QTextCharFormat::AlignSubScript);
    EXPECT_EQ(FormatOf(doc, "3").verticalAlignment(), QTextCharFormat::AlignSuperScript);
}

TEST(RtfTextDocument, ParagraphFormats)
{
    QTextDocument doc;
    Load("{\\rtf1\\pard\\qc\\sb240\\sa120 Title\\par"
         "\\pard\\li1440\\ri720\\fi-360 Hanging\\par"
         "\\pard\\qr Right\\par\\pard\\qj Justified\\line second line\\par\\fs40\\par}",
         doc);
    ASSERT_EQ(doc.blockCount(), 5);
    const QTextBlockFormat title = doc.findBlockByNumber(0).blockFormat();
    EXPECT_EQ(title.alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
    EXPECT_DOUBLE_EQ(title.topMargin(), 16.0);  // 240 twips at 96 units per inch
    EXPECT_DOUBLE_EQ(title.bottomMargin(), 8.0);
    const QTextBlockFormat hanging = doc.findBlockByNumber(1).blockFormat();
    EXPECT_DOUBLE_EQ(hanging.leftMargin(), 96.0);
    EXPECT_DOUBLE_EQ(hanging.rightMargin(), 48.0);
    EXPECT_DOUBLE_EQ(hanging.textIndent(), -24.0);
    EXPECT_EQ(doc.findBlockByNumber(2).blockFormat().alignment() & Qt::AlignHorizontal_Mask, Qt::AlignRight);
    const QTextBlock justified = doc.findBlockByNumber(3);
    EXPECT_EQ(justified.blockFormat().alignment() & Qt::AlignHorizontal_Mask, Qt::AlignJustify);
    EXPECT_EQ(justified.text(), QStringLiteral("Justified") + QChar(QChar::LineSeparator) + QStringLiteral("second line"));
    // An empty paragraph is as tall as its font makes it.
    EXPECT_DOUBLE_EQ(doc.findBlockByNumber(4).charFormat().fontPointSize(), 20.0);
}

// Where the text after the first tab of the first block starts, in layout units.
double XAfterFirstTab(QTextDocument& doc)
{
    doc.setTextWidth(2000);
    doc.documentLayout();
    const QTextBlock block = doc.firstBlock();
    const int tab = block.text().indexOf(u'\t');
    EXPECT_GE(tab, 0);
    const QTextLine line = block.layout()->lineAt(0);
    return line.cursorToX(tab + 1);  // from the left edge of the text
}

TEST(RtfTextDocument, TabsLandWhereTheDocumentPutsThem)
{
    // Explicit stops count from the left margin whatever the indent.
    QTextDocument stops;
    Load("{\\rtf1\\pard\\li1440\\tx2880 A\\tab B\\par}", stops);
    EXPECT_NEAR(XAfterFirstTab(stops), 192.0, 0.5);
    // A list label under a hanging indent: the text after its tab lines up with the indent.
    QTextDocument list;
    Load("{\\rtf1\\pard\\li720\\fi-360 \\bullet\\tab Item\\par}", list);
    EXPECT_NEAR(XAfterFirstTab(list), 48.0, 0.5);
    // Default stops follow \deftab.
    QTextDocument defaults;
    Load("{\\rtf1\\deftab1440 A\\tab B\\par}", defaults);
    EXPECT_NEAR(XAfterFirstTab(defaults), 96.0, 0.5);
}

TEST(RtfTextDocument, TablesBecomeTextTables)
{
    QTextDocument doc;
    Load("{\\rtf1 Before\\par"
         "\\trowd\\cellx1440\\cellx4320\\pard\\intbl {\\b Name}\\cell Value\\cell\\row"
         "\\trowd\\cellx1440\\cellx4320\\pard\\intbl Kow\\cell 3.2\\par more\\cell\\row"
         "\\trowd\\cellx1440\\pard\\intbl Short\\cell\\row"
         "\\pard After\\par}",
         doc);
    QTextTable* table = nullptr;
    for (QTextFrame* frame : doc.rootFrame()->childFrames())
        if ((table = qobject_cast<QTextTable*>(frame)))
            break;
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->rows(), 3);
    EXPECT_EQ(table->columns(), 2);
    auto cellText = [&](int r, int c) {
        QTextCursor cur = table->cellAt(r, c).firstCursorPosition();
        cur.setPosition(table->cellAt(r, c).lastCursorPosition().position(), QTextCursor::KeepAnchor);
        return cur.selectedText();
    };
    EXPECT_EQ(cellText(0, 0), QStringLiteral("Name"));
    EXPECT_EQ(cellText(1, 1), QStringLiteral("3.2") + QChar(QChar::ParagraphSeparator) + QStringLiteral("more"));
    EXPECT_EQ(cellText(2, 1), QString());
    EXPECT_EQ(FormatOf(doc, "Name").fontWeight(), QFont::Bold);
    const auto widths = table->format().columnWidthConstraints();
    ASSERT_EQ(widths.size(), 2);
    EXPECT_DOUBLE_EQ(widths[0].rawValue(), 96.0);
    EXPECT_DOUBLE_EQ(widths[1].rawValue(), 192.0);
    EXPECT_TRUE(doc.toPlainText().startsWith(QStringLiteral("Before\n")));
    EXPECT_TRUE(doc.toPlainText().endsWith(QStringLiteral("\nAfter")));
}

TEST(RtfTextDocument, PlainTextKeepsItsLines)
{
    QTextDocument doc;
    LoadRichText(QByteArray("First line\nSecond {line} \\par"), doc);
    EXPECT_EQ(doc.toPlainText(), QStringLiteral("First line\nSecond {line} \\par"));
}

// Qt's layout never ends once a line lies about 8.4 million pixels deep, far less than 256 KiB
// of RTF can reach. A document is laid out only as far as a bound of its height stays within
// kMaxTextHeight; the rest gives way to a note. The bound is not so wary that it hides much.
TEST(RtfTextDocument, WhatWouldLieTooDeepGivesWayToANote)
{
    QByteArray prose;
    for (int i = 0; i < 3000; ++i) prose += "A paragraph of plain words as a long help document has them.\\par\n";
    QByteArray spaced, longRows, lines;
    for (int i = 0; i < 5000; ++i) spaced += "\\par";
    for (int i = 0; i < 1000; ++i) longRows += "\\intbl a" + QByteArray(40, 'x').replace("x", "\\line") + "\\cell b\\cell\\row";
    for (int i = 0; i < 100000; ++i) lines += "x\n";
    const struct {
        const char* name;
        QByteArray data;
        bool whole;
    } cases[] = {
        {"prose at 12 points", "{\\rtf1 " + prose + "}", true},
        {"empty paragraphs 22 inches apart", "{\\rtf1\\sb31680 " + spaced + "}", false},
        {"one paragraph of short words at 200 points",
         "{\\rtf1\\fs400 " + QByteArray(120000 / 3, 'x').replace("x", "ab ") + "}", false},
        {"table rows of 200-point lines", "{\\rtf1\\fs400 " + longRows + "}", false},
        {"plain text lines", lines, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QTextDocument doc;
        doc.setTextWidth(593);
        // Plain text is as large as the viewer's font makes it.
        QFont font = doc.defaultFont();
        font.setPointSize(72);
        doc.setDefaultFont(font);
        EXPECT_EQ(LoadRichText(c.data, doc), c.whole);
        const double height = doc.size().height();
        EXPECT_LT(height, kMaxTextHeight);
        EXPECT_EQ(doc.lastBlock().text() == kRestNotShownText, !c.whole);
        if (!c.whole) EXPECT_GT(height, kMaxTextHeight / 8);
    }
}

TEST(RtfTextDocument, LoadingReplacesWhatWasThere)
{
    QTextDocument doc;
    Load("{\\rtf1 Old text\\par}", doc);
    Load("{\\rtf1 New\\par}", doc);
    EXPECT_EQ(doc.toPlainText(), QStringLiteral("New"));
}

}  // namespace
