// Shared start of the view tests: fixed simulations (rows of the shipped seed files, 100000 kg
// emitted), computed through the main window's Compute, and a comparison of a grid with its
// expected cells. The expected cells are worked out apart from the program by
// tests/data/views/golden.py, which runs the same simulations.
#pragma once

#include "core/frmTestFixture.h"
#include "platform/Grid.h"

#include <string>
#include <vector>

// Rows of cells; a row shorter than the grid, or missing, stands for empty cells.
using Cells = std::vector<std::vector<std::string>>;

namespace ViewSimulations {

// Environment "Default" of PvEnv.seed, and the amount the emission dialog proposes.
inline void DefaultEnvironment()
{
    using namespace DeclCalcs;
    EnvName = "Default";
    const float vol[8] = {0, 1e14f, 2e11f, 9e9f, 1e8f, 1e6f, 2e5f, 2000};
    const float den[8] = {0, 0, 1000, 2400, 2400, 2400, 1000, 2000};
    for (int i = Air; i <= Aerosol; ++i) {
        Vol[i] = vol[i];
        if (i != Air) Den[i] = den[i];
    }
    OC[Soil] = 0.02f;
    OC[Sediment] = 0.04f;
    OC[SusPart] = 0.2f;
    Lipid = 0.05f;
    EmisKg = 100000;
}

inline void Type1(const char* name, float molMass, float dataTemp, float watSol, float vp, float mp, float logKow)
{
    using namespace DeclCalcs;
    DefaultEnvironment();
    ChemName = name;
    ChemType = 1;
    MolMass = molMass;
    DataTemp = dataTemp;
    WatSol = watSol;
    VP = vp;
    MP = mp;
    LogKow = logKow;
}

// What the chemical dialog's OK leaves for a chemical of type 2 or 3.
inline void Type2Or3(const char* name, float type, float molMass, float dataTemp)
{
    using namespace DeclCalcs;
    DefaultEnvironment();
    ChemName = name;
    ChemType = type;
    MolMass = molMass;
    DataTemp = dataTemp;
    TempK = static_cast<float>(dataTemp + 273.15);
    Den[Air] = static_cast<float>(2938.425 / 8.314 / TempK);
}

inline void NaphthaleneSolid() { Type1("Naphthalene", 128.19f, 25, 31, 10.4f, 80.5f, 3.37f); }
inline void BenzeneLiquid() { Type1("Benzene", 78.11f, 25, 1780, 12700, 5.5f, 2.13f); }
// Benzene as if its data were given at its melting point.
inline void BenzeneAtMeltingPoint() { Type1("Benzene", 78.11f, 5.5f, 1780, 12700, 5.5f, 2.13f); }

inline void BenzeneType2()
{
    using namespace DeclCalcs;
    Type2Or3("Benzene (type 2)", 2, 78.11f, 25);
    Kaw = 0.2248255f;
    Ksoil_wat = 1.10615f;
    Ksed_wat = 2.212299f;
    Kpart_wat = 11.0615f;
    BCF_Fish = 6.744814f;
    Kaer_wat = 106.2168f;
}

inline void NaphthaleneType3()
{
    using namespace DeclCalcs;
    Type2Or3("Naphthalene (type 3)", 3, 128.19f, 25);
    Kwat_air = 57.63935f;
    Ksoil_air = 2659.158f;
    Ksed_air = 5318.316f;
    Kpart_air = 26591.58f;
    KFish_air = 6755.991f;
    Kaer_air = 163002.4f;
}

}  // namespace ViewSimulations

class ViewTest : public WindowTest {
protected:
    // The program started, the simulation set as the input dialogs would leave it, and Compute
    // pressed.
    frmMain& Computed(void (*simulation)())
    {
        frmMain& m = StartProgram();
        simulation();
        m.cmdRunSm.SetEnabled(true);  // as the emission dialog's OK does
        EXPECT_TRUE(m.cmdRunSm.Press());
        EXPECT_EQ(DeclCalcs::CalcFailReason, "");
        return m;
    }

    // A user's click on an output button; the view it opens is up, modal.
    template <class View>
    View& Open(CommandButton& button)
    {
        EXPECT_TRUE(button.Press());
        EXPECT_TRUE(IsLoaded<View>());
        View& view = Form<View>();
        EXPECT_TRUE(view.Visible());
        EXPECT_TRUE(view.IsModal());
        EXPECT_FALSE(Screen::IsHourglass());
        return view;
    }

    static std::string Expected(const Cells& cells, int row, int col)
    {
        if (row >= static_cast<int>(cells.size())) return "";
        const auto& r = cells[static_cast<size_t>(row)];
        return col < static_cast<int>(r.size()) ? r[static_cast<size_t>(col)] : "";
    }

    static void ExpectCells(const Grid& grid, int rows, int cols, const Cells& cells)
    {
        ASSERT_EQ(grid.Rows(), rows);
        ASSERT_EQ(grid.Cols(), cols);
        for (int r = 0; r < rows; ++r)
            for (int c = 0; c < cols; ++c)
                EXPECT_EQ(grid.TextMatrix(r, c), Expected(cells, r, c)) << "row " << r << ", column " << c;
    }

    // Column col from firstRow downwards.
    static void ExpectColumn(const Grid& grid, int col, int firstRow, const std::vector<std::string>& texts)
    {
        for (size_t i = 0; i < texts.size(); ++i)
            EXPECT_EQ(grid.TextMatrix(firstRow + static_cast<int>(i), col), texts[i])
                << "row " << firstRow + static_cast<int>(i) << ", column " << col;
    }

    struct Shape {
        std::vector<int> widths;      // twips, columns from 0
        std::vector<int> alignments;  // codes, columns from 0
    };
    static void ExpectShape(const Grid& grid, const Shape& shape)
    {
        for (size_t c = 0; c < shape.widths.size(); ++c)
            EXPECT_EQ(grid.ColWidth(static_cast<int>(c)), shape.widths[c]) << "column " << c;
        for (size_t c = 0; c < shape.alignments.size(); ++c)
            EXPECT_EQ(grid.ColAlignment(static_cast<int>(c)), shape.alignments[c]) << "column " << c;
    }

    // Help greys the view's title strip while the viewer shows the key's document under its
    // title; closing the viewer gives the strip its colour back and clears the key.
    template <class Viewer>
    static void ExpectHelpGreysStrip(FormBase& view, Label& strip, CommandButton& help, const std::string& key,
                                     const std::string& title, CommandButton Viewer::*close)
    {
        WhenShownModal<Viewer>([&strip, key, title, close](Viewer& viewer) {
            EXPECT_EQ(strip.BackColor(), 0x808080u);
            EXPECT_EQ(DeclCalcs::HelpTopic, key);
            EXPECT_EQ(viewer.Label1.Caption(), title);
            (viewer.*close).Press();
        });
        ASSERT_TRUE(help.Press());
        EXPECT_FALSE(IsLoaded<Viewer>());
        EXPECT_EQ(strip.BackColor(), 0x404000u);
        EXPECT_EQ(DeclCalcs::HelpTopic, "");
        EXPECT_TRUE(view.Visible());
    }
};
