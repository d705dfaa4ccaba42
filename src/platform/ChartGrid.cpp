/*
 * Keeps a grid numbered from 1 in flat vectors: labels per row and column, and values row by row
 * at index (row - 1) * columns + column - 1. Every accessor checks HasRow and HasColumn first, so
 * reads out of range give "" or 0 and writes there are dropped. Resize rebuilds the value vector
 * and grows or trims the label lists.
 */
#include "platform/ChartGrid.h"

#include <algorithm>

ChartGrid::ChartGrid(int rows, int columns) { Resize(rows, columns); }

void ChartGrid::Resize(int rows, int columns)
{
    rows = std::max(1, rows);
    columns = std::max(1, columns);
    std::vector<double> values(static_cast<size_t>(rows * columns), 0.0);
    // Value(r, c) still indexes with the old columns_, because rows_ and columns_ change only at
    // the end. Example: going from 2x3 to 2x2, old (2,1) at index 3 moves to index 2.
    for (int r = 1; r <= std::min(rows, rows_); ++r)
        for (int c = 1; c <= std::min(columns, columns_); ++c)
            values[static_cast<size_t>((r - 1) * columns + c - 1)] = Value(r, c);
    values_ = std::move(values);
    // Only indexes past the current label count are labelled, so existing labels stay; growing
    // from 2 rows to 4 adds "R3" and "R4".
    for (int r = static_cast<int>(rowLabels_.size()) + 1; r <= rows; ++r) rowLabels_.push_back("R" + std::to_string(r));
    for (int c = static_cast<int>(columnLabels_.size()) + 1; c <= columns; ++c)
        columnLabels_.push_back("C" + std::to_string(c));
    // Shrinking drops the trailing labels, so a later grow names those rows afresh.
    rowLabels_.resize(static_cast<size_t>(rows));
    columnLabels_.resize(static_cast<size_t>(columns));
    rows_ = rows;
    columns_ = columns;
}

std::string ChartGrid::RowLabel(int row) const
{
    return HasRow(row) ? rowLabels_[static_cast<size_t>(row - 1)] : std::string();
}

void ChartGrid::SetRowLabel(int row, const std::string& label)
{
    if (HasRow(row)) rowLabels_[static_cast<size_t>(row - 1)] = label;
}

std::string ChartGrid::ColumnLabel(int column) const
{
    return HasColumn(column) ? columnLabels_[static_cast<size_t>(column - 1)] : std::string();
}

void ChartGrid::SetColumnLabel(int column, const std::string& label)
{
    if (HasColumn(column)) columnLabels_[static_cast<size_t>(column - 1)] = label;
}

double ChartGrid::Value(int row, int column) const
{
    return HasRow(row) && HasColumn(column) ? values_[static_cast<size_t>((row - 1) * columns_ + column - 1)] : 0.0;
}

void ChartGrid::SetValue(int row, int column, double value)
{
    if (HasRow(row) && HasColumn(column)) values_[static_cast<size_t>((row - 1) * columns_ + column - 1)] = value;
}
