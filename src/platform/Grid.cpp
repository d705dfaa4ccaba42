#include "platform/Grid.h"

#include "platform/QtText.h"
#include "platform/Screen.h"

#include <QFontMetrics>
#include <QHeaderView>
#include <QTableWidget>

#include <algorithm>

namespace {

Qt::Alignment ToQtAlignment(int code, const QString& text)
{
    if (code == Grid::flexAlignGeneral) {
        bool number = false;
        text.trimmed().toDouble(&number);
        return Qt::AlignVCenter | (number ? Qt::AlignRight : Qt::AlignLeft);
    }
    static const Qt::Alignment horizontal[] = {Qt::AlignLeft, Qt::AlignHCenter, Qt::AlignRight};
    static const Qt::Alignment vertical[] = {Qt::AlignTop, Qt::AlignVCenter, Qt::AlignBottom};
    return horizontal[code / 3] | vertical[code % 3];
}

}  // namespace

Grid::Grid(Container& parent, int left, int top, int width, int height)
    : Control(parent, new QTableWidget, left, top, width, height, vbWindowBackground, vbWindowText),
      table_(static_cast<QTableWidget*>(Widget()))
{
    table_->horizontalHeader()->hide();
    table_->verticalHeader()->hide();
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table_->setSelectionMode(QAbstractItemView::NoSelection);
    // Display only: the keyboard stays with the window's buttons (Enter is OK).
    table_->setFocusPolicy(Qt::NoFocus);
    table_->setWordWrap(false);
    table_->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    table_->horizontalHeader()->setMinimumSectionSize(0);
    table_->verticalHeader()->setMinimumSectionSize(0);
    SetRows(2);
    SetCols(2);
    Relayout();
    ApplyColours();
}

int Grid::Rows() const { return table_->rowCount(); }
int Grid::Cols() const { return table_->columnCount(); }

void Grid::SetRows(int rows)
{
    const int old = Rows();
    table_->setRowCount(std::max(rows, 0));
    for (int r = old; r < Rows(); ++r)
        for (int c = 0; c < Cols(); ++c) table_->setItem(r, c, new QTableWidgetItem);
    row_ = std::clamp(row_, 0, std::max(Rows() - 1, 0));
    PaintCells();
    FitScrollBars();
}

void Grid::SetCols(int cols)
{
    const int old = Cols();
    table_->setColumnCount(std::max(cols, 0));
    widths_.resize(static_cast<size_t>(Cols()), kDefaultColWidth);
    alignments_.resize(static_cast<size_t>(Cols()), flexAlignGeneral);
    for (int c = old; c < Cols(); ++c) {
        table_->setColumnWidth(c, Screen::ToPixelsX(kDefaultColWidth));
        for (int r = 0; r < Rows(); ++r) table_->setItem(r, c, new QTableWidgetItem);
    }
    col_ = std::clamp(col_, 0, std::max(Cols() - 1, 0));
    PaintCells();
    FitScrollBars();
}

void Grid::SetFixedRows(int rows)
{
    fixedRows_ = std::max(rows, 0);
    PaintCells();
}

void Grid::SetFixedCols(int cols)
{
    fixedCols_ = std::max(cols, 0);
    PaintCells();
}

int Grid::ColWidth(int col) const
{
    if (col < 0 || col >= Cols()) return 0;
    return widths_[static_cast<size_t>(col)];
}

void Grid::SetColWidth(int col, int twips)
{
    if (col < 0 || col >= Cols()) return;
    // Kept as set: twips to pixels and back would not always give the same figure.
    widths_[static_cast<size_t>(col)] = std::max(twips, 0);
    table_->setColumnWidth(col, Screen::ToPixelsX(widths_[static_cast<size_t>(col)]));
    FitScrollBars();
}

int Grid::ColAlignment(int col) const
{
    if (col < 0 || col >= Cols()) return flexAlignGeneral;
    return alignments_[static_cast<size_t>(col)];
}

void Grid::SetColAlignment(int col, int code)
{
    if (col < 0 || col >= Cols() || code < flexAlignLeftTop || code > flexAlignGeneral) return;
    alignments_[static_cast<size_t>(col)] = code;
    AlignColumn(col);
    FitScrollBars();
}

void Grid::AlignColumn(int col)
{
    const int code = ColAlignment(col);
    for (int r = 0; r < Rows(); ++r) {
        QTableWidgetItem* cell = table_->item(r, col);
        if (cell) cell->setTextAlignment(ToQtAlignment(code, cell->text()));
    }
}

void Grid::SetRow(int row)
{
    if (row >= 0 && row < Rows()) row_ = row;
}

void Grid::SetCol(int col)
{
    if (col >= 0 && col < Cols()) col_ = col;
}

void Grid::SetText(const std::string& text)
{
    QTableWidgetItem* cell = table_->item(row_, col_);
    if (!cell) return;
    const QString shown = ToQString(text);
    cell->setText(shown);
    cell->setTextAlignment(ToQtAlignment(ColAlignment(col_), shown));
    FitScrollBars();
}

std::string Grid::TextMatrix(int row, int col) const
{
    const QTableWidgetItem* cell = table_->item(row, col);
    return cell ? ToStdString(cell->text()) : std::string();
}

void Grid::ApplyColours()
{
    QPalette p = table_->palette();
    p.setColor(QPalette::Base, ToQColor(BackColor()));
    p.setColor(QPalette::Text, ToQColor(ForeColor()));
    table_->setPalette(p);
    PaintCells();
}

void Grid::PaintCells()
{
    const QBrush fixed(ToQColor(vbButtonFace));
    const QBrush cells(ToQColor(BackColor()));
    for (int r = 0; r < Rows(); ++r)
        for (int c = 0; c < Cols(); ++c)
            if (QTableWidgetItem* cell = table_->item(r, c)) cell->setBackground(Fixed(r, c) ? fixed : cells);
}

void Grid::Relayout()
{
    // One line of the grid's font with a little room above and below.
    table_->verticalHeader()->setDefaultSectionSize(QFontMetrics(table_->font()).height() + 2);
    FitScrollBars();
}

void Grid::FitScrollBars()
{
    // Scroll bars only when a written text reaches beyond the grid: empty rows and columns at the
    // end need none, and a text may run into the grid's own border.
    const QFontMetrics metrics(table_->font());
    int right = 0, bottom = 0;
    int x = 0;
    for (int c = 0; c < Cols(); ++c) {
        const int width = table_->columnWidth(c);
        int y = 0;
        for (int r = 0; r < Rows(); ++r) {
            y += table_->rowHeight(r);
            const QTableWidgetItem* cell = table_->item(r, c);
            if (!cell || cell->text().isEmpty()) continue;
            const int text = metrics.horizontalAdvance(cell->text()) + 8;  // with the cell's margins
            const int align = cell->textAlignment();
            const int reach = align & Qt::AlignLeft      ? std::min(width, text)
                              : align & Qt::AlignHCenter ? std::min(width, (width + text) / 2)
                                                         : width;
            right = std::max(right, x + reach);
            bottom = std::max(bottom, y);
        }
        x += width;
    }
    const auto policy = [](bool needed) { return needed ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff; };
    table_->setHorizontalScrollBarPolicy(policy(right > table_->width()));
    table_->setVerticalScrollBarPolicy(policy(bottom > table_->height()));
}
