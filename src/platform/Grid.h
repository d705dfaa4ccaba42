// Our grid: a display-only table of text cells, filled through its current cell.
//
// A cell is written by selecting it (SetRow, SetCol) and setting its Text. Rows and columns are
// numbered from 0; setting Rows or Cols gives exactly that many, and every cell not written is
// empty. The first FixedRows rows and FixedCols columns are the header cells (one each unless
// set otherwise): they are drawn in the button colour, the other cells on BackColor.
//
//     Grid Grid1{Frame1, 240, 240, 6900, 2295};
//     Grid1.SetRows(12);
//     Grid1.SetCols(6);
//     Grid1.SetColWidth(0, 2000);                 // twips
//     Grid1.SetColAlignment(1, Grid::flexAlignLeftCenter);
//     Grid1.SetRow(2);
//     Grid1.SetCol(0);
//     Grid1.SetText("Air");
//
// Row and Col indices outside the grid are refused (the current cell stays); Text then writes
// the current cell, which always exists while the grid has a cell at all. Scroll bars show only
// while a written text reaches beyond the grid.
//
// The grid draws its cells itself: a window opens with its tables filled in about the time a
// plain window takes, which an item view with its model, headers and scroll area cannot do.
#pragma once

#include "platform/Controls.h"

#include <string>

class GridWidget;

class Grid : public Control {
public:
    // Alignment codes: horizontal (left, centre, right) times three plus vertical (top,
    // centre, bottom); General puts numbers at the right and other text at the left.
    enum AlignmentCode : int {
        flexAlignLeftTop = 0,
        flexAlignLeftCenter = 1,
        flexAlignLeftBottom = 2,
        flexAlignCenterTop = 3,
        flexAlignCenterCenter = 4,
        flexAlignCenterBottom = 5,
        flexAlignRightTop = 6,
        flexAlignRightCenter = 7,
        flexAlignRightBottom = 8,
        flexAlignGeneral = 9,
    };
    // Width of a column that was never set.
    static constexpr int kDefaultColWidth = 960;

    Grid(Container& parent, int left, int top, int width, int height);

    int Rows() const;
    void SetRows(int rows);
    int Cols() const;
    void SetCols(int cols);
    int FixedRows() const;
    void SetFixedRows(int rows);
    int FixedCols() const;
    void SetFixedCols(int cols);

    // In twips, as set.
    int ColWidth(int col) const;
    void SetColWidth(int col, int twips);
    int ColAlignment(int col) const;
    void SetColAlignment(int col, int code);

    // The current cell.
    int Row() const { return row_; }
    void SetRow(int row);
    int Col() const { return col_; }
    void SetCol(int col);
    std::string Text() const { return TextMatrix(row_, col_); }
    void SetText(const std::string& text);

    // Any cell, without moving the current one; "" outside the grid.
    std::string TextMatrix(int row, int col) const;

    // How a cell is drawn (for tests): its Qt alignment flags and its background.
    int DrawnAlignment(int row, int col) const;
    OleColor DrawnBackColor(int row, int col) const;
    // Whether the grid shows its horizontal and vertical scroll bar now.
    bool ShowsHorizontalScrollBar() const;
    bool ShowsVerticalScrollBar() const;

protected:
    void ApplyColours() override;
    void Relayout() override;

private:
    GridWidget* grid_;
    int row_ = 0;
    int col_ = 0;
};
