// Our chart control over Qt Charts: a bar chart drawn from a data grid (ChartGrid) that the code
// fills through a current row and column, with a title, a legend and a value-axis title.
//
// Each column of the grid is one series, each row one data point of every series: a grid of one
// row and four columns draws four bars of their own colour, named in the legend by the column
// labels; a grid of four rows and one column draws one series whose bars stand over the row
// labels. Data points are given as text and read back as numbers (the lenient conversion: a text
// that is no number is 0).
#pragma once

#include "platform/ChartGrid.h"
#include "platform/Controls.h"

#include <QChartView>

#include <string>

class QBarSeries;
class QValueAxis;
class QBarCategoryAxis;

class ChartControl : public QChartView {
    Q_OBJECT
public:
    explicit ChartControl(QWidget* parent = nullptr);

    // The grid's shape, as the window designs it (one row and one column to begin with).
    void SetRowCount(int rows);
    void SetColumnCount(int columns);
    int RowCount() const { return grid_.RowCount(); }
    int ColumnCount() const { return grid_.ColumnCount(); }

    // The current row and column, from 1; a number outside the grid changes nothing.
    int Row() const { return row_; }
    void SetRow(int row);
    int Column() const { return column_; }
    void SetColumn(int column);

    // Labels of the current row and column.
    std::string RowLabel() const { return grid_.RowLabel(row_); }
    void SetRowLabel(const std::string& label);
    std::string ColumnLabel() const { return grid_.ColumnLabel(column_); }
    void SetColumnLabel(const std::string& label);

    // The data point at the current row and column.
    std::string Data() const;
    void SetData(const std::string& text);

    const std::string& TitleText() const { return title_; }
    void SetTitleText(const std::string& title);
    bool ShowLegend() const { return showLegend_; }
    void SetShowLegend(bool show);

    const Font& TitleFont() const { return titleFont_; }
    void SetTitleFont(const Font& font);
    // The value axis is the Y axis; its title has no text unless given one.
    const Font& ValueAxisTitleFont() const { return axisTitleFont_; }
    void SetValueAxisTitleFont(const Font& font);
    bool ValueAxisTitleVisible() const { return axisTitleVisible_; }
    void SetValueAxisTitleVisible(bool visible);

    // The data as plain data, for tests and for drawing.
    const ChartGrid& Grid() const { return grid_; }
    // What is drawn, for tests: the bar series and the value axis.
    QBarSeries* Bars() const { return bars_; }
    QValueAxis* ValueAxis() const { return valueAxis_; }
    QBarCategoryAxis* CategoryAxis() const { return categoryAxis_; }

private:
    // Draws the grid anew; a handful of points, so it is done at every change.
    void Redraw();

    ChartGrid grid_;
    int row_ = 1, column_ = 1;
    std::string title_;
    bool showLegend_ = true;
    Font titleFont_, axisTitleFont_;
    bool axisTitleVisible_ = false;
    QBarSeries* bars_ = nullptr;
    QValueAxis* valueAxis_ = nullptr;
    QBarCategoryAxis* categoryAxis_ = nullptr;
};
