// The printed report's lines, columns, sizes and italics, drawn on a page that records them.
#include "HandSetSimulations.h"
#include "core/DeclCalcs.h"
#include "output/PrintedReport.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace DeclCalcs;

// One printed item: where it starts (0 for the left margin, -1 straight after the item before,
// otherwise its print column), in which font, and its text.
struct Item {
    // The defaults let an expected line list only what differs from 10-point upright text; the
    // defaulted == compares all five fields, so a wrong size or style shows as a mismatch.
    int at;
    std::string text;
    double size = 10;
    bool italic = false;
    bool underline = false;
    bool operator==(const Item&) const = default;
};
using Line = std::vector<Item>;

// gtest finds this by name, so a failure prints items in this form instead of raw bytes.
void PrintTo(const Item& item, std::ostream* os)
{
    *os << "{" << item.at << ", \"" << item.text << "\", " << item.size << (item.italic ? ", italic" : "")
        << (item.underline ? ", underlined" : "") << "}";
}

// Stands in for the printer: each Print becomes an Item on the open line, tagged with the column
// set by the last Tab or margin reset, while the font calls only change the state copied into the
// next item.
class RecordingPage : public ReportPage {
public:
    // Starts with one page holding one empty open line; the last line of the last page is always
    // the line being filled.
    std::vector<std::vector<Line>> pages{1, std::vector<Line>{Line{}}};
    std::vector<double> pageTops;
    std::string font;
    double size = 0;
    bool italic = false, underline = false;

    void SetFontName(const std::string& name) override { font = name; }
    void SetFontSize(double points) override { size = points; }
    void SetFontItalic(bool on) override { italic = on; }
    void SetFontUnderline(bool on) override { underline = on; }
    void SetCurrentX(double twips) override
    {
        // The report only returns to the left margin of 500 twips; doing so marks the next item as
        // starting at 0.
        EXPECT_EQ(twips, 500);
        next_ = 0;
    }
    void SetCurrentY(double twips) override
    {
        // A page top may only be set before anything is printed on that page; the tops are kept
        // for the tests to check.
        EXPECT_TRUE(Current().empty());
        pageTops.push_back(twips);
    }
    void Print(const std::string& text) override
    {
        EXPECT_EQ(font, "Arial");
        Current().push_back({next_, text, size, italic, underline});
        // An item printed with no Tab before it is recorded as -1, straight after the one before.
        next_ = -1;
    }
    void Tab(int column) override { next_ = column; }
    void EndLine() override
    {
        // Ending a line opens a new empty one, so two EndLine calls in a row leave an empty Line
        // in the record.
        pages.back().emplace_back();
        next_ = -1;
    }
    void NewPage() override
    {
        // The report must end its line before starting a page, so the open line is empty and can
        // be dropped.
        EXPECT_TRUE(Current().empty());
        pages.back().pop_back();  // the line begun after the last finished one
        pages.emplace_back(std::vector<Line>{Line{}});
    }

    // The finished lines of a page.
    std::vector<Line> Lines(size_t page) const
    {
        std::vector<Line> lines = pages.at(page);
        // Only the last page still holds an open line; earlier pages lost theirs in NewPage.
        if (page + 1 == pages.size()) lines.pop_back();
        return lines;
    }
    // The line whose first item reads text.
    Line Find(size_t page, const std::string& text) const
    {
        for (const Line& line : Lines(page))
            if (!line.empty() && line[0].text == text) return line;
        return {};
    }
    std::vector<std::string> ItalicTexts() const
    {
        // Collects italic items across every page in print order, which is the order the italics
        // test compares.
        std::vector<std::string> texts;
        for (const auto& page : pages)
            for (const Line& line : page)
                for (const Item& item : line)
                    if (item.italic) texts.push_back(item.text);
        return texts;
    }

private:
    Line& Current() { return pages.back().back(); }
    int next_ = -1;
};

class PrintedReportTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Each test starts from reset globals and the hand-set environment and results, then sets
        // this test's names, molar mass and data temperature.
        ResetAllForTests();
        InitVariables();
        HandSet::SetEnvironmentAndResults();
        SimID = "Run 7";
        SimComments = "Lake study";
        ChemName = "Naphthalene";
        MolMass = 128.19f;
        DataTemp = 25;
        TempK = 298.15f;
    }

    RecordingPage& Print(bool withDate = true)
    {
        // Clears the previous record, so each call sees one printing only; the fixed clock makes
        // the date line exact, and withDate false leaves it out.
        page_ = RecordingPage{};
        PrintedReport(page_, withDate, ClockTexts{[] { return std::string("15/12/2026"); },
                                                  [] { return std::string("08:30:00"); }})
            .PrintSim();
        // The reference is to page_, so it holds only until the next Print.
        return page_;
    }

    RecordingPage page_;
};

const std::string kDeg = "\u00B0";
const std::string kCube = "\u00B3";

TEST_F(PrintedReportTest, PageOneHeadAndNamesBlock)
{
    ChemType = 2;
    const RecordingPage& p = Print();
    // Type 2 fills two pages, and both start 1000 twips down.
    ASSERT_EQ(p.pages.size(), 2u);
    EXPECT_EQ(p.pageTops, (std::vector<double>{1000, 1000}));
    const std::vector<Line> lines = p.Lines(0);
    ASSERT_GE(lines.size(), 16u);
    const std::vector<Line> head(lines.begin(), lines.begin() + 16);
    const std::vector<Line> expected{
        {{0, "Partivo Model", 14}},
        {{0, "Version 3.00 - September 2004.", 12}},
        {{0, "Input values are in italics."}},
        {},
        {{0, "Simulation ID:"}, {30, "Run 7", 10, true}},
        {{0, "Additional Comments:"}, {30, "Lake study", 10, true}},
        {{0, "Date: 15/12/2026      Time: 08:30:00"}},
        {},
        {{0, "Chemical Name:   ", 12}, {-1, "Naphthalene", 12, true}},
        {{0, "Environment Name:   ", 12}, {-1, "Default", 12, true}},
        {},
        {{0, "CHEMICAL PARAMETERS", 12}},
        {},
        {{0, "Chemical Type  "}, {45, " 2 ", 10, true}},
        {{0, "Molar Mass"}, {45, "128.19 g/mol", 10, true}},
        {{0, "Data Temperature"}, {45, "25 " + kDeg + "C", 10, true}, {65, "298.15 K"}},
    };
    EXPECT_EQ(head, expected);
}

TEST_F(PrintedReportTest, NoCommentsLineWhenEmptyAndNoDateLineWhenUnticked)
{
    ChemType = 2;
    SimComments.clear();
    const std::vector<Line> lines = Print(false).Lines(0);
    // With no comments and no date, index 5 is the blank line that otherwise follows the date, so
    // both lines are dropped rather than printed empty.
    EXPECT_EQ(lines[4], (Line{{0, "Simulation ID:"}, {30, "Run 7", 10, true}}));
    EXPECT_EQ(lines[5], Line{});
    EXPECT_EQ(lines[6], (Line{{0, "Chemical Name:   ", 12}, {-1, "Naphthalene", 12, true}}));
}

TEST_F(PrintedReportTest, EnvironmentTableEndsPageOneAndEnteredValuesAreItalic)
{
    ChemType = 3;
    const RecordingPage& p = Print();
    const std::vector<Line> lines = p.Lines(0);
    ASSERT_GE(lines.size(), 11u);
    // The table is the last 11 lines of page one. Entered values are italic; the air density 1.19
    // is computed and upright, and organic carbon and lipid show only where set (suspended
    // particles 0.2, soil 0.02, sediment 0.04, fish 0.05).
    const std::vector<Line> table(lines.end() - 11, lines.end());
    const std::vector<Line> expected{
        {{0, "ENVIRONMENTAL PARAMETERS", 12}},
        {},
        {{35, "Volume"}, {50, "Density"}, {65, " Organic"}, {80, "Fish Lipid"}},
        {{35, "m" + kCube}, {50, "kg/m" + kCube}, {65, "Carbon g/g"}, {80, "   g/g"}},
        {{0, "Air"}, {35, "1.00E+14", 10, true}, {50, "1.19"}, {65, "-"}, {80, "-"}},
        {{0, "   Aerosol"}, {35, "2000", 10, true}, {50, "2000", 10, true}, {65, "-"}, {80, "-"}},
        {{0, "Water"}, {35, "2.00E+11", 10, true}, {50, "1000", 10, true}, {65, "-"}, {80, "-"}},
        {{0, "   Suspended Particles"}, {35, "1.00E+06", 10, true}, {50, "2400", 10, true}, {65, "0.200", 10, true}, {80, "-"}},
        {{0, "   Fish"}, {35, "2.00E+05", 10, true}, {50, "1010", 10, true}, {65, "-"}, {80, "0.0500", 10, true}},
        {{0, "Soil"}, {35, "9.00E+09", 10, true}, {50, "2500", 10, true}, {65, "0.0200", 10, true}, {80, "-"}},
        {{0, "Sediment"}, {35, "1.00E+08", 10, true}, {50, "2600", 10, true}, {65, "0.0400", 10, true}, {80, "-"}},
    };
    EXPECT_EQ(table, expected);
}

TEST_F(PrintedReportTest, PageTwoCarriesThePageNumberAndTheResults)
{
    ChemType = 2;
    const RecordingPage& p = Print();
    const std::vector<Line> lines = p.Lines(1);
    // Page two holds a blank line, the page number at column 100, then the results. Emissions in
    // mol (780 from 780.1) are computed and upright; the kg figure is entered and italic.
    ASSERT_EQ(lines.size(), 20u);
    EXPECT_EQ(lines[0], Line{});
    EXPECT_EQ(lines[1], (Line{{100, "Page 2 of 2"}}));
    EXPECT_EQ(lines[3], (Line{{0, "RESULTS", 12}}));
    EXPECT_EQ(lines[5], (Line{{0, "Fugacity"}, {40, "1.23E-05 Pa"}}));
    EXPECT_EQ(lines[7], (Line{{0, "Emissions"}, {40, "780 mol"}, {60, "1.00E+05 kg", 10, true}}));
    EXPECT_EQ(lines[9], (Line{{30, "Z Value"}, {42, "VZ"}, {53, "Conc."}, {64, "Conc."}, {76, "Conc."},
                              {88, "Amount"}, {102, "Amount"}, {114, "Amount"}}));
    EXPECT_EQ(lines[10], (Line{{30, "mol/m" + kCube + ".Pa"}, {42, "mol/Pa"}, {53, "mol/m" + kCube},
                               {64, "g/m" + kCube}, {76, "\u00B5g/g"}, {88, "mol"}, {102, "kg"}, {114, "%"}}));
    const char* const labels[] = {"Air", "  Aerosol", "Water", "  Suspended Particles", "  Fish", "Soil", "Sediment"};
    for (int r = 0; r < 7; ++r) {
        // Each compartment row is its label plus eight value columns.
        ASSERT_EQ(lines[static_cast<size_t>(11 + r)].size(), 9u) << labels[r];
        EXPECT_EQ(lines[static_cast<size_t>(11 + r)][0], (Item{0, labels[r]}));
    }
    // The air amounts show the rounding: 9999999 mol prints as 1.00E+07 and 1170.5 kg as 1171.
    EXPECT_EQ(lines[11], (Line{{0, "Air"}, {30, "4.03E-04"}, {42, "4.03E+10"}, {53, "1.50E-13"}, {64, "1.17E-11"},
                               {76, "9.87E-09"}, {88, "1.00E+07"}, {102, "1171"}, {114, "91.5"}}));
    EXPECT_EQ(lines[15], (Line{{0, "  Fish"}, {30, "2.72"}, {42, "5.44E+05"}, {53, "1.01E-07"}, {64, "7.86E-06"},
                               {76, "7.78E-06"}, {88, "0.0202"}, {102, "1.58E-03"}, {114, "2.02E-04"}}));
    EXPECT_EQ(lines[18], Line{});
    // The total row leaves out the Z and concentration columns: 5.96E+10 comes from VZTot and
    // 1.23E+07 from AmtMolTot 12345000.
    EXPECT_EQ(lines[19], (Line{{0, "Total"}, {42, "5.96E+10"}, {88, "1.23E+07"}, {102, "1213"}, {114, "100"}}));
    // The printer is left upright, not underlined, at 10 points.
    EXPECT_EQ(p.size, 10);
    EXPECT_FALSE(p.italic);
    EXPECT_FALSE(p.underline);
}

TEST_F(PrintedReportTest, TypeOneSectionWithAndWithoutTheSolidLines)
{
    HandSet::SetType1Solid();
    std::vector<Line> lines = Print().Lines(0);
    // Returns lines.size() when no line starts with the text, which the melting-point loop uses to
    // show a line is absent.
    const auto at = [&](const std::string& first) {
        for (size_t i = 0; i < lines.size(); ++i)
            if (!lines[i].empty() && lines[i][0].text == first) return i;
        return lines.size();
    };
    const size_t melting = at("Melting Point");
    // Guards the four lines read from melting onward.
    ASSERT_LT(melting + 3, lines.size());
    EXPECT_EQ(lines[at("Data Temperature") + 1],
              (Line{{0, "Water Solubility"}, {45, "31.0 g/m" + kCube, 10, true}, {65, "0.242 mol/m" + kCube}}));
    EXPECT_EQ(lines[melting],
              (Line{{0, "Melting Point"}, {45, "80.3 " + kDeg + "C", 10, true}, {65, " 353.450003051758  K"}}));
    EXPECT_EQ(lines[melting + 1], (Line{{0, "Fugacity Ratio     "}, {45, "0.284"}}));
    EXPECT_EQ(lines[melting + 2], (Line{{0, "Sub-cooled Liquid Vapour Pressure"}, {45, "36.6 Pa"}}));
    EXPECT_EQ(lines[melting + 3], (Line{{0, "Henry's Law Constant"}, {45, "43.0 Pa.m" + kCube + "/mol"}}));
    const size_t table = at("Partition Coefficients");
    // The table heading is underlined, not italic, and the coefficients below it are upright.
    EXPECT_EQ(lines[table], (Line{{0, "Partition Coefficients", 10, false, true}}));
    EXPECT_EQ(lines[table + 1], (Line{{46, "Dimensionless"}, {70, "L/kg"}}));
    EXPECT_EQ(lines[table + 2], (Line{{0, "Log Octanol-Water (Log Kow)"}, {46, "3.37"}, {70, "-"}}));
    // Koc has no dimensionless value, so a dash there; 961.13 L/kg prints as 961.
    EXPECT_EQ(lines[table + 4], (Line{{0, "Organic Carbon-Water (Koc)"}, {46, "-"}, {70, "961"}}));
    EXPECT_EQ(lines[table + 10], (Line{{0, "Aerosol-Air"}, {46, "1.23E+07"}, {70, "-"}}));
    EXPECT_EQ(lines[table + 11], Line{});
    EXPECT_EQ(lines[table + 12], (Line{{0, "ENVIRONMENTAL PARAMETERS", 12}}));

    // At the data temperature or below, no fugacity ratio and no sub-cooled vapour pressure.
    for (const float mp : {25.0f, -95.0f}) {
        // 25 equals the data temperature and -95 is below it; in both cases Henry's Law follows
        // the melting point directly and no fugacity-ratio line is found.
        MP = mp;
        lines = Print().Lines(0);
        EXPECT_EQ(lines[at("Melting Point") + 1][0].text, "Henry's Law Constant") << mp;
        EXPECT_EQ(at("Fugacity Ratio     "), lines.size());
    }
}

TEST_F(PrintedReportTest, ItalicsAreTheEnteredValuesOfEachChemicalType)
{
    // Coefficients of types 2 and 3 are set once here; only the section of the chosen type prints
    // them.
    Kaw = 0.01f;
    Ksoil_wat = 10;
    KsoilD = 24;
    Kaer_wat = 1000;
    Kwat_air = 100;
    Kaer_air = 1e7f;
    // Upright everywhere: the computed air density, results, "-" marks.
    const std::vector<std::string> common{"Run 7",    "Lake study", "Naphthalene", "Default",  "128.19 g/mol",
                                          "25 \u00B0C", "1.00E+14", "2000",        "2000",     "2.00E+11",
                                          "1000",     "1.00E+06",   "2400",        "0.200",    "2.00E+05",
                                          "1010",     "0.0500",     "9.00E+09",    "2500",     "0.0200",
                                          "1.00E+08", "2600",       "0.0400",      "1.00E+05 kg"};
    // Orders the expected italics as printed: ID, comments, chemical and environment names, the
    // type, molar mass and temperature, the type's entered values, then the environment and the
    // emissions in kg.
    const auto expected = [&](const std::string& type, std::vector<std::string> section) {
        std::vector<std::string> all(common.begin(), common.begin() + 4);
        all.push_back(type);
        all.insert(all.end(), common.begin() + 4, common.begin() + 6);
        all.insert(all.end(), section.begin(), section.end());
        all.insert(all.end(), common.begin() + 6, common.end());
        return all;
    };
    ChemType = 1;
    WatSol = 31;
    VP = 10.4f;
    MP = 80.3f;
    LogKow = 3.37f;
    EXPECT_EQ(Print().ItalicTexts(), expected(" 1 ", {"31.0 g/m\u00B3", "10.4 Pa", "80.3 \u00B0C", "3.37"}));
    ChemType = 2;
    // Type 2 shows Kaw 0.0100, Ksoil_wat 10.0, three coefficients this test leaves at 0, and
    // Kaer_wat 1000.
    EXPECT_EQ(Print().ItalicTexts(), expected(" 2 ", {"0.0100", "10.0", "0", "0", "0", "1000"}));
    for (const float other : {3.0f, 0.0f, 1.5f}) {
        // ChemType is a float; each of 3, 0 and 1.5 prints the type-3 section, Kwat_air 100
        // through Kaer_air 1.00E+07, with the type itself shown as given.
        ChemType = other;
        EXPECT_EQ(Print().ItalicTexts(),
                  expected(" " + std::string(other == 3 ? "3" : other == 0 ? "0" : "1.5") + " ",
                           {"100", "0", "0", "0", "0", "1.00E+07"}))
            << other;
    }
}

}  // namespace
