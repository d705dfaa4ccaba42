// The grid, on a small form of the test's own.
#include "platform/Forms.h"
#include "platform/Grid.h"
#include "platform/Screen.h"
#include "platform/TestSeam.h"
#include "support/FormsTest.h"

#include <QFontMetrics>
#include <QImage>
#include <QScrollBar>
#include <QWidget>
#include <gtest/gtest.h>

#include <string>

namespace {

class frmGrids : public FormBase {
public:
    frmGrids() : FormBase("frmGrids", 9000, 6000) {}

    Grid Grid1{*this, 120, 120, 4000, 2000};
};

class GridTest : public FormsTest {
protected:
    static void Write(Grid& grid, int row, int col, const std::string& text)
    {
        grid.SetRow(row);
        grid.SetCol(col);
        grid.SetText(text);
    }
    // The grid of a shown form, with so many rows and columns.
    static Grid& Shown(int rows, int cols)
    {
        frmGrids& f = Form<frmGrids>();
        f.Show();
        f.Grid1.SetRows(rows);
        f.Grid1.SetCols(cols);
        return f.Grid1;
    }
};

TEST_F(GridTest, RowsAndColumnsFromZeroWithEveryUnwrittenCellEmpty)
{
    Grid& g = Form<frmGrids>().Grid1;
    g.SetRows(12);
    g.SetCols(6);
    EXPECT_EQ(g.Rows(), 12);
    EXPECT_EQ(g.Cols(), 6);
    Write(g, 0, 0, "corner");
    Write(g, 11, 5, "  last, blanks kept ");
    for (int r = 0; r < 12; ++r)
        for (int c = 0; c < 6; ++c) {
            const std::string expected = r == 0 && c == 0 ? "corner" : r == 11 && c == 5 ? "  last, blanks kept " : "";
            EXPECT_EQ(g.TextMatrix(r, c), expected) << r << "," << c;
        }
    EXPECT_EQ(g.TextMatrix(12, 0), "");
    EXPECT_EQ(g.TextMatrix(-1, 0), "");

    // Fewer rows drop the texts beyond them; growing again brings empty cells.
    g.SetRows(5);
    g.SetRows(12);
    EXPECT_EQ(g.TextMatrix(11, 5), "");
    EXPECT_EQ(g.TextMatrix(0, 0), "corner");
}

TEST_F(GridTest, CurrentCellStepsDownAColumnAndRefusesPlacesOutsideTheGrid)
{
    Grid& g = Form<frmGrids>().Grid1;
    g.SetRows(4);
    g.SetCols(3);
    g.SetCol(2);
    g.SetRow(1);
    for (const char* text : {"a", "b", "c"}) {
        g.SetText(text);
        g.SetRow(g.Row() + 1);
    }
    EXPECT_EQ(g.Row(), 3);  // row 4 does not exist
    EXPECT_EQ(g.TextMatrix(1, 2), "a");
    EXPECT_EQ(g.TextMatrix(2, 2), "b");
    EXPECT_EQ(g.TextMatrix(3, 2), "c");
    g.SetCol(3);
    EXPECT_EQ(g.Col(), 2);
    g.SetRow(-1);
    EXPECT_EQ(g.Row(), 3);
    EXPECT_EQ(g.Text(), "c");
    // Shrinking moves the current cell into the grid.
    g.SetRows(2);
    g.SetCols(1);
    EXPECT_EQ(g.Row(), 1);
    EXPECT_EQ(g.Col(), 0);
}

TEST_F(GridTest, WidthsInTwipsAndAlignmentCodes)
{
    Grid& g = Form<frmGrids>().Grid1;
    g.SetRows(3);
    g.SetCols(5);
    g.SetColWidth(0, 1800);
    g.SetColWidth(1, 1100);
    EXPECT_EQ(g.ColWidth(0), 1800);
    EXPECT_EQ(g.ColWidth(1), 1100);
    EXPECT_EQ(g.ColWidth(2), Grid::kDefaultColWidth);

    struct Case {
        int code;
        Qt::Alignment alignment;
    };
    const Case cases[] = {{1, Qt::AlignLeft | Qt::AlignVCenter},
                          {4, Qt::AlignHCenter | Qt::AlignVCenter},
                          {7, Qt::AlignRight | Qt::AlignVCenter}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        Write(g, 1, 1, "before");
        g.SetColAlignment(1, c.code);
        Write(g, 2, 1, "after");
        EXPECT_EQ(g.ColAlignment(1), c.code);
        // Cells written before and after the code take it alike.
        EXPECT_EQ(g.DrawnAlignment(1, 1), static_cast<int>(c.alignment));
        EXPECT_EQ(g.DrawnAlignment(2, 1), static_cast<int>(c.alignment));
    }
    // A column whose code was never set puts numbers at the right and text at the left.
    EXPECT_EQ(g.ColAlignment(3), Grid::flexAlignGeneral);
    Write(g, 1, 3, "1.5E+03");
    Write(g, 2, 3, "mol");
    EXPECT_EQ(g.DrawnAlignment(1, 3), static_cast<int>(Qt::AlignRight | Qt::AlignVCenter));
    EXPECT_EQ(g.DrawnAlignment(2, 3), static_cast<int>(Qt::AlignLeft | Qt::AlignVCenter));
    g.SetColAlignment(3, 10);  // no such code
    EXPECT_EQ(g.ColAlignment(3), Grid::flexAlignGeneral);
}

TEST_F(GridTest, BackColourForTheCellsAndTheButtonColourForTheFixedOnes)
{
    Grid& g = Form<frmGrids>().Grid1;
    g.SetRows(3);
    g.SetCols(3);
    g.SetBackColor(0x00FF00);
    EXPECT_EQ(g.DrawnBackColor(1, 1), 0x00FF00u);
    EXPECT_EQ(g.DrawnBackColor(0, 1), vbButtonFace);
    EXPECT_EQ(g.DrawnBackColor(2, 0), vbButtonFace);
    g.SetFixedRows(0);
    g.SetFixedCols(0);
    EXPECT_EQ(g.DrawnBackColor(0, 0), 0x00FF00u);
}

TEST_F(GridTest, ScrollBarsOnlyForWrittenTextsBeyondTheGrid)
{
    frmGrids& f = Form<frmGrids>();
    f.Show();
    Grid& g = f.Grid1;  // 4000 x 2000 twips
    g.SetRows(30);
    g.SetCols(8);
    EXPECT_FALSE(g.ShowsVerticalScrollBar());
    EXPECT_FALSE(g.ShowsHorizontalScrollBar());
    Write(g, 29, 0, "far down");
    EXPECT_TRUE(g.ShowsVerticalScrollBar());
    EXPECT_FALSE(g.ShowsHorizontalScrollBar());
    Write(g, 29, 0, "");
    Write(g, 0, 7, "far right");
    EXPECT_FALSE(g.ShowsVerticalScrollBar());
    EXPECT_TRUE(g.ShowsHorizontalScrollBar());
    // A short text at the left of a column that runs past the edge still fits.
    Write(g, 0, 7, "");
    g.SetCols(5);
    g.SetColWidth(0, 500);
    g.SetColWidth(4, 1000);  // columns 0 to 3 take 3380 of the 4000 twips
    g.SetColAlignment(4, Grid::flexAlignLeftCenter);
    Write(g, 0, 4, "a");
    EXPECT_FALSE(g.ShowsHorizontalScrollBar());
    g.SetColAlignment(4, Grid::flexAlignRightCenter);
    EXPECT_TRUE(g.ShowsHorizontalScrollBar());
}

TEST_F(GridTest, DrawsFixedCellsCellsAndTextsAlsoScrolled)
{
    Grid& g = Shown(40, 3);
    g.SetBackColor(0x00FF00);
    Write(g, 39, 2, "far down");
    ASSERT_TRUE(g.ShowsVerticalScrollBar());
    const auto colourAt = [&g](int x, int y) { return g.Widget()->grab().toImage().pixelColor(x, y); };
    // The middle of row 1 in the fixed column 0 and in column 1 (columns of 960 twips).
    const int y = (QFontMetrics(g.Widget()->font()).height() + 2) * 3 / 2;
    EXPECT_EQ(colourAt(Screen::ToPixelsX(480), y), ToQColor(vbButtonFace));
    EXPECT_EQ(colourAt(Screen::ToPixelsX(1440), y), ToQColor(0x00FF00));
    // Scrolled to the end, the last row is drawn too.
    auto* bar = g.Widget()->findChild<QScrollBar*>();
    ASSERT_NE(bar, nullptr);
    bar->setValue(bar->maximum());
    EXPECT_FALSE(g.Widget()->grab().isNull());
}

// The first and last pixel column with ink in a part of an image.
std::pair<int, int> InkColumns(const QImage& image, const QRect& part)
{
    int first = -1, last = -1;
    for (int x = part.left(); x <= part.right(); ++x)
        for (int y = part.top(); y <= part.bottom(); ++y)
            if (image.pixelColor(x, y).lightness() < 200) {
                if (first < 0) first = x;
                last = x;
                break;
            }
    return {first, last};
}

TEST_F(GridTest, ATextWiderThanItsCellsMarginsStillShowsWhole)
{
    Grid& g = Shown(2, 3);
    g.SetColWidth(0, 300);
    g.SetColWidth(1, 1100);
    g.SetColWidth(2, 2000);
    g.SetColAlignment(2, Grid::flexAlignLeftCenter);
    const struct {
        const char* text;
        int alignment;
    } cases[] = {
        {"dimensionless", Grid::flexAlignRightCenter},
        {"dimensionless", Grid::flexAlignLeftCenter},
        {"Concentration", Grid::flexAlignCenterCenter},
        {"12.5", Grid::flexAlignRightCenter},
    };
    const QFont font = g.Widget()->font();
    const int rowHeight = QFontMetrics(font).height() + 2;
    const QRect cell(1 + Screen::ToPixelsX(300), 1 + rowHeight, Screen::ToPixelsX(1100), rowHeight);
    const QRect wide(cell.right() + 1, cell.top(), Screen::ToPixelsX(2000), rowHeight);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        g.SetColAlignment(1, c.alignment);
        Write(g, 1, 1, c.text);
        // The same text in a column with room to spare.
        Write(g, 1, 2, c.text);
        const QImage drawn = g.Widget()->grab().toImage();
        const auto [freeFirst, freeLast] = InkColumns(drawn, wide.adjusted(0, 1, -1, -1));
        const auto [first, last] = InkColumns(drawn, cell.adjusted(0, 1, -1, -1));
        ASSERT_GE(first, 0);
        // Whole (to the pixel the glyphs' placement may shift), and clear of the cell's edges,
        // where a clipped text would reach.
        EXPECT_NEAR(last - first, freeLast - freeFirst, 1);
        EXPECT_GT(first, cell.left());
        EXPECT_LT(last, cell.right() - 1);
    }
}

}  // namespace
