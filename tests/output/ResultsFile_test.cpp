// The results file: its bytes against golden files written from the file's table, the number
// form, the encoding, the quoting of texts, the read-back with a real CSV parser and the atomic
// write.
#include "core/DeclCalcs.h"
#include "HandSetSimulations.h"
#include "output/AtomicSave.h"
#include "output/ResultsFile.h"
#include "output/Windows1252.h"
#include "support/FileSizeLimit.h"
#include "support/SpecialFiles.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <optional>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include <climits>

namespace {

namespace fs = std::filesystem;
using namespace DeclCalcs;

// The golden files and the read-back script live in this folder under the test data root named by
// PARTIVO_TEST_DATA.
const fs::path kData = fs::path(PARTIVO_TEST_DATA) / "ResultsFile";

std::string ReadFile(const fs::path& path)
{
    // Binary mode keeps every CR and LF as written, which the CRLF checks depend on.
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteFile(const fs::path& path, const std::string& bytes)
{
    // The temporary stream flushes and closes at the end of the statement, before the file is read
    // or saved over.
    std::ofstream(path, std::ios::binary) << bytes;
}

using namespace HandSet;

class ResultsFileTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ResetAllForTests();
        InitVariables();
        SetEnvironmentAndResults();
    }

    // Writes the file through SaveFileCSV and returns its bytes.
    std::string Save(const std::string& name = "Sim1.csv")
    {
        // Saves in a test go to the same name in the temporary folder unless told otherwise, so a
        // later save replaces the earlier file. The clock gives fixed texts, though the date line
        // is masked anyway before golden comparisons.
        const fs::path path = folder_.Path() / name;
        std::string error;
        const ClockTexts clock{[] { return std::string("15.12.2026"); }, [] { return std::string("08:30:00"); }};
        EXPECT_TRUE(SaveFileCSV(path.string(), clock, &error)) << error;
        return ReadFile(path);
    }

    TempFolder folder_;
};

// The date and time line (line 6) as the golden files hold it, once it has the right shape.
std::string MaskDateLine(std::string file)
{
    std::vector<size_t> starts{0};
    for (size_t p = file.find("\r\n"); p != std::string::npos && starts.size() < 7; p = file.find("\r\n", p + 2))
        starts.push_back(p + 2);
    if (starts.size() < 7) return file;
    const std::string line = file.substr(starts[5], starts[6] - 2 - starts[5]);
    if (!std::regex_match(line, std::regex("Date:,[^,\r\n]+,Time:,[^,\r\n]+"))) return file;
    return file.replace(starts[5], line.size(), "Date:,<masked>");
}

TEST_F(ResultsFileTest, TheWholeFileOfEachChemicalTypeIsAsWrittenByHand)
{
    const struct {
        const char* golden;
        void (*set)();
    } cases[] = {
        {"type1_solid.csv", SetType1Solid},
        {"type1_liquid.csv", SetType1Liquid},
        {"type2.csv", SetType2},
        {"type3.csv", SetType3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.golden);
        c.set();
        const std::string written = Save();
        // Masking must change the file, proving the date line is in place before the rest is
        // compared byte for byte.
        ASSERT_NE(MaskDateLine(written), written) << "no date and time line where it belongs";
        EXPECT_EQ(MaskDateLine(written), ReadFile(kData / c.golden));
    }
}

TEST_F(ResultsFileTest, TheTypeSectionFollowsTheChemicalTypeExactly)
{
    // A melting point at the data temperature is no solid: no fugacity-ratio lines.
    SetType1Solid();
    // MP equal to DataTemp gives no fugacity-ratio lines; half a degree above brings them back,
    // with the number form's blanks around 0.284.
    MP = DataTemp;
    EXPECT_EQ(Save().find("Fugacity Ratio"), std::string::npos);
    MP = DataTemp + 0.5f;
    EXPECT_NE(Save().find("Fugacity Ratio , 0.284 \r\nSub-cooled Liquid Vapour Pressure,"), std::string::npos);

    // Each of these types, 1.0001 and 2.5 included, writes the all-dimensionless section and no
    // Aerosol-Water line, while exact 2 does write it.
    for (const float type : {0.0f, 1.0001f, 2.5f, 3.0f, -1.0f}) {
        SCOPED_TRACE(type);
        ChemType = type;
        const std::string file = Save();
        EXPECT_NE(file.find(",(All are dimensionless.)\r\n"), std::string::npos);
        EXPECT_EQ(file.find("Aerosol-Water,"), std::string::npos);
    }
    ChemType = 2;
    EXPECT_NE(Save().find("Aerosol-Water,"), std::string::npos);
}

TEST_F(ResultsFileTest, TheNumberForm)
{
    // Non-negative numbers start with a blank, negatives with a minus, and every form ends in a
    // blank; -0 prints as 0. E form starts at 1e7 (9999999 stays plain) and below 0.0001 (0.00009
    // gives 9E-05), with a signed two-digit exponent.
    const struct {
        float value;
        const char* form;
    } cases[] = {
        {25, " 25 "},           {-10.3f, "-10.3 "},       {0, " 0 "},         {-0.0f, " 0 "},
        {1e14f, " 1E+14 "},     {9999999, " 9999999 "},   {1e7f, " 1E+07 "},  {0.0001f, " 0.0001 "},
        {0.00009f, " 9E-05 "},  {-2.5e-7f, "-2.5E-07 "},  {0.5f, " 0.5 "},
    };
    for (const auto& c : cases) EXPECT_EQ(NumberForm(c.value), c.form) << c.value;
    // NumberFormD keeps a double's digits: 80.3f is 80.30000305... once widened, so adding 273.15
    // gives 353.450003051758.
    EXPECT_EQ(NumberFormD(static_cast<double>(80.3f) + 273.15), " 353.450003051758 ");
    EXPECT_EQ(NumberFormD(-273.15), "-273.15 ");
}

TEST_F(ResultsFileTest, TextsAreWindows1252AndUnknownCharactersAQuestionMark)
{
    // Characters in the Latin-1 range keep their code as one byte; other characters in the code
    // page get its byte, as the euro sign gets 0x80 and the en dash 0x96.
    EXPECT_EQ(ToWindows1252("\u00B0C m\u00B3 \u00B5g"), "\xB0" "C m\xB3 \xB5g");
    EXPECT_EQ(ToWindows1252("\u20AC \u2013 \u0178 \u00FF"), "\x80 \x96 \x9F \xFF");
    // Characters outside the code page, and U+0081 which it leaves unassigned, each become one
    // question mark.
    EXPECT_EQ(ToWindows1252("\u4E2D \U0001F600 \u0081"), "? ? ?");
    // Broken UTF-8: a stray continuation byte, a cut sequence, an overlong form, a surrogate.
    EXPECT_EQ(ToWindows1252("a\x80" "b\xE2\x82" "c\xC0\xAF" "d\xED\xA0\x80"), "a?b??c??d???");

    SetType2();
    ChemName = "Caf\u00E9 \u4E2D";
    const std::string file = Save();
    // In the file é becomes byte 0xE9 and the CJK character a question mark; the name's row ends
    // in an empty cell.
    EXPECT_NE(file.find("CHEMICAL NAME,Caf\xE9 ?,\r\n"), std::string::npos);
    EXPECT_NE(file.find(",m\xB3,kg/m\xB3,"), std::string::npos);
    EXPECT_NE(file.find(",\xB5g/g of solids,"), std::string::npos);
    EXPECT_NE(file.find(",\xB0" "C, 298.15 ,K\r\n"), std::string::npos);
}

TEST_F(ResultsFileTest, TextsWithCommasQuotesOrLineBreaksAreQuoted)
{
    // Only texts holding a comma, quote, CR or LF are quoted; inner quotes are doubled, and an
    // empty text stays empty rather than becoming a pair of quotes.
    EXPECT_EQ(CsvText("plain text"), "plain text");
    EXPECT_EQ(CsvText(""), "");
    EXPECT_EQ(CsvText("a,b"), "\"a,b\"");
    EXPECT_EQ(CsvText("say \"hi\""), "\"say \"\"hi\"\"\"");
    EXPECT_EQ(CsvText("one\r\ntwo"), "\"one\r\ntwo\"");
    EXPECT_EQ(CsvText("lf\nonly"), "\"lf\nonly\"");
}

// Every row of the file as a CSV parser reads it, cell by cell.
std::vector<std::vector<std::string>> ReadBackAsCsv(const fs::path& file)
{
    // stderr joins the output, so a script error shows in the failure message.
    const std::string command =
        "python3 '" + (kData / "read_back.py").string() + "' '" + file.string() + "' 2>&1";
    FILE* pipe = ::popen(command.c_str(), "r");
    std::string out;
    char buffer[4096];
    for (size_t n; pipe && (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) out.append(buffer, n);
    // A failed popen counts as status -1, so the check fails instead of the rows coming back empty
    // unnoticed.
    const int status = pipe ? ::pclose(pipe) : -1;
    EXPECT_EQ(status, 0) << out;

    std::vector<std::vector<std::string>> rows;
    std::istringstream lines(out);
    // Each output line is one row and cells are split on whitespace; in each cell the first and
    // last characters are skipped and the hex pairs between are decoded to bytes, so an empty cell
    // still arrives as a two-character token. For example a six-character token with 414C in the
    // middle decodes to AL.
    for (std::string line; std::getline(lines, line);) {
        std::vector<std::string>& row = rows.emplace_back();
        std::istringstream cells(line);
        for (std::string cell; cells >> cell;) {
            std::string text;
            for (size_t i = 1; i + 1 < cell.size(); i += 2)
                text += static_cast<char>(std::stoi(cell.substr(i, 2), nullptr, 16));
            row.push_back(text);
        }
    }
    return rows;
}

TEST_F(ResultsFileTest, ACsvParserFindsEveryCellInItsColumn)
{
    SetType1Solid();
    const fs::path plainFile = folder_.Path() / "plain.csv";
    WriteFile(plainFile, Save());
    const auto plain = ReadBackAsCsv(plainFile);
    // The type-1 solid file reads as 69 rows; the tricky texts must keep that count, so the line
    // break inside the comments has to stay within one quoted cell.
    ASSERT_EQ(plain.size(), 69u);

    // The same simulation with texts that hold commas, quotes, a line break and a degree sign.
    SimID = "Run \"7\", second";
    SimComments = "Rain, then sun; \"dry\" soil,\r\nnext line";
    ChemName = "1,4-Dichlorobenzene";
    EnvName = "Lake, \"north\" shore";
    VersionText = "Version 3.00, test";
    const fs::path trickyFile = folder_.Path() / "tricky.csv";
    WriteFile(trickyFile, Save());
    const auto tricky = ReadBackAsCsv(trickyFile);
    ASSERT_EQ(tricky.size(), plain.size());

    const std::map<size_t, std::vector<std::string>> texts{
        {1, {"Version 3.00, test", " - ", "September 2004."}},
        {3, {"Simulation ID", SimID}},
        {4, {"Additional Comments", SimComments}},
        {7, {"CHEMICAL NAME", ChemName, ""}},
        {8, {"ENVIRONMENT NAME", EnvName}},
    };
    for (size_t r = 0; r < plain.size(); ++r) {
        SCOPED_TRACE("row " + std::to_string(r + 1));
        // Rows are counted from 0 here, so row 1 is the version line and row 5 the date line.
        if (r == 1) {
            // The version line is one item after another with no comma of its own.
            ASSERT_EQ(tricky[r].size(), 1u);
            EXPECT_EQ(tricky[r][0], "Version 3.00, test - September 2004.");
        } else if (const auto t = texts.find(r); t != texts.end()) {
            // Each text comes back whole in its own cell; the chemical name row keeps its trailing
            // empty cell.
            EXPECT_EQ(tricky[r], t->second);
        } else if (r == 5) {
            EXPECT_EQ(tricky[r].size(), 4u);  // the date and time
        } else {
            // Every other row, numbers and units included, must read the same as in the plain
            // file.
            EXPECT_EQ(tricky[r], plain[r]);
        }
    }
    // Numbers keep their blanks and the unit cells their Windows-1252 signs.
    EXPECT_EQ(plain[14], (std::vector<std::string>{"Data Temperature", " 25 ", "\u00B0C", " 298.15 ", "K"}));
}

TEST_F(ResultsFileTest, SavingAgainReplacesTheWholeFile)
{
    SetType2();
    const fs::path path = folder_.Path() / "Sim1.csv";
    // The old file is 100000 bytes, far longer than the new one; no x left over shows it was
    // replaced whole, not overwritten in place. The last line ends with AmtPctTot, 100.
    WriteFile(path, std::string(100000, 'x'));
    const std::string written = Save();
    EXPECT_EQ(written.find('x'), std::string::npos);
    EXPECT_EQ(written.substr(0, 15), "Partivo Model\r\n");
    EXPECT_TRUE(written.ends_with(", 100 \r\n"));
}

// A failed save leaves the older file as it was and no temporary file behind.
class AtomicSaveTest : public ::testing::Test {
protected:
    void ExpectOnlyTheOldFile()
    {
        // The old content is unchanged and the folder holds exactly one entry, so no temporary
        // file was left.
        EXPECT_EQ(ReadFile(old_), "older results\r\n");
        size_t entries = 0;
        for (const auto& e : fs::directory_iterator(folder_.Path())) {
            (void)e;
            ++entries;
        }
        EXPECT_EQ(entries, 1u);
    }

    TempFolder folder_;
    // Declared after folder_, so the folder exists when this path is built.
    fs::path old_ = folder_.Path() / "Sim1.csv";
};

TEST_F(AtomicSaveTest, WritesExactlyTheBytes)
{
    // The bytes include a NUL and a CRLF and run past 64 KiB; the shorter second save checks that
    // the file is cut to the new length.
    const std::string bytes = std::string("a\0b\r\n", 5) + std::string(70000, 'z');
    std::string error;
    ASSERT_TRUE(SaveFileWhole(old_.string(), bytes, &error)) << error;
    EXPECT_EQ(ReadFile(old_), bytes);
    ASSERT_TRUE(SaveFileWhole(old_.string(), "short", &error)) << error;
    EXPECT_EQ(ReadFile(old_), "short");
}

TEST_F(AtomicSaveTest, ANameThatIsAFolderOrAMissingFolderIsRefused)
{
    WriteFile(old_, "older results\r\n");
    std::string error;
    EXPECT_FALSE(SaveFileWhole(folder_.Path().string(), "new", &error));
    EXPECT_EQ(error, "That name is a folder.");
    EXPECT_FALSE(SaveFileWhole((folder_.Path() / "missing" / "Sim1.csv").string(), "new", &error));
    EXPECT_EQ(error, "The folder does not exist.");
    // An empty name is refused too; its error text is not checked.
    EXPECT_FALSE(SaveFileWhole("", "new", &error));
    ExpectOnlyTheOldFile();
}

TEST_F(AtomicSaveTest, AReadOnlyFileIsNotReplaced)
{
    WriteFile(old_, "older results\r\n");
    // Mode 0444: no write bit for anyone.
    fs::permissions(old_, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    std::string error;
    EXPECT_FALSE(SaveFileWhole(old_.string(), "new", &error));
    EXPECT_EQ(error, "The file is read-only.");
    ExpectOnlyTheOldFile();
    // A replaced file keeps its permissions.
    fs::permissions(old_, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    // With the owner's write bit back the save succeeds, and the mode bits read the same
    // afterwards.
    ASSERT_TRUE(SaveFileWhole(old_.string(), "new", &error)) << error;
    EXPECT_EQ(fs::status(old_).permissions(), fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
}

TEST_F(AtomicSaveTest, AFileSizeLimitFailsTheWriteLikeAFullDiskAndLeavesTheOldFile)
{
    WriteFile(old_, "older results\r\n");
    std::string error;
    bool saved = true;
    {
        // The write stops part-way, as on a full disk; without the signal ignored it would end
        // the program.
        FileSizeLimit limit(4096);
        ASSERT_TRUE(limit.Set());
        // 100000 bytes against a 4096-byte limit stops the write part-way; the limit goes out of
        // scope at the brace, before the checks run.
        saved = SaveFileWhole(old_.string(), std::string(100000, 'n'), &error);
    }
    EXPECT_FALSE(saved);
    EXPECT_EQ(error, "File too large.");
    ExpectOnlyTheOldFile();
}

TEST_F(AtomicSaveTest, ANameAsLongAsTheSystemAllowsIsSaved)
{
    // NAME_MAX is the longest name one folder entry may have; the name is exactly length
    // characters with .csv included. The second save replaces an existing file, and the empty
    // folder after removal shows no temporary file stayed.
    for (const size_t length : {size_t{250}, size_t{NAME_MAX}}) {
        SCOPED_TRACE(length);
        const fs::path path = folder_.Path() / (std::string(length - 4, 'S') + ".csv");
        std::string error;
        ASSERT_TRUE(SaveFileWhole(path.string(), "results", &error)) << error;
        EXPECT_EQ(ReadFile(path), "results");
        ASSERT_TRUE(SaveFileWhole(path.string(), "again", &error)) << error;
        EXPECT_EQ(ReadFile(path), "again");
        fs::remove(path);
        EXPECT_TRUE(fs::is_empty(folder_.Path()));
    }
}

// Saving onto a symbolic link writes the file it names, which need not exist yet, and keeps the
// link; a link whose folder is missing, or a loop of links, is refused and changes nothing.
TEST_F(AtomicSaveTest, SavingOntoALinkWritesItsTargetAndKeepsTheLink)
{
    // Links are made per case and removed after it; only results/Sim1.csv stays between cases,
    // reset to its old content.
    const fs::path results = folder_.Path() / "results";
    fs::create_directory(results);
    WriteFile(results / "Sim1.csv", "older results\r\n");
    const fs::path link = folder_.Path() / "Sim.csv";
    const struct {
        const char* name;
        std::vector<std::pair<fs::path, fs::path>> links;  // link, what it names
        fs::path written;                                  // empty: refused
        const char* error;
    } cases[] = {
        {"to a file, relatively", {{link, "results/Sim1.csv"}}, results / "Sim1.csv", ""},
        {"to a link to a file",
         {{link, folder_.Path() / "middle"}, {folder_.Path() / "middle", results / "Sim1.csv"}},
         results / "Sim1.csv",
         ""},
        {"to a file not there yet", {{link, "results/Sim2.csv"}}, results / "Sim2.csv", ""},
        {"into a missing folder", {{link, "missing/Sim1.csv"}}, {}, "The folder does not exist."},
        {"round in a loop", {{link, "loop"}, {folder_.Path() / "loop", "Sim.csv"}}, {}, "Too many levels of symbolic links."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // create_symlink takes the target first; relative targets resolve from the link's folder,
        // so results/Sim1.csv is found beside Sim.csv.
        for (const auto& [from, to] : c.links) fs::create_symlink(to, from);
        std::string error;
        // Succeeds exactly when the case names a written file; a refused case must set its error
        // text, and a saved one must leave it empty.
        EXPECT_EQ(SaveFileWhole(link.string(), "new results", &error), !c.written.empty()) << error;
        EXPECT_EQ(error, c.error);
        EXPECT_TRUE(fs::is_symlink(fs::symlink_status(link)));
        // The link itself is never replaced: it still names its first target.
        EXPECT_EQ(fs::read_symlink(link), c.links[0].second);
        if (!c.written.empty()) EXPECT_EQ(ReadFile(c.written), "new results");
        // Nothing else was written: no temporary file, no file in place of a link.
        for (const auto& link_ : c.links) fs::remove(link_.first);
        fs::remove(results / "Sim2.csv");
        size_t entries = 0;
        // Only regular files are counted, so the results folder does not count and
        // results/Sim1.csv is the one file allowed.
        for (const auto& e : fs::recursive_directory_iterator(folder_.Path())) entries += e.is_regular_file();
        EXPECT_EQ(entries, 1u);
        WriteFile(results / "Sim1.csv", "older results\r\n");
    }
}

// A name that stands for a pipe, a socket or a device, directly or through a link, is refused
// with the name it stands for; the node stays what it was and nothing is added beside it.
void ExpectRefusedAndKept(const fs::path& node, mode_t kind, const std::string& words)
{
    using SpecialFiles::KindAt;
    // The link is relative, naming the node by file name beside it, and the folder's names are
    // taken before any save so they can be compared after each refused one.
    const fs::path folder = node.parent_path();
    const fs::path link = folder / "Sim.csv";
    fs::create_symlink(node.filename(), link);
    const std::vector<std::string> names = NamesIn(folder);
    std::optional<SpecialFiles::PipeReader> reader;
    // For a pipe a reader is opened first, so the check afterwards can tell whether any bytes
    // reached it.
    if (kind == S_IFIFO) {
        ASSERT_TRUE(reader.emplace(node).Open());
    }
    for (const fs::path& named : {node, link}) {
        SCOPED_TRACE(named.string());
        std::string error;
        EXPECT_FALSE(SaveFileWhole(named.string(), "new results", &error));
        if (reader) {
            EXPECT_TRUE(reader->NothingWritten());
        }
        // Named directly, the error says That name; through the link, it gives the node's full
        // path.
        const std::string shown = named == node ? "That name" : node.string();
        EXPECT_EQ(error, shown + " is " + words + ", and a save can only replace a file.");
        EXPECT_EQ(KindAt(node), kind);
        EXPECT_EQ(KindAt(link), S_IFLNK);
        EXPECT_EQ(fs::read_symlink(link), node.filename());
        EXPECT_EQ(NamesIn(folder), names);
    }
    // The pipe and socket cases share one folder, so the link must go before the next case makes
    // it again.
    fs::remove(link);
}

TEST_F(AtomicSaveTest, APipeOrASocketIsNotReplacedNamedDirectlyOrThroughALink)
{
    const struct {
        const char* name;
        bool (*make)(const fs::path&);
        mode_t kind;
        const char* words;
    } cases[] = {
        {"pipe", SpecialFiles::MakeFifo, S_IFIFO, "a named pipe (FIFO)"},
        {"socket", SpecialFiles::MakeSocket, S_IFSOCK, "a socket"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const fs::path node = folder_.Path() / c.name;
        // errno explains a failed make.
        ASSERT_TRUE(c.make(node)) << std::strerror(errno);
        ExpectRefusedAndKept(node, c.kind, c.words);
    }
}

TEST_F(AtomicSaveTest, ADeviceIsNotReplacedNamedDirectlyOrThroughALink)
{
    const fs::path node = folder_.Path() / "null";
    // The test is skipped when a device node cannot be made here.
    if (!SpecialFiles::MakeDeviceCopy(node)) {
        GTEST_SKIP() << "a device node is made by root only, and may be refused even then";
    }
    ExpectRefusedAndKept(node, S_IFCHR, "a character device");
}

}  // namespace
