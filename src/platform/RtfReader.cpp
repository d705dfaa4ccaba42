/*
 * Parses RTF bytes into an RtfDocument of paragraph blocks and table blocks in one forward pass.
 * Parser::Run dispatches braces, control sequences and text bytes; a stack of GroupState copies
 * gives each group its parent's formatting, and Dest decides whether text goes to the document,
 * the font table, the colour table or nowhere. Text bytes gather in bytes_ under one code page and
 * are decoded through RtfCodePage by Flush before braces, control words and control symbols other
 * than \'hh, so text keeps its order. Emit then extends the current paragraph's last run while the
 * format is unchanged. Paragraphs go to the open cell while a row is open, otherwise to a block of
 * their own, and FlushPendingRow gathers consecutive rows into one table block.
 */
#include "platform/RtfReader.h"

#include "platform/RtfCodePage.h"

#include <algorithm>
#include <cstdint>
#include <map>
#include <unordered_map>
#include <utility>

namespace {

constexpr int kMaxTwips = 31680;  // 22 inches: larger indents and widths are treated as this
constexpr int kMaxTabStops = 32;
constexpr int kMaxFonts = 4096;
constexpr int kMaxColors = 4096;
// AddByte flushes once bytes_ holds this many, so a single Decode call never sees more than 64
// KiB.
constexpr size_t kMaxPendingBytes = 1 << 16;

// Text reaches the document; Skip drops everything; FontTable gathers entry names and numbers;
// ColorTable reads only ';' and the \red \green \blue words.
enum class Dest : uint8_t { Text, Skip, FontTable, ColorTable };

// Formatting and destination in force inside one group; a group's end restores its parent's.
struct GroupState {
    RtfCharFormat chr;
    RtfParagraphFormat para;
    bool inTable = false;
    int uc = 1;
    Dest dest = Dest::Text;
};

enum class Kw : uint8_t {
    SkipDest, FontTable, ColorTable,
    Ansi, Mac, Pc, Pca, AnsiCpg, Deff, DefTab,
    Font, Charset, FontSize, Bold, Italic, Underline, UnderlineNone, Strike, Super, Sub, NoSuperSub,
    Plain, Color, Red, Green, Blue,
    Pard, Par, Line, Tab, Li, Ri, Fi, Qc, Ql, Qr, Qj, Sb, Sa, Tx,
    InTable, RowDefaults, CellX, Cell, Row, NestCell, NestRow,
    Uc, U, Bin,
    Bullet, EnDash, EmDash, LQuote, RQuote, LDblQuote, RDblQuote, EnSpace, EmSpace, QmSpace,
};

const std::unordered_map<std::string_view, Kw>& Keywords()
{
    // Built once, on first use; the keys view string literals, so they stay valid for the
    // program's life. Word ignores any word missing from it.
    static const std::unordered_map<std::string_view, Kw> table = [] {
        std::unordered_map<std::string_view, Kw> t = {
            {"fonttbl", Kw::FontTable}, {"colortbl", Kw::ColorTable},
            {"ansi", Kw::Ansi}, {"mac", Kw::Mac}, {"pc", Kw::Pc}, {"pca", Kw::Pca},
            {"ansicpg", Kw::AnsiCpg}, {"deff", Kw::Deff}, {"deftab", Kw::DefTab},
            {"f", Kw::Font}, {"fcharset", Kw::Charset}, {"fs", Kw::FontSize},
            {"b", Kw::Bold}, {"i", Kw::Italic}, {"ul", Kw::Underline}, {"ulnone", Kw::UnderlineNone},
            {"uld", Kw::Underline}, {"uldb", Kw::Underline}, {"uldash", Kw::Underline},
            {"ulw", Kw::Underline}, {"ulth", Kw::Underline}, {"ulwave", Kw::Underline},
            {"strike", Kw::Strike}, {"super", Kw::Super}, {"sub", Kw::Sub},
            {"nosupersub", Kw::NoSuperSub}, {"plain", Kw::Plain}, {"cf", Kw::Color},
            {"red", Kw::Red}, {"green", Kw::Green}, {"blue", Kw::Blue},
            {"pard", Kw::Pard}, {"par", Kw::Par}, {"sect", Kw::Par}, {"page", Kw::Par},
            {"line", Kw::Line}, {"tab", Kw::Tab},
            {"li", Kw::Li}, {"ri", Kw::Ri}, {"fi", Kw::Fi},
            {"qc", Kw::Qc}, {"ql", Kw::Ql}, {"qr", Kw::Qr}, {"qj", Kw::Qj},
            {"sb", Kw::Sb}, {"sa", Kw::Sa}, {"tx", Kw::Tx},
            {"intbl", Kw::InTable}, {"trowd", Kw::RowDefaults}, {"cellx", Kw::CellX},
            {"cell", Kw::Cell}, {"row", Kw::Row}, {"nestcell", Kw::NestCell}, {"nestrow", Kw::NestRow},
            {"uc", Kw::Uc}, {"u", Kw::U}, {"bin", Kw::Bin},
            {"bullet", Kw::Bullet}, {"endash", Kw::EnDash}, {"emdash", Kw::EmDash},
            {"lquote", Kw::LQuote}, {"rquote", Kw::RQuote},
            {"ldblquote", Kw::LDblQuote}, {"rdblquote", Kw::RDblQuote},
            {"enspace", Kw::EnSpace}, {"emspace", Kw::EmSpace}, {"qmspace", Kw::QmSpace},
        };
        // Destinations whose text is not part of the document. Groups marked \* are skipped too.
        for (std::string_view d : {
                 "stylesheet", "info", "pict", "object", "objdata", "objclass", "result",
                 "header", "headerl", "headerr", "headerf", "footer", "footerl", "footerr", "footerf",
                 "footnote", "annotation", "atnid", "atnauthor", "fldinst", "pn", "pntxta", "pntxtb",
                 "listtable", "listoverridetable", "revtbl", "rsidtbl", "filetbl", "generator",
                 "xe", "tc", "txe", "bkmkstart", "bkmkend", "themedata", "colorschememapping",
                 "datastore", "latentstyles", "shp", "shpinst", "shprslt", "nonshppict", "shppict",
                 "private", "userprops", "docvar", "template", "ftnsep", "ftnsepc", "ftncn",
                 "aftnsep", "aftnsepc", "aftncn", "comment", "keywords", "doccomm", "author",
                 "operator", "title", "subject", "buptim", "creatim", "printim", "revtim",
                 "nonesttables", "mmathPr", "xmlnstbl", "pgdsctbl"})
            t.emplace(d, Kw::SkipDest);
        return t;
    }();
    return table;
}

// Example: Clamp(40000, -kMaxTwips, kMaxTwips) is 31680; taking a 64-bit value keeps the large
// parameters of ControlSequence exact until they are narrowed.
int Clamp(int64_t v, int lo, int hi) { return static_cast<int>(std::clamp<int64_t>(v, lo, hi)); }

bool IsLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

int HexValue(char c)
{
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

class Parser {
public:
    // The first entry stands for outside any group; the document's outermost group is the second,
    // and CloseGroup treats closing it as the end.
    explicit Parser(std::string_view data) : data_(data) { stack_.emplace_back(); }

    RtfDocument Run()
    {
        while (pos_ < data_.size() && !done_) {
            const char c = data_[pos_];
            if (c == '{') {
                ++pos_;
                // Pending bytes are decoded before the push, under the state they were read in.
                BeforeStructure();
                // Past kRtfMaxDepth groups nothing is pushed: deeper groups share the deepest kept
                // state, and overflow_ counts them so that their closing braces pop nothing.
                if (stack_.size() <= static_cast<size_t>(kRtfMaxDepth))
                    stack_.push_back(stack_.back());
                else
                    ++overflow_;
            } else if (c == '}') {
                ++pos_;
                BeforeStructure();
                CloseGroup();
            } else if (c == '\\') {
                ++pos_;
                ControlSequence();
            } else if (c == '\r' || c == '\n') {
                ++pos_;
            } else {
                ++pos_;
                TextByte(static_cast<unsigned char>(c));
            }
        }
        Finish();
        return std::move(doc_);
    }

private:
    GroupState& State() { return stack_.back(); }

    // Braces end the fallback text of \uN and the pending 8-bit text.
    void BeforeStructure()
    {
        Flush();
        skipFallback_ = 0;
    }

    void CloseGroup()
    {
        // Braces of groups that were never pushed are matched first, so they pop nothing.
        if (overflow_ > 0) {
            --overflow_;
            return;
        }
        if (stack_.size() <= 1)
            return;  // a stray closing brace
        if (stack_.size() == 2) {
            // The document's outermost group: what follows it is not part of the document.
            FinishContent();
            stack_.resize(1);
            done_ = true;
            return;
        }
        const Dest closing = State().dest;
        stack_.pop_back();
        if (closing == Dest::FontTable)
            EndFontEntry();  // an entry without its ';', or the table itself
    }

    // ---- text

    int CodePageNow()
    {
        const GroupState& s = State();
        int page = 0;
        // Inside the font table the entry's own \fcharset decides, so its name decodes in that
        // charset; elsewhere the group's font, or else the default font, decides. A font without a
        // page of its own, or no font at all, falls back to the document's page.
        if (s.dest == Dest::FontTable) {
            page = RtfCodePage::CodePageOfCharset(entryCharset_);
        } else {
            const int font = s.chr.font >= 0 ? s.chr.font : defaultFontIndex_;
            if (font >= 0)
                page = fontCodePages_[static_cast<size_t>(font)];
        }
        return page != 0 ? page : docCodePage_;
    }

    void TextByte(unsigned char b)
    {
        if (skipFallback_ > 0) {
            --skipFallback_;
            return;
        }
        const Dest dest = State().dest;
        if (dest == Dest::Skip)
            return;
        if (dest == Dest::FontTable && b == ';') {
            Flush();
            EndFontEntry();
            return;
        }
        // Colour values come only from \red \green \blue; any other text in the table is dropped.
        if (dest == Dest::ColorTable) {
            if (b == ';')
                EndColor();
            return;
        }
        AddByte(b);
    }

    void AddByte(unsigned char b)
    {
        const int page = CodePageNow();
        // A change of code page or a full buffer decodes what is pending first, so each batch is
        // read in a single page.
        if (!bytes_.empty() && (page != bytesPage_ || bytes_.size() >= kMaxPendingBytes))
            Flush();
        bytesPage_ = page;
        bytes_ += static_cast<char>(b);
    }

    void Flush()
    {
        if (bytes_.empty())
            return;
        std::string utf8;
        codePages_.Decode(bytesPage_, bytes_, utf8);
        bytes_.clear();
        Emit(utf8);
    }

    void EmitChar(char32_t c)
    {
        std::string utf8;
        RtfCodePage::AppendChar(c, utf8);
        Emit(utf8);
    }

    void Emit(std::string_view utf8)
    {
        if (utf8.empty())
            return;
        if (highSurrogate_ != 0) {
            highSurrogate_ = 0;
            EmitChar(0xFFFD);
        }
        GroupState& s = State();
        if (s.dest == Dest::FontTable) {
            // Appends only while the name is still under 256 bytes.
            if (entryName_.size() < 256)
                entryName_ += utf8;
            return;
        }
        if (s.dest != Dest::Text)
            return;
        // A new run starts only when the character format differs from the last run's; an equal
        // format extends it.
        if (cur_.runs.empty() || !(cur_.runs.back().format == s.chr))
            cur_.runs.push_back(RtfRun{s.chr, {}});
        cur_.runs.back().text += utf8;
    }

    void Unicode(int64_t n)
    {
        char32_t c = 0xFFFD;
        if (n >= -32768 && n < 0)
            c = static_cast<char32_t>(n + 65536);
        else if (n >= 0 && n <= 0xFFFF)
            c = static_cast<char32_t>(n);
        // Set before the surrogate checks, so the fallback is skipped even for a half pair or a
        // dropped control.
        skipFallback_ = State().uc;
        if (c >= 0xD800 && c <= 0xDBFF) {
            if (highSurrogate_ != 0)
                EmitChar(0xFFFD);  // clears the earlier high surrogate first
            highSurrogate_ = static_cast<char16_t>(c);
            return;
        }
        if (c >= 0xDC00 && c <= 0xDFFF) {
            if (highSurrogate_ == 0) {
                EmitChar(0xFFFD);
                return;
            }
            const char32_t full = 0x10000 + ((char32_t{highSurrogate_} - 0xD800) << 10) + (c - 0xDC00);
            highSurrogate_ = 0;
            EmitChar(full);
            return;
        }
        // NUL and C0 controls other than tab are not shown, though their fallback is still
        // skipped.
        if (c == 0 || (c < 0x20 && c != '\t'))
            return;
        EmitChar(c);
    }

    // ---- control words and symbols

    void ControlSequence()
    {
        if (pos_ >= data_.size())
            return;
        const char c = data_[pos_];
        if (IsLetter(c)) {
            const size_t start = pos_;
            while (pos_ < data_.size() && IsLetter(data_[pos_]))
                ++pos_;
            const std::string_view word = data_.substr(start, pos_ - start);
            bool hasParam = false;
            int64_t param = 0;
            bool negative = false;
            // A '-' is a sign only before a digit; otherwise it stays in the text, and the word
            // has no parameter.
            if (pos_ + 1 < data_.size() && data_[pos_] == '-' && IsDigit(data_[pos_ + 1])) {
                negative = true;
                ++pos_;
            }
            while (pos_ < data_.size() && IsDigit(data_[pos_])) {
                hasParam = true;
                // Capped at 4e9, so a long run of digits cannot overflow; each word narrows the
                // value with Clamp.
                param = std::min<int64_t>(param * 10 + (data_[pos_] - '0'), 4000000000LL);
                ++pos_;
            }
            if (negative)
                param = -param;
            // One space ends the word and is not text: "\fs24 Hi" gives \fs with 24, then "Hi".
            if (pos_ < data_.size() && data_[pos_] == ' ')
                ++pos_;
            Word(word, hasParam, param);
            return;
        }
        ++pos_;
        if (c == '\'') {
            int value = 0;
            int digits = 0;
            while (digits < 2 && pos_ < data_.size() && HexValue(data_[pos_]) >= 0) {
                value = value * 16 + HexValue(data_[pos_]);
                ++digits;
                ++pos_;
            }
            // With fewer than two hex digits the escape and the digits read are dropped. The byte
            // goes through TextByte, so fallback skipping and destinations apply to it as to a raw
            // byte.
            if (digits == 2)
                TextByte(static_cast<unsigned char>(value));
            return;
        }
        Flush();
        // A control symbol counts as one fallback character.
        if (skipFallback_ > 0) {
            --skipFallback_;
            return;
        }
        switch (c) {
        case '\\': case '{': case '}': Emit(std::string_view(&c, 1)); break;
        case '~': EmitChar(0x00A0); break;
        case '-': EmitChar(0x00AD); break;
        case '_': EmitChar(0x2011); break;
        case '\n': case '\r': EndParagraph(); break;
        // Set after the fallback check: in {\*\foo ...} the group and every group inside it are
        // skipped, known words included.
        case '*': State().dest = Dest::Skip; break;
        default: break;  // \| \: and unknown symbols carry nothing we show
        }
    }

    void Word(std::string_view word, bool hasParam, int64_t param)
    {
        Flush();
        const auto found = Keywords().find(word);
        // An unknown word returns here, before the fallback count, so it does not use up one of
        // the uc characters.
        if (found == Keywords().end())
            return;
        const Kw kw = found->second;
        // Handled before the fallback and Skip checks, and the jump is capped at the bytes that
        // remain.
        if (kw == Kw::Bin) {
            // Binary data is never text, whatever destination it is in.
            if (hasParam && param > 0)
                pos_ += static_cast<size_t>(std::min<int64_t>(param, static_cast<int64_t>(data_.size() - pos_)));
            return;
        }
        if (skipFallback_ > 0) {
            --skipFallback_;
            return;
        }
        GroupState& s = State();
        if (s.dest == Dest::Skip)
            return;
        // \b and \b1 turn bold on, \b0 turns it off.
        const bool on = !hasParam || param != 0;
        switch (kw) {
        case Kw::SkipDest: s.dest = Dest::Skip; break;
        case Kw::FontTable: s.dest = Dest::FontTable; break;
        case Kw::ColorTable: s.dest = Dest::ColorTable; break;
        case Kw::Ansi: docCodePage_ = 1252; break;
        case Kw::Mac: docCodePage_ = 10000; break;
        case Kw::Pc: docCodePage_ = 437; break;
        case Kw::Pca: docCodePage_ = 850; break;
        case Kw::AnsiCpg:
            if (hasParam && param > 0 && param < 100000)
                docCodePage_ = static_cast<int>(param);
            break;
        case Kw::Deff:
            // When \deff comes before the font table, the lookup finds nothing yet; EndFontEntry
            // sets the index once the entry with this number ends.
            deffNumber_ = param;
            defaultFontIndex_ = FontIndex(param);
            break;
        case Kw::DefTab:
            // \deftab without a parameter, or with 0 or less, gives 720 twips.
            doc_.defaultTab = param > 0 ? Clamp(param, 15, kMaxTwips) : 720;
            break;
        case Kw::Font:
            if (s.dest == Dest::FontTable) {
                if (entryHasNumber_ && entryNumber_ != param)
                    EndFontEntry();  // a table written without ';' between entries
                entryHasNumber_ = true;
                entryNumber_ = param;
            } else {
                // A number missing from the table gives -1, so CodePageNow uses the default font.
                s.chr.font = FontIndex(param);
            }
            break;
        case Kw::Charset:
            if (s.dest == Dest::FontTable)
                entryCharset_ = Clamp(param, 0, 255);
            break;
        // \fs without a parameter means 24 half-points, 12 points.
        case Kw::FontSize: s.chr.halfPoints = hasParam ? Clamp(param, 2, kRtfMaxHalfPoints) : 24; break;
        case Kw::Bold: s.chr.bold = on; break;
        case Kw::Italic: s.chr.italic = on; break;
        case Kw::Underline: s.chr.underline = on; break;
        case Kw::UnderlineNone: s.chr.underline = false; break;
        case Kw::Strike: s.chr.strike = on; break;
        case Kw::Super: s.chr.script = 1; break;
        case Kw::Sub: s.chr.script = -1; break;
        case Kw::NoSuperSub: s.chr.script = 0; break;
        case Kw::Plain:
            s.chr = RtfCharFormat{};
            // \plain keeps the default font rather than no font, so the code page stays that of
            // \deff.
            s.chr.font = defaultFontIndex_;
            break;
        case Kw::Color:
            s.chr.hasColor = false;
            s.chr.rgb = 0;
            // Example: {\colortbl;\red255\green0\blue0;} stores -1 then 0xFF0000, so \cf1 gives
            // 0xFF0000, while \cf0 and any index past the table give no colour.
            if (param >= 0 && param < static_cast<int64_t>(colors_.size()) && colors_[static_cast<size_t>(param)] >= 0) {
                s.chr.hasColor = true;
                s.chr.rgb = static_cast<uint32_t>(colors_[static_cast<size_t>(param)]);
            }
            break;
        case Kw::Red: red_ = Clamp(param, 0, 255); colorSet_ = true; break;
        case Kw::Green: green_ = Clamp(param, 0, 255); colorSet_ = true; break;
        case Kw::Blue: blue_ = Clamp(param, 0, 255); colorSet_ = true; break;
        case Kw::Pard:
            s.para = RtfParagraphFormat{};
            // rowOpen_ is left alone, so after \trowd paragraphs still go to cells.
            s.inTable = false;
            break;
        case Kw::Par: EndParagraph(); break;
        // A line break inside the paragraph, as U+2028; PlainText turns it into LF.
        case Kw::Line: EmitChar(0x2028); break;
        case Kw::Tab: EmitChar('\t'); break;
        case Kw::Li: s.para.leftIndent = Clamp(param, -kMaxTwips, kMaxTwips); break;
        case Kw::Ri: s.para.rightIndent = Clamp(param, -kMaxTwips, kMaxTwips); break;
        case Kw::Fi: s.para.firstIndent = Clamp(param, -kMaxTwips, kMaxTwips); break;
        case Kw::Qc: s.para.align = RtfAlign::Center; break;
        case Kw::Ql: s.para.align = RtfAlign::Left; break;
        case Kw::Qr: s.para.align = RtfAlign::Right; break;
        case Kw::Qj: s.para.align = RtfAlign::Justify; break;
        case Kw::Sb: s.para.spaceBefore = Clamp(param, 0, kMaxTwips); break;
        case Kw::Sa: s.para.spaceAfter = Clamp(param, 0, kMaxTwips); break;
        case Kw::Tx:
            if (s.para.tabStops.size() < kMaxTabStops)
                s.para.tabStops.push_back(Clamp(param, 0, kMaxTwips));
            break;
        case Kw::InTable: s.inTable = true; break;
        case Kw::RowDefaults:
            // \trowd starts a new set of cell boundaries and opens a row, so text goes into cells
            // even without \intbl.
            cellRight_.clear();
            rowOpen_ = true;
            break;
        case Kw::CellX:
            if (cellRight_.size() < static_cast<size_t>(kRtfMaxCells))
                cellRight_.push_back(Clamp(param, -kMaxTwips, kMaxTwips));
            break;
        case Kw::Cell: EndCell(); break;
        case Kw::Row: EndRow(); break;
        // Cells of nested tables become tabs, and their rows line breaks, inside the enclosing
        // cell.
        case Kw::NestCell: EmitChar('\t'); break;
        case Kw::NestRow: EmitChar(0x2028); break;
        case Kw::Uc: s.uc = Clamp(param, 0, 64); break;
        case Kw::U: Unicode(param); break;
        case Kw::Bullet: EmitChar(0x2022); break;
        case Kw::EnDash: EmitChar(0x2013); break;
        case Kw::EmDash: EmitChar(0x2014); break;
        case Kw::LQuote: EmitChar(0x2018); break;
        case Kw::RQuote: EmitChar(0x2019); break;
        case Kw::LDblQuote: EmitChar(0x201C); break;
        case Kw::RDblQuote: EmitChar(0x201D); break;
        case Kw::EnSpace: EmitChar(0x2002); break;
        case Kw::EmSpace: EmitChar(0x2003); break;
        case Kw::QmSpace: EmitChar(0x2005); break;
        case Kw::Bin: break;
        }
    }

    // ---- font and colour tables

    int FontIndex(int64_t number) const
    {
        // Maps an RTF font number to its position in doc_.fonts; -1 when no entry had that number.
        const auto found = fontIndex_.find(number);
        return found == fontIndex_.end() ? -1 : found->second;
    }

    void EndFontEntry()
    {
        std::string name = entryName_;
        const auto first = name.find_first_not_of(' ');
        const auto last = name.find_last_not_of(' ');
        // Only spaces are trimmed: "  Name " gives "Name".
        name = first == std::string::npos ? std::string() : name.substr(first, last - first + 1);
        // An entry without \fN is dropped; a repeated number maps to the later entry, and the
        // earlier name stays in fonts.
        if (entryHasNumber_ && static_cast<int>(doc_.fonts.size()) < kMaxFonts) {
            const int index = static_cast<int>(doc_.fonts.size());
            doc_.fonts.push_back(name);
            fontCodePages_.push_back(RtfCodePage::CodePageOfCharset(entryCharset_));
            fontIndex_[entryNumber_] = index;
            if (entryNumber_ == deffNumber_)
                defaultFontIndex_ = index;
        }
        // Reset even when the entry was dropped, so the next entry starts empty.
        entryHasNumber_ = false;
        entryNumber_ = 0;
        entryCharset_ = 0;
        entryName_.clear();
    }

    void EndColor()
    {
        // Example: \red255\green128\blue0 packs to 0xFF8000; an entry with none of the three words
        // stores -1.
        if (colors_.size() < static_cast<size_t>(kMaxColors))
            colors_.push_back(colorSet_ ? (red_ << 16) | (green_ << 8) | blue_ : -1);
        red_ = green_ = blue_ = 0;
        colorSet_ = false;
    }

    // ---- paragraphs and tables

    bool InTableNow() { return State().inTable || rowOpen_; }

    void CloseParagraph()
    {
        // A paragraph takes the paragraph and character formats in force at its end, not at its
        // start.
        cur_.format = State().para;
        cur_.endFormat = State().chr;
    }

    void EndParagraph()
    {
        if (State().dest != Dest::Text)
            return;
        CloseParagraph();
        if (InTableNow()) {
            cell_.paragraphs.push_back(std::move(cur_));
        } else {
            // A row still waiting for \row is closed first, so it comes before this paragraph;
            // clearing tableOpen_ makes the next row start a new table block.
            FlushPendingRow();
            RtfBlock block;
            block.paragraph = std::move(cur_);
            doc_.blocks.push_back(std::move(block));
            tableOpen_ = false;
        }
        cur_ = RtfParagraph{};
    }

    void EndCell()
    {
        if (State().dest != Dest::Text)
            return;
        CloseParagraph();
        // \cell pushes the paragraph even when it has no runs, so an empty cell keeps its place.
        cell_.paragraphs.push_back(std::move(cur_));
        cur_ = RtfParagraph{};
        PushCell();
        rowOpen_ = true;
    }

    void PushCell()
    {
        // Past kRtfMaxCells cells, the paragraphs join the last cell instead of making a new one.
        if (row_.cells.size() < static_cast<size_t>(kRtfMaxCells)) {
            row_.cells.push_back(std::move(cell_));
        } else {
            auto& last = row_.cells.back().paragraphs;
            for (auto& p : cell_.paragraphs)
                last.push_back(std::move(p));
        }
        cell_ = RtfCell{};
    }

    void EndRow()
    {
        if (State().dest != Dest::Text)
            return;
        // Text after the last \cell becomes one more cell.
        if (!cur_.runs.empty())
            EndCell();
        FlushPendingRow();
        rowOpen_ = false;
    }

    // Ends a row that has cells but no \row yet, so that text keeps its order.
    void FlushPendingRow()
    {
        if (!cell_.paragraphs.empty())
            PushCell();
        if (row_.cells.empty())
            return;
        // Each row keeps the boundaries of the \trowd in force when it ends.
        row_.cellRight = cellRight_;
        // Consecutive rows share one table block while tableOpen_ holds and the last block is a
        // table.
        if (!tableOpen_ || doc_.blocks.empty() || !doc_.blocks.back().isTable) {
            RtfBlock block;
            block.isTable = true;
            doc_.blocks.push_back(std::move(block));
        }
        doc_.blocks.back().rows.push_back(std::move(row_));
        row_ = RtfRow{};
        tableOpen_ = true;
    }

    // Ends what is still open (the last paragraph, a row without \row) under the formatting in
    // force, as at the end of the document or of truncated input.
    void FinishContent()
    {
        Flush();
        // Drops open groups that are not text, such as a font table cut off by the end of input,
        // and forces Text so that the closing steps below are not skipped.
        while (stack_.size() > 1 && State().dest != Dest::Text)
            stack_.pop_back();
        State().dest = Dest::Text;
        if (InTableNow()) {
            if (!cur_.runs.empty())
                EndCell();
            EndRow();
        } else if (!cur_.runs.empty()) {
            EndParagraph();
        }
        FlushPendingRow();
    }

    void Finish()
    {
        // When the outermost group has closed, CloseGroup has already finished the content.
        if (!done_)
            FinishContent();
        doc_.defaultFont = defaultFontIndex_;
    }

    std::string_view data_;
    size_t pos_ = 0;
    bool done_ = false;
    std::vector<GroupState> stack_;
    // Groups opened past the depth limit and not yet closed.
    int overflow_ = 0;
    RtfDocument doc_;

    int docCodePage_ = 1252;
    RtfCodePage codePages_;
    std::string bytes_;
    int bytesPage_ = 1252;
    int skipFallback_ = 0;
    char16_t highSurrogate_ = 0;

    std::map<int64_t, int> fontIndex_;
    // Code page of each entry of doc_.fonts, at the same index; 0 where the charset names none.
    std::vector<int> fontCodePages_;
    int64_t deffNumber_ = 0;
    int defaultFontIndex_ = -1;
    bool entryHasNumber_ = false;
    int64_t entryNumber_ = 0;
    int entryCharset_ = 0;
    std::string entryName_;

    std::vector<int32_t> colors_;  // -1: the automatic colour
    int red_ = 0, green_ = 0, blue_ = 0;
    bool colorSet_ = false;

    RtfParagraph cur_;
    RtfCell cell_;
    RtfRow row_;
    std::vector<int> cellRight_;
    // True from \trowd or \cell until \row, so paragraphs go to cells even without \intbl.
    bool rowOpen_ = false;
    // True while the last block is a table that further rows may join.
    bool tableOpen_ = false;
};

void AppendParagraphText(const RtfParagraph& p, std::string& out)
{
    for (const RtfRun& run : p.runs) {
        std::string_view t = run.text;
        size_t at = 0;
        while (at < t.size()) {
            const size_t ls = t.find("\xE2\x80\xA8", at);  // U+2028
            if (ls == std::string_view::npos) {
                out.append(t.substr(at));
                break;
            }
            out.append(t.substr(at, ls - at));
            out += '\n';
            // The separator is three bytes long in UTF-8.
            at = ls + 3;
        }
    }
}

}  // namespace

RtfDocument ReadRtf(std::string_view data)
{
    return Parser(data).Run();
}

bool LooksLikeRtf(std::string_view data)
{
    const auto start = data.find_first_not_of(" \t\r\n");
    // Leading blanks are allowed: "\r\n {\rtf1" qualifies, while empty or all-blank data does not.
    return start != std::string_view::npos && data.substr(start).starts_with("{\\rtf");
}

std::string RtfDocument::PlainText() const
{
    std::string out;
    // Example: a paragraph "Hi" followed by a row of cells "a" and "b" gives "Hi\na\tb\n";
    // paragraphs within one cell are joined by LF.
    for (const RtfBlock& block : blocks) {
        if (!block.isTable) {
            AppendParagraphText(block.paragraph, out);
            out += '\n';
            continue;
        }
        for (const RtfRow& row : block.rows) {
            for (size_t c = 0; c < row.cells.size(); ++c) {
                if (c > 0)
                    out += '\t';
                const auto& paragraphs = row.cells[c].paragraphs;
                for (size_t p = 0; p < paragraphs.size(); ++p) {
                    if (p > 0)
                        out += '\n';
                    AppendParagraphText(paragraphs[p], out);
                }
            }
            out += '\n';
        }
    }
    return out;
}
