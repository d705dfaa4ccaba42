/*
 * Gives the parameter and results views their shared look, their OK behaviour and their grid
 * writing. Every grid write selects a cell by setting the grid's current row and column, then sets
 * that cell's text. After any fill, the grid's selection is left on the last cell written.
 */
#include "output/OutputView_ui.h"

void MakeOutputViewLook(FormBase& view, Label& title, CommandButton& ok, CommandButton& help)
{
    view.SetShowInTaskbar(false);
    MakeTitleStrip(title);
    for (CommandButton* b : {&ok, &help}) b->SetFont(BoldFont(8.25));
    ok.SetDefault(true);
    view.SetTabOrder({&ok, &help});
}

void CloseOutputView(FormBase& view, CommandButton& next)
{
    Unload(view);
    // The view is unloaded first; the focus then goes to the main window's next output button.
    next.SetFocus();
}

void ShapeGrid(Grid& grid, const GridShape& shape)
{
    grid.SetRows(shape.rows);
    grid.SetCols(shape.cols);
    // Only the first widths.size() columns get a width; any later column keeps its own.
    for (size_t c = 0; c < shape.widths.size(); ++c) grid.SetColWidth(static_cast<int>(c), shape.widths[c]);
    for (const auto& [col, code] : shape.alignments) grid.SetColAlignment(col, code);
}

void SetCell(Grid& grid, int row, int col, const std::string& text)
{
    grid.SetRow(row);
    grid.SetCol(col);
    grid.SetText(text);
}

void FillDown(Grid& grid, int col, int firstRow, const std::vector<std::string>& texts)
{
    grid.SetCol(col);
    grid.SetRow(firstRow);
    for (size_t i = 0; i < texts.size(); ++i) {
        // Each later text goes one row below the grid's current row. With firstRow 2 and three
        // texts, they land in rows 2, 3 and 4 of column col.
        if (i > 0) grid.SetRow(grid.Row() + 1);
        grid.SetText(texts[i]);
    }
}

void FillRows(Grid& grid, const std::vector<std::vector<std::string>>& rows)
{
    for (size_t r = 0; r < rows.size(); ++r)
        for (size_t c = 0; c < rows[r].size(); ++c) SetCell(grid, static_cast<int>(r), static_cast<int>(c), rows[r][c]);
}
