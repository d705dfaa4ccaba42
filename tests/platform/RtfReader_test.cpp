// The RTF reader on small documents: text, escapes, code pages, Unicode, skipped destinations,
// lists, tables, formatting, and input that is broken or hostile.
#include "platform/RtfReader.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct TextCase {
    const char* name;
    std::string rtf;
    std::string text;  // RtfDocument::PlainText
};

// Wraps a body in a header that declares \f0 Arial as the default font and adds the closing brace.
// Cases that test the header itself, code pages or broken framing write the whole document
// instead.
std::string Rtf(const std::string& body) { return "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0 Arial;}}" + body + "}"; }

// Carries no state of its own: each instance only reads its TextCase through GetParam().
class RtfText : public ::testing::TestWithParam<TextCase> {};

TEST_P(RtfText, ReadsTheText)
{
    // Every paragraph ends in "\n" in the expected text, the last one too, even when the input
    // ends without \par (see LastParagraphWithoutPar).
    EXPECT_EQ(ReadRtf(GetParam().rtf).PlainText(), GetParam().text);
}

// Each name becomes a test name, so names must stay unique and hold only letters, digits and
// underscores. ControlCharactersDropped passes an explicit length of 14: the embedded \0 would
// otherwise end the literal after "{\rtf1 a", which is 8 bytes.
const TextCase kTextCases[] = {
    {"Paragraphs", Rtf("One\\par Two\\par"), "One\nTwo\n"},
    {"LastParagraphWithoutPar", Rtf("One\\par Two"), "One\nTwo\n"},
    {"EmptyParagraphsKept", Rtf("A\\par\\par B\\par"), "A\n\nB\n"},
    {"LineAndTab", Rtf("a\\line b\\tab c\\par"), "a\nb\tc\n"},
    {"OneSpaceEndsAControlWord", Rtf("\\b bold\\b0  plain\\par"), "bold plain\n"},
    {"RawLineEndsAreNotText", Rtf("ab\r\ncd\ne\\par"), "abcde\n"},
    {"BackslashNewlineIsAParagraph", Rtf("a\\\nb"), "a\nb\n"},
    {"EscapedBracesAndBackslash", Rtf("\\{x\\} \\\\ y\\par"), "{x} \\ y\n"},
    {"Punctuation", Rtf("\\bullet\\endash\\emdash\\lquote\\rquote\\ldblquote\\rdblquote\\par"),
     "\u2022\u2013\u2014\u2018\u2019\u201C\u201D\n"},
    {"NonBreakingAndOptional", Rtf("a\\~b\\-c\\_d\\par"), "a\u00A0b\u00ADc\u2011d\n"},
    {"Hex1252ByDefault", Rtf("caf\\'e9 \\'80 \\'93q\\'94 \\'b5g/m\\'b3\\par"), "caf\u00E9 \u20AC \u201Cq\u201D \u00B5g/m\u00B3\n"},
    {"HexUndefinedIn1252", Rtf("a\\'81b\\par"), "a\uFFFDb\n"},
    {"HexEscapesOfAscii", Rtf("\\'7bx\\'7d\\par"), "{x}\n"},
    {"RawHighBytesIn1252", Rtf("na\xEFve\\par"), "na\u00EFve\n"},
    {"AnsiCodePage1251", "{\\rtf1\\ansi\\ansicpg1251 \\'cf\\'f0\\'e8\\par}", "\u041F\u0440\u0438\n"},
    {"AnsiCodePage1250", "{\\rtf1\\ansi\\ansicpg1250 \\'9a\\'e8\\par}", "\u0161\u010D\n"},
    {"FontCharsetOverridesCodePage",
     "{\\rtf1\\ansi{\\fonttbl{\\f0\\fcharset0 Arial;}{\\f1\\fcharset204 Cyr;}}\\f1\\'c0\\f0\\'c0\\par}", "\u0410\u00C0\n"},
    {"UnknownCodePageReadsAs1252", "{\\rtf1\\ansi\\ansicpg99999 \\'e9\\par}", "\u00E9\n"},
    {"UnicodeSkipsItsFallback", Rtf("\\u8364?x\\par"), "\u20ACx\n"},
    {"UnicodeNegative", Rtf("\\u-3913?\\par"), "\uF0B7\n"},
    {"UnicodeFallbackOfTwo", Rtf("\\uc2\\u8364 EUx\\par"), "\u20ACx\n"},
    {"UnicodeWithoutFallback", Rtf("\\uc0\\u233 x\\par"), "\u00E9x\n"},
    {"UnicodeFallbackHexCountsOnce", Rtf("\\u233\\'e9x\\par"), "\u00E9x\n"},
    {"UnicodeFallbackEndsAtGroupEnd", Rtf("{\\uc3\\u233 a}x\\par"), "\u00E9x\n"},
    {"UcIsKeptPerGroup", Rtf("{\\uc0\\u233}\\u233?\\par"), "\u00E9\u00E9\n"},
    {"SurrogatePair", Rtf("\\u-10179?\\u-8704?\\par"), "\U0001F600\n"},
    {"LoneHighSurrogate", Rtf("\\u-10179?x\\par"), "\uFFFDx\n"},
    {"LoneLowSurrogate", Rtf("\\u-8704?x\\par"), "\uFFFDx\n"},
    {"UnicodeOutOfRange", Rtf("\\u99999999?x\\par"), "\uFFFDx\n"},
    {"IgnorableDestination", Rtf("{\\*\\generator Writer 1.0;}{\\*\\unknownthing hidden}Text\\par"), "Text\n"},
    {"InfoStylesheetHeaderFooter",
     Rtf("{\\stylesheet{\\s0 Normal;}}{\\info{\\title T}{\\author A}}{\\header H}{\\footer F}Body\\par"), "Body\n"},
    {"PictureWithHex", Rtf("{\\pict\\pngblip 89504e470d0a}After\\par"), "After\n"},
    {"BinaryDataIsSkippedWhole", Rtf("{\\pict\\bin6 {{}}\\x}After\\par"), "After\n"},
    {"ObjectSkipped", Rtf("{\\object\\objemb{\\*\\objdata 0102}{\\result R}}After\\par"), "After\n"},
    {"FieldKeepsItsResult", Rtf("See {\\field{\\*\\fldinst HYPERLINK \"x\"}{\\fldrslt here}}.\\par"), "See here.\n"},
    {"NumberedListLabel", Rtf("{\\pntext 1.\\tab}First\\par{\\pntext 2.\\tab}Second\\par"), "1.\tFirst\n2.\tSecond\n"},
    {"OldListDefinitionSkipped", Rtf("{\\*\\pn\\pnlvlblt{\\pntxtb\\'b7}}{\\pntext\\'95\\tab}Item\\par"), "\u2022\tItem\n"},
    {"SymbolFontBullet",
     "{\\rtf1{\\fonttbl{\\f0 Arial;}{\\f2\\fcharset2 Symbol;}}{\\listtext\\f2\\'b7\\tab}Item\\par}", "\u2022\tItem\n"},
    {"Table",
     Rtf("Before\\par\\trowd\\cellx1000\\cellx2000\\pard\\intbl A\\cell B\\cell\\row"
         "\\trowd\\cellx1000\\cellx2000\\pard\\intbl C\\cell D\\cell\\row\\pard After\\par"),
     "Before\nA\tB\nC\tD\nAfter\n"},
    {"TableCellWithTwoParagraphs", Rtf("\\trowd\\cellx1000\\intbl A\\par B\\cell\\row"), "A\nB\n"},
    {"RowWithoutRowMark", Rtf("\\trowd\\cellx1000\\intbl A\\cell B"), "A\tB\n"},
    {"CellsWithoutIntbl", Rtf("A\\cell B\\cell\\row After\\par"), "A\tB\nAfter\n"},
    // Broken input: what can be read is kept.
    {"Truncated", "{\\rtf1 {\\b bold", "bold\n"},
    {"TruncatedControlWord", "{\\rtf1 text\\", "text\n"},
    {"TruncatedHex", "{\\rtf1 a\\'4", "a\n"},
    {"BadHex", "{\\rtf1 a\\'zzb}", "azzb\n"},
    {"StrayClosingBraces", "}}{\\rtf1 x}", "x\n"},
    {"TextAfterTheDocumentIgnored", "{\\rtf1 in}out", "in\n"},
    {"ControlCharactersDropped", std::string("{\\rtf1 a\0b\x01\x7f" "c}", 14), "abc\n"},
    {"HugeParameter", Rtf("\\fs999999999999999999999 x\\li-99999999999999 y\\par"), "xy\n"},
    {"DashWithoutDigitsIsText", Rtf("\\b- x\\par"), "- x\n"},
};

// The generator returns the case's name, and gtest rejects duplicate or malformed names when the
// suite is instantiated.
INSTANTIATE_TEST_SUITE_P(Documents, RtfText, ::testing::ValuesIn(kTextCases),
                         [](const ::testing::TestParamInfo<TextCase>& info) { return info.param.name; });

// at() throws std::out_of_range on a bad index, so a short document fails the test instead of
// reading past the vector. The helper reads the paragraph member of a block, which holds the
// content only where isTable is false.
const RtfParagraph& Paragraph(const RtfDocument& doc, size_t i)
{
    return doc.blocks.at(i).paragraph;
}

TEST(RtfFormat, GroupsScopeCharacterFormatting)
{
    // Each change of formatting starts a new run, which gives 7 runs: a, b, c, d, e, f, g. Closing
    // a group restores the state from before it, so "d" is bold again but not italic, and "e" is
    // plain.
    const RtfDocument doc = ReadRtf(Rtf("a{\\b b{\\i c}d}e\\i f\\i0 g\\par"));
    const auto& runs = Paragraph(doc, 0).runs;
    // This is asserted before the loop indexes runs[0..6], so a wrong count stops here instead of
    // reading out of range.
    ASSERT_EQ(runs.size(), 7u);
    struct Expect { const char* text; bool b, i, u; } expected[] = {
        {"a", false, false, false}, {"b", true, false, false}, {"c", true, true, false},
        {"d", true, false, false}, {"e", false, false, false}, {"f", false, true, false},
        {"g", false, false, false},
    };
    for (size_t k = 0; k < 7; ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(runs[k].text, expected[k].text);
        EXPECT_EQ(runs[k].format.bold, expected[k].b);
        EXPECT_EQ(runs[k].format.italic, expected[k].i);
        EXPECT_EQ(runs[k].format.underline, expected[k].u);
    }
    // \ulnone and \ul0 both end underlining.
    const RtfDocument ul = ReadRtf(Rtf("\\ul h\\ulnone i\\ul j\\ul0 k\\par"));
    const auto& u = Paragraph(ul, 0).runs;
    ASSERT_EQ(u.size(), 4u);
    EXPECT_TRUE(u[0].format.underline);
    EXPECT_FALSE(u[1].format.underline);
    EXPECT_TRUE(u[2].format.underline);
    EXPECT_FALSE(u[3].format.underline);
}

TEST(RtfFormat, PlainResetsToTheDefaultFont)
{
    // \deff1 makes Arial, the second entry, the default font. \plain then drops the bold, italic,
    // size and font set before "x".
    const RtfDocument doc = ReadRtf(
        "{\\rtf1\\deff1{\\fonttbl{\\f0\\froman Times New Roman;}{\\f1\\fswiss Arial;}}"
        "\\f0\\fs32\\b\\i x\\plain y\\par}");
    // Names keep their table order and lose the terminating semicolon.
    ASSERT_EQ(doc.fonts, (std::vector<std::string>{"Times New Roman", "Arial"}));
    EXPECT_EQ(doc.defaultFont, 1);
    const auto& runs = Paragraph(doc, 0).runs;
    ASSERT_EQ(runs.size(), 2u);
    EXPECT_EQ(runs[0].format.font, 0);
    EXPECT_EQ(runs[0].format.halfPoints, 32);
    EXPECT_TRUE(runs[0].format.bold && runs[0].format.italic);
    // The designated initialiser leaves every other field at its default value. After \plain the
    // format must therefore equal a default one whose font is the default index 1.
    EXPECT_EQ(runs[1].format, (RtfCharFormat{.font = 1}));
}

TEST(RtfFormat, FontTableForms)
{
    // Entries as groups with nested destinations, and entries in a row without groups.
    const RtfDocument grouped = ReadRtf(
        "{\\rtf1{\\fonttbl{\\f0\\fnil\\fcharset0{\\*\\panose 020b0604}MS Sans Serif{\\*\\falt Sans};}"
        "{\\f5 Courier New;}}\\f5 x\\f9 y\\par}");
    // Nested \*\panose and \*\falt groups inside an entry add nothing to the name.
    EXPECT_EQ(grouped.fonts, (std::vector<std::string>{"MS Sans Serif", "Courier New"}));
    const auto& runs = Paragraph(grouped, 0).runs;
    ASSERT_EQ(runs.size(), 2u);
    // Runs store a position in the fonts vector rather than the RTF number. \f5 is the second
    // entry, so its run's font is 1.
    EXPECT_EQ(runs[0].format.font, 1);
    EXPECT_EQ(runs[1].format.font, -1);  // \f9 is not in the table: the default font
    // Without groups, each semicolon ends one entry of the flat table.
    const RtfDocument flat = ReadRtf("{\\rtf1{\\fonttbl\\f0\\fswiss Arial;\\f1\\froman Times;}x}");
    EXPECT_EQ(flat.fonts, (std::vector<std::string>{"Arial", "Times"}));
}

TEST(RtfFormat, SizesAndColours)
{
    // The colour table opens with an empty entry, so index 0 is the automatic colour. \cf1 is red
    // and \cf2 is 0x0080FF. \cf7 lies past the table and falls back to automatic like \cf0, so "d"
    // and "e" merge.
    const RtfDocument doc = ReadRtf(Rtf(
        "{\\colortbl;\\red255\\green0\\blue0;\\red0\\green128\\blue255;}"
        "\\fs20 a\\cf1 b\\cf2\\fs48 c\\cf0 d\\cf7 e\\fs0 f\\fs g\\fs100000 h\\par"));
    const auto& runs = Paragraph(doc, 0).runs;
    ASSERT_EQ(runs.size(), 7u);  // "d" and "e" share the automatic colour
    EXPECT_EQ(runs[0].format.halfPoints, 20);
    EXPECT_FALSE(runs[0].format.hasColor);
    EXPECT_TRUE(runs[1].format.hasColor);
    EXPECT_EQ(runs[1].format.rgb, 0xFF0000u);
    EXPECT_EQ(runs[2].format.rgb, 0x0080FFu);
    EXPECT_EQ(runs[2].format.halfPoints, 48);
    EXPECT_EQ(runs[3].text, "de");
    EXPECT_FALSE(runs[3].format.hasColor);
    EXPECT_EQ(runs[4].format.halfPoints, 2);   // \fs0: the smallest size
    EXPECT_EQ(runs[5].format.halfPoints, 24);  // \fs alone: the default 12 points
    // \fs100000 is clamped to the largest size the reader allows.
    EXPECT_EQ(runs[6].format.halfPoints, kRtfMaxHalfPoints);
}

TEST(RtfFormat, ParagraphFormatting)
{
    // Six blocks: Title, Item, Same, Body, Right, Outside. " Same" has no \pard, so it inherits
    // Item's format. The group around \qr restores Justify for "Outside". Spacing and indents are
    // in twips.
    const RtfDocument doc = ReadRtf(Rtf(
        "\\pard\\qc\\sb120\\sa240 Title\\par"
        "\\pard\\li720\\ri360\\fi-360\\tx1440\\tx2880 \\bullet\\tab Item\\par"
        " Same\\par"
        "\\pard\\qj Body\\par{\\qr Right\\par}Outside\\par"));
    ASSERT_EQ(doc.blocks.size(), 6u);
    const RtfParagraphFormat& title = Paragraph(doc, 0).format;
    EXPECT_EQ(title.align, RtfAlign::Center);
    EXPECT_EQ(title.spaceBefore, 120);
    EXPECT_EQ(title.spaceAfter, 240);
    const RtfParagraphFormat& item = Paragraph(doc, 1).format;
    EXPECT_EQ(item.align, RtfAlign::Left);
    EXPECT_EQ(item.leftIndent, 720);
    EXPECT_EQ(item.rightIndent, 360);
    EXPECT_EQ(item.firstIndent, -360);
    // Tab stops are kept in the order \tx gives them, in twips.
    EXPECT_EQ(item.tabStops, (std::vector<int>{1440, 2880}));
    EXPECT_EQ(Paragraph(doc, 2).format, item);  // holds until \pard
    EXPECT_EQ(Paragraph(doc, 3).format.align, RtfAlign::Justify);
    EXPECT_EQ(Paragraph(doc, 4).format.align, RtfAlign::Right);
    EXPECT_EQ(Paragraph(doc, 5).format.align, RtfAlign::Justify);  // the group ended
}

TEST(RtfFormat, EmptyParagraphKeepsItsSize)
{
    // A paragraph with no text keeps its size in endFormat: 40 half-points, which is 20 points.
    const RtfDocument doc = ReadRtf(Rtf("\\fs40\\par"));
    ASSERT_EQ(doc.blocks.size(), 1u);
    EXPECT_TRUE(Paragraph(doc, 0).runs.empty());
    EXPECT_EQ(Paragraph(doc, 0).endFormat.halfPoints, 40);
}

TEST(RtfFormat, DefaultTab)
{
    // Without \deftab the default is 720 twips. \deftab0 also falls back to 720, because a zero
    // spacing could not place any stop.
    EXPECT_EQ(ReadRtf("{\\rtf1 x}").defaultTab, 720);
    EXPECT_EQ(ReadRtf("{\\rtf1\\deftab360 x}").defaultTab, 360);
    EXPECT_EQ(ReadRtf("{\\rtf1\\deftab0 x}").defaultTab, 720);
}

TEST(RtfTable, RowsJoinOneTableWithTheirCellEdges)
{
    // Consecutive rows join one table block. The plain "Between" paragraph ends that table, so the
    // last row starts a second one, giving 3 blocks.
    const RtfDocument doc = ReadRtf(Rtf(
        "\\trowd\\cellx1500\\cellx4000\\pard\\intbl {\\b Name}\\cell Value\\cell\\row"
        "\\trowd\\cellx1500\\cellx4000\\pard\\intbl Kow\\cell 3.2\\cell\\row"
        "\\pard Between\\par"
        "\\trowd\\cellx500\\intbl Next\\cell\\row"));
    ASSERT_EQ(doc.blocks.size(), 3u);
    const RtfBlock& table = doc.blocks[0];
    ASSERT_TRUE(table.isTable);
    ASSERT_EQ(table.rows.size(), 2u);
    // cellRight holds each \cellx right edge in twips, in order.
    EXPECT_EQ(table.rows[0].cellRight, (std::vector<int>{1500, 4000}));
    ASSERT_EQ(table.rows[0].cells.size(), 2u);
    EXPECT_TRUE(table.rows[0].cells[0].paragraphs.at(0).runs.at(0).format.bold);
    EXPECT_EQ(table.rows[1].cells[1].paragraphs.at(0).runs.at(0).text, "3.2");
    EXPECT_FALSE(doc.blocks[1].isTable);
    EXPECT_TRUE(doc.blocks[2].isTable);
    EXPECT_EQ(doc.blocks[2].rows.size(), 1u);
}

TEST(RtfTable, WideRowsAreCapped)
{
    // The row has 100 cells and no \cellx. With a cap of N, cells N through 99 fold into cell N-1
    // as extra paragraphs, so that cell holds 100 - N + 1 of them.
    std::string body = "\\trowd\\intbl ";
    for (int i = 0; i < 100; ++i)
        body += "c" + std::to_string(i) + "\\cell ";
    body += "\\row";
    const RtfDocument doc = ReadRtf(Rtf(body));
    ASSERT_EQ(doc.blocks.size(), 1u);
    const RtfRow& row = doc.blocks[0].rows.at(0);
    ASSERT_EQ(row.cells.size(), static_cast<size_t>(kRtfMaxCells));
    // Nothing is lost: the cells beyond the cap are paragraphs of the last one.
    EXPECT_EQ(row.cells.back().paragraphs.size(), 100u - kRtfMaxCells + 1);
    EXPECT_EQ(row.cells.back().paragraphs.back().runs.at(0).text, "c99");
}

TEST(RtfHostile, DeepNestingIsReadWithoutRecursion)
{
    // 200000 nested groups. The space after the closing braces is text, which is why PlainText
    // reads "deep after\n".
    const std::string deep = "{\\rtf1 " + std::string(200000, '{') + "\\b deep" + std::string(200000, '}') + " after}";
    const RtfDocument doc = ReadRtf(deep);
    EXPECT_EQ(doc.PlainText(), "deep after\n");
    // The groups beyond the depth limit share one state, but the limit's own group still ends.
    ASSERT_EQ(doc.blocks.size(), 1u);
    // Only the last run is checked. It is " after", outside every group, so the \b set deep inside
    // must have been undone.
    EXPECT_FALSE(doc.blocks[0].paragraph.runs.back().format.bold);
}

TEST(RtfHostile, BinaryLengthPastTheEnd)
{
    // A \bin length running past the end consumes the rest and keeps what came before it. A
    // negative length skips nothing, so "b" is still read.
    EXPECT_EQ(ReadRtf("{\\rtf1 a{\\pict\\bin999999999999 xyz").PlainText(), "a\n");
    EXPECT_EQ(ReadRtf("{\\rtf1 a\\bin-5 b}").PlainText(), "ab\n");
}

TEST(RtfHostile, JunkNeverFails)
{
    // Every byte value, and every prefix of a document using most of what the reader knows.
    std::string junk;
    // 7919 is odd, so multiplying by it is a one-to-one map modulo 256. Each of the 256 byte
    // values therefore appears exactly 16 times in the 4096 bytes.
    for (int i = 0; i < 4096; ++i)
        junk += static_cast<char>((i * 7919) & 0xFF);
    ReadRtf(junk);
    const std::string full = Rtf(
        "{\\colortbl;\\red1\\green2\\blue3;}\\trowd\\cellx100\\intbl {\\b\\cf1 x}\\cell\\row"
        "\\pard\\li100\\tx200\\u-10179?\\u233\\'e9{\\*\\x}{\\pict\\bin2 ab}\\par");
    // The bound includes n == 0 (an empty input) and the full document. The test passes as long as
    // no call crashes or throws.
    for (size_t n = 0; n <= full.size(); ++n)
        ReadRtf(full.substr(0, n));
    SUCCEED();
}

TEST(RtfDetect, LooksLikeRtf)
{
    // Leading whitespace before the signature is allowed, as in the CR, LF and space below. The
    // truncated "{\rt" and the empty string are not accepted.
    EXPECT_TRUE(LooksLikeRtf("{\\rtf1 x}"));
    EXPECT_TRUE(LooksLikeRtf("\r\n {\\rtf1"));
    EXPECT_FALSE(LooksLikeRtf("Plain text"));
    EXPECT_FALSE(LooksLikeRtf(""));
    EXPECT_FALSE(LooksLikeRtf("{\\rt"));
}

}  // namespace
