/*
 * Draws a Qt bar chart from a grid of numbers that has row and column labels and a current cell
 * (row_, column_). SetRow and SetColumn move the current cell. The label and data setters write to
 * that cell and then call Redraw, which rebuilds the whole chart. Each column becomes a bar set
 * and each row a category. Fonts, axis-title visibility and the legend setting are stored as well
 * as applied, because Redraw replaces the axes each time.
 */
#include "platform/ChartControl.h"

#include "core/NumberRules.h"
#include "platform/QtText.h"

#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QLegend>
#include <QValueAxis>

#include <algorithm>
#include <cmath>

// The chart is given to the view with setChart. Redraw runs last so that valueAxis_ exists before
// any of the axis setters use it.
ChartControl::ChartControl(QWidget* parent) : QChartView(parent)
{
    auto* chart = new QChart;
    chart->setAnimationOptions(QChart::NoAnimation);
    chart->setBackgroundBrush(Qt::white);
    chart->setBackgroundRoundness(0);
    chart->setMargins(QMargins(4, 4, 4, 4));
    chart->legend()->setAlignment(Qt::AlignRight);
    chart->legend()->setFont(ToQFont(Font{}));
    // Clipped to the legend, its entries after the first are lost when the chart is printed.
    chart->legend()->setFlag(QGraphicsItem::ItemClipsChildrenToShape, false);
    setChart(chart);
    setRenderHint(QPainter::Antialiasing);
    setFrameShape(QFrame::NoFrame);
    Redraw();
}

void ChartControl::SetRowCount(int rows)
{
    // Resizing keeps the current row in range. For example, row_ 5 with the grid cut to 3 rows
    // becomes 3.
    grid_.Resize(rows, grid_.ColumnCount());
    row_ = std::min(row_, grid_.RowCount());
    Redraw();
}

void ChartControl::SetColumnCount(int columns)
{
    grid_.Resize(grid_.RowCount(), columns);
    column_ = std::min(column_, grid_.ColumnCount());
    Redraw();
}

void ChartControl::SetRow(int row)
{
    // A row outside the grid is ignored and the previous row stays current. Nothing is redrawn,
    // because only the selection changes.
    if (grid_.HasRow(row)) row_ = row;
}

void ChartControl::SetColumn(int column)
{
    if (grid_.HasColumn(column)) column_ = column;
}

void ChartControl::SetRowLabel(const std::string& label)
{
    grid_.SetRowLabel(row_, label);
    Redraw();
}

void ChartControl::SetColumnLabel(const std::string& label)
{
    grid_.SetColumnLabel(column_, label);
    Redraw();
}

// Returns the current cell's value as text, formatted by PlainNumD.
std::string ChartControl::Data() const { return PlainNumD(grid_.Value(row_, column_)); }

void ChartControl::SetData(const std::string& text)
{
    // The text is converted with Val before it is stored, and the chart is rebuilt to show the new
    // value.
    grid_.SetValue(row_, column_, Val(text));
    Redraw();
}

void ChartControl::SetTitleText(const std::string& title)
{
    // Redraw never touches the title, so it is applied here directly with no rebuild.
    title_ = title;
    chart()->setTitle(ToQString(title));
}

void ChartControl::SetShowLegend(bool show)
{
    showLegend_ = show;
    chart()->legend()->setVisible(show);
}

void ChartControl::SetTitleFont(const Font& font)
{
    titleFont_ = font;
    chart()->setTitleFont(ToQFont(font));
}

void ChartControl::SetValueAxisTitleFont(const Font& font)
{
    axisTitleFont_ = font;
    // valueAxis_ is replaced on each Redraw. The stored font is what carries the setting onto the
    // next axis.
    valueAxis_->setTitleFont(ToQFont(font));
}

void ChartControl::SetValueAxisTitleVisible(bool visible)
{
    axisTitleVisible_ = visible;
    valueAxis_->setTitleVisible(visible);
}

void ChartControl::Redraw()
{
    QChart* c = chart();
    c->removeAllSeries();
    // removeAxis detaches an axis without freeing it, so each one is deleted here.
    for (QAbstractAxis* axis : c->axes()) {
        c->removeAxis(axis);
        delete axis;
    }

    bars_ = new QBarSeries;
    // Because low and high start at 0, the range always includes zero. Values from 2 to 5 give 0
    // to 5, and values of -3 and 4 give -3 to 4. Non-finite values are still added as bars but are
    // left out of the range.
    double low = 0, high = 0;
    for (int col = 1; col <= grid_.ColumnCount(); ++col) {
        auto* set = new QBarSet(ToQString(grid_.ColumnLabel(col)));
        for (int row = 1; row <= grid_.RowCount(); ++row) {
            const double v = grid_.Value(row, col);
            *set << v;
            if (std::isfinite(v)) {
                low = std::min(low, v);
                high = std::max(high, v);
            }
        }
        bars_->append(set);
    }
    c->addSeries(bars_);

    categoryAxis_ = new QBarCategoryAxis;
    for (int row = 1; row <= grid_.RowCount(); ++row) {
        // The axis refuses a category twice; a repeated label stays unnamed below its bars.
        QString label = ToQString(grid_.RowLabel(row));
        while (categoryAxis_->categories().contains(label)) label += QChar(0x200B);
        categoryAxis_->append(label);
    }
    // The forms' own small type, and whole names: the axis would cut them short before they
    // reach the next one.
    categoryAxis_->setLabelsFont(ToQFont(Font{}));
    categoryAxis_->setTruncateLabels(false);
    c->addAxis(categoryAxis_, Qt::AlignBottom);
    bars_->attachAxis(categoryAxis_);

    valueAxis_ = new QValueAxis;
    // An empty grid or all-equal values would give a zero-width range. For example, all zeros
    // becomes 0 to 1.
    if (low == high) high = low + 1;
    valueAxis_->setRange(low, high);
    // Rounds both ends outward to round tick values.
    valueAxis_->applyNiceNumbers();
    // Four significant digits read well for percentages, kilograms and tiny concentrations alike.
    valueAxis_->setLabelFormat(QStringLiteral("%.4g"));
    valueAxis_->setLabelsFont(ToQFont(Font{}));
    valueAxis_->setTitleFont(ToQFont(axisTitleFont_));
    valueAxis_->setTitleVisible(axisTitleVisible_);
    c->addAxis(valueAxis_, Qt::AlignLeft);
    bars_->attachAxis(valueAxis_);

    // The legend is set again after the rebuild, from the stored setting.
    c->legend()->setVisible(showLegend_);
}
