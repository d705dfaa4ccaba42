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
// the current cell, which always exists while the grid has a cell at all.
#pragma once

#include "platform/Controls.h"

#include <string>
#include <vector>

class QTableWidget;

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
    int FixedRows() const { return fixedRows_; }
    void SetFixedRows(int rows);
    int FixedCols() const { return fixedCols_; }
    void SetFixedCols(int cols);

    // In twips.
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

protected:
    void ApplyColours() override;
    void Relayout() override;

private:
    void AlignColumn(int col);
    void PaintCells();
    void FitScrollBars();
    bool Fixed(int row, int col) const { return row < fixedRows_ || col < fixedCols_; }

    QTableWidget* table_;
    std::vector<int> widths_;      // twips, one a column
    std::vector<int> alignments_;  // codes, one a column
    int fixedRows_ = 1;
    int fixedCols_ = 1;
    int row_ = 0;
    int col_ = 0;
};
