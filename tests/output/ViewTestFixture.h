// Shared start of the view tests: fixed simulations (rows of the shipped seed files, 100000 kg
// emitted), computed through the main window's Compute, and a comparison of a grid with its
// expected cells. The expected cells are worked out apart from the program by
// tests/data/views/golden.py, which runs the same simulations.
#pragma once

#include "core/frmTestFixture.h"
#include "output/ViewSimulations.h"
#include "platform/Grid.h"

#include <string>
#include <vector>

// Rows of cells; a row shorter than the grid, or missing, stands for empty cells.
using Cells = std::vector<std::vector<std::string>>;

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
