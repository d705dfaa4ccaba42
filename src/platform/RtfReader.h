// Our RTF reader: turns an RTF document into a plain structure of paragraphs, runs of equally
// formatted text and simple tables. It knows the subset our help documents use (character and
// paragraph formatting, fonts, colours, code pages, Unicode, list labels, simple tables) and skips
// the destinations it does not know. Plain C++ without Qt, so that it can be fuzzed cheaply;
// RtfTextDocument turns the result into a QTextDocument.
//
// It never fails: on any input it returns what it could read. Group nesting, table width, sizes
// and indents are bounded, and the input is only ever read inside its bounds.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

enum class RtfAlign : uint8_t { Left, Center, Right, Justify };

struct RtfCharFormat {
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool strike = false;
    int8_t script = 0;      // 1 superscript, -1 subscript
    int halfPoints = 24;    // font size in half points (RTF's default is 12 points)
    int font = -1;          // index into RtfDocument::fonts; -1 for the document's default font
    bool hasColor = false;  // false: the viewer's own text colour
    uint32_t rgb = 0;       // 0xRRGGBB when hasColor

    bool operator==(const RtfCharFormat&) const = default;
};

struct RtfParagraphFormat {
    RtfAlign align = RtfAlign::Left;
    // In twips (1/1440 inch).
    int leftIndent = 0;
    int rightIndent = 0;
    int firstIndent = 0;  // of the first line, relative to leftIndent; negative for a hanging indent
    int spaceBefore = 0;
    int spaceAfter = 0;
    std::vector<int> tabStops;  // from the left edge of the text

    bool operator==(const RtfParagraphFormat&) const = default;
};

struct RtfRun {
    RtfCharFormat format;
    std::string text;  // UTF-8; '\t' for a tab and U+2028 for a line break inside the paragraph
};

struct RtfParagraph {
    RtfParagraphFormat format;
    RtfCharFormat endFormat;  // in force at the paragraph mark; sizes an empty paragraph
    std::vector<RtfRun> runs;
};

struct RtfCell {
    std::vector<RtfParagraph> paragraphs;
};

struct RtfRow {
    std::vector<RtfCell> cells;
    std::vector<int> cellRight;  // right edge of each cell, twips from the row's left edge
};

struct RtfBlock {
    bool isTable = false;
    RtfParagraph paragraph;     // when !isTable
    std::vector<RtfRow> rows;   // when isTable
};

struct RtfDocument {
    std::vector<std::string> fonts;  // font names, in the order of the font table
    int defaultFont = -1;            // index into fonts, from \deffN
    int defaultTab = 720;            // twips between default tab stops
    std::vector<RtfBlock> blocks;

    // The text alone: paragraphs and table rows end with '\n', cells are separated by '\t',
    // a line break is '\n'. Meant for tests and for searching.
    std::string PlainText() const;
};

// Limits that keep hostile input cheap.
inline constexpr int kRtfMaxDepth = 4096;      // deeper groups share the state of this depth
inline constexpr int kRtfMaxCells = 64;        // further cells of a row join the last cell
inline constexpr int kRtfMaxHalfPoints = 400;  // 200 points

RtfDocument ReadRtf(std::string_view data);

// True when data starts (after white space) like an RTF document.
bool LooksLikeRtf(std::string_view data);
