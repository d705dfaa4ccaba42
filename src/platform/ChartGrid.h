// The data grid of the chart control, as plain data: rows are the data points of every series,
// columns the series, both numbered from 1, each with its label and every point with its value.
#pragma once

#include <string>
#include <vector>

class ChartGrid {
public:
    ChartGrid(int rows = 1, int columns = 1);

    int RowCount() const { return rows_; }
    int ColumnCount() const { return columns_; }
    // A new shape keeps the labels and values that lie inside both; new rows and columns are
    // labelled "R<n>" and "C<n>" and hold 0. Fewer than one row or column is one.
    void Resize(int rows, int columns);

    // Labels and values out of range read as empty and 0, and are not written.
    std::string RowLabel(int row) const;
    void SetRowLabel(int row, const std::string& label);
    std::string ColumnLabel(int column) const;
    void SetColumnLabel(int column, const std::string& label);
    double Value(int row, int column) const;
    void SetValue(int row, int column, double value);

    bool HasRow(int row) const { return row >= 1 && row <= rows_; }
    bool HasColumn(int column) const { return column >= 1 && column <= columns_; }

private:
    int rows_ = 0, columns_ = 0;
    std::vector<std::string> rowLabels_, columnLabels_;
    std::vector<double> values_;  // row by row
};
