/*
 * A grid control that holds text cells and draws them itself on a GridWidget. The widget keeps the
 * cells row by row, each column's width in twips and alignment code, and the fixed row and column
 * counts. Grid's setters change that data and call Changed, which only marks the layout stale and
 * asks for a repaint. Fit then decides the scroll bars lazily, on show, resize, paint or a
 * ShowsBar query. Grid keeps a current row and column (row_, col_), which SetText writes through;
 * TextMatrix and the Drawn queries read any cell and report what drawing does with it.
 */
#include "platform/Grid.h"

#include "platform/QtText.h"
#include "platform/Screen.h"

#include <QFontMetrics>
#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStyle>
#include <QWidget>

#include <algorithm>
#include <vector>

// The cells, their columns' widths and alignments, and the drawing. Scroll bars come only when
// a written text needs them; whether they do is worked out when the grid is shown, resized or
// drawn after a change, so that filling a grid measures nothing.
class GridWidget : public QWidget {
public:
    // The grid itself never takes the keyboard focus.
    GridWidget() { setFocusPolicy(Qt::NoFocus); }

    int rows = 0, cols = 0;
    int fixedRows = 1, fixedCols = 1;
    // Cell (r, c) sits at index r * cols + c, so the vector always holds rows * cols strings.
    std::vector<QString> cells;    // row by row
    std::vector<int> widths;       // twips, one a column
    // For a code other than flexAlignGeneral, code / 3 picks the horizontal placement and code % 3
    // the vertical one (see AlignmentOf).
    std::vector<int> alignments;   // codes, one a column
    QColor back, fore;

    QString& Cell(int r, int c) { return cells[static_cast<size_t>(r * cols + c)]; }
    const QString& Cell(int r, int c) const { return cells[static_cast<size_t>(r * cols + c)]; }
    bool Inside(int r, int c) const { return r >= 0 && r < rows && c >= 0 && c < cols; }
    bool Fixed(int r, int c) const { return r < fixedRows || c < fixedCols; }

    // Builds a new vector laid out with the new column count and copies only the overlapping
    // cells. For example, going from 2x2 to 3x1 keeps (0,0) and (1,0) at indexes 0 and 1 and drops
    // column 1. New cells start empty, and new columns get the default width and general
    // alignment.
    void Resize(int newRows, int newCols)
    {
        std::vector<QString> kept(static_cast<size_t>(newRows * newCols));
        for (int r = 0; r < std::min(rows, newRows); ++r)
            for (int c = 0; c < std::min(cols, newCols); ++c) kept[static_cast<size_t>(r * newCols + c)] = Cell(r, c);
        cells = std::move(kept);
        rows = newRows;
        cols = newCols;
        widths.resize(static_cast<size_t>(cols), Grid::kDefaultColWidth);
        alignments.resize(static_cast<size_t>(cols), Grid::flexAlignGeneral);
        Changed();
    }

    // General alignment depends on the content: text that parses as a number once trimmed goes
    // right ("  12.5") and anything else goes left ("abc", or an empty cell), always centred
    // vertically. Code 4 gives horizontal[1] | vertical[1], that is centred both ways.
    Qt::Alignment AlignmentOf(int r, int c) const
    {
        const int code = alignments[static_cast<size_t>(c)];
        if (code == Grid::flexAlignGeneral) {
            bool number = false;
            Cell(r, c).trimmed().toDouble(&number);
            return Qt::AlignVCenter | (number ? Qt::AlignRight : Qt::AlignLeft);
        }
        static const Qt::Alignment horizontal[] = {Qt::AlignLeft, Qt::AlignHCenter, Qt::AlignRight};
        static const Qt::Alignment vertical[] = {Qt::AlignTop, Qt::AlignVCenter, Qt::AlignBottom};
        return horizontal[code / 3] | vertical[code % 3];
    }

    int ColPixels(int c) const { return Screen::ToPixelsX(widths[static_cast<size_t>(c)]); }
    int RowPixels() const { return rowHeight_; }
    void FontChanged()
    {
        // One line of the grid's font with a little room above and below.
        rowHeight_ = QFontMetrics(font()).height() + 2;
        Changed();
    }

    // Clearing fitted_ makes the next Fit work out the scroll bars again, so a run of changes
    // costs one measurement.
    void Changed()
    {
        fitted_ = false;
        update();
    }

    // Fits first, so the answer matches the current contents even before anything has been
    // painted.
    bool ShowsBar(Qt::Orientation o)
    {
        Fit();
        const QScrollBar* bar = o == Qt::Horizontal ? hbar_ : vbar_;
        return bar && !bar->isHidden();
    }

protected:
    // A new size changes the room available, so the bars must be worked out again even if no cell
    // changed.
    void resizeEvent(QResizeEvent*) override
    {
        fitted_ = false;
        Fit();
    }
    void showEvent(QShowEvent*) override { Fit(); }

    // Rows start at the viewport top shifted up by the vertical scroll offset; rows wholly above
    // it are skipped, and each loop stops once past the viewport. Each cell draws only its own
    // right and bottom lines, and a column of zero width is skipped entirely.
    void paintEvent(QPaintEvent*) override
    {
        Fit();
        QPainter p(this);
        const QRect view = Viewport();
        p.fillRect(rect(), back);
        p.setClipRect(view);
        const QColor fixedColour = ToQColor(vbButtonFace);
        const QColor lines = palette().color(QPalette::Mid);
        p.setFont(font());
        int y = view.top() - yOffset_;
        for (int r = 0; r < rows && y < view.bottom(); ++r, y += rowHeight_) {
            if (y + rowHeight_ <= view.top()) continue;
            int x = view.left() - xOffset_;
            for (int c = 0; c < cols && x < view.right(); ++c) {
                const int w = ColPixels(c);
                const QRect cell(x, y, w, rowHeight_);
                x += w;
                if (w <= 0 || cell.right() < view.left()) continue;
                if (Fixed(r, c)) p.fillRect(cell, fixedColour);
                p.setPen(lines);
                p.drawLine(cell.topRight(), cell.bottomRight());
                p.drawLine(cell.bottomLeft(), cell.bottomRight());
                const QString& text = Cell(r, c);
                if (text.isEmpty()) continue;
                p.save();
                // The clip leaves out the cell's own grid lines and stays inside the viewport, so
                // text never paints over lines, scroll bars or the border.
                p.setClipRect(cell.adjusted(0, 0, -1, -1) & view);
                p.setPen(fore);
                p.drawText(TextRect(cell, text), static_cast<int>(TextAlignment(r, c, cell, text)) | Qt::TextSingleLine,
                           text);
                p.restore();
            }
        }
        // The frame is drawn unclipped in the 1-pixel border that Viewport leaves free.
        p.setClipping(false);
        p.setPen(palette().color(QPalette::Dark));
        p.drawRect(rect().adjusted(0, 0, -1, -1));
    }

private:
    int rowHeight_ = 16;
    bool fitted_ = false;
    int xOffset_ = 0, yOffset_ = 0;
    QScrollBar* hbar_ = nullptr;
    QScrollBar* vbar_ = nullptr;

    // The fonts drawn here run a little wider than those the tables were laid out with: a text
    // that does not fit between the cell's margins takes them for itself, and one wider than
    // the whole cell shows its start.
    int TextWidth(const QString& text) const { return QFontMetrics(font()).horizontalAdvance(text); }
    static constexpr int kMargin = 3;
    // With a 60-pixel cell, a 50-pixel text fits within the margins (50 <= 54) and gets 3 pixels
    // each side. A 57-pixel text gets room 59 and margin 1, so a 57-wide rect. A 70-pixel text
    // gets margin 0 and the whole 59 pixels.
    QRect TextRect(const QRect& cell, const QString& text) const
    {
        const int width = TextWidth(text);
        if (width <= cell.width() - 2 * kMargin) return cell.adjusted(kMargin, 0, -kMargin, 0);
        const int room = cell.width() - 1;  // left of the grid line
        const int margin = std::max(0, (room - width) / 2);
        return QRect(cell.left() + margin, cell.top(), room - 2 * margin, cell.height());
    }
    // A text wider than the room left of the grid line is forced to the left, keeping its vertical
    // part, so that its start stays visible.
    Qt::Alignment TextAlignment(int r, int c, const QRect& cell, const QString& text) const
    {
        const Qt::Alignment a = AlignmentOf(r, c);
        if (TextWidth(text) <= cell.width() - 1) return a;
        return (a & ~Qt::AlignHorizontal_Mask) | Qt::AlignLeft;
    }

    // The area inside the 1-pixel border, less any visible scroll bar.
    QRect Viewport() const
    {
        QRect r = rect().adjusted(1, 1, -1, -1);
        if (vbar_ && !vbar_->isHidden()) r.setRight(r.right() - vbar_->width());
        if (hbar_ && !hbar_->isHidden()) r.setBottom(r.bottom() - hbar_->height());
        return r;
    }

    // How far right the written texts reach, measuring only those of columns that end beyond
    // `room` (a text may run into the grid's border); and how far down.
    int RightReach(int room) const
    {
        const QFontMetrics metrics(font());
        int right = 0, x = 0;
        for (int c = 0; c < cols; ++c) {
            const int w = ColPixels(c);
            for (int r = 0; r < rows; ++r) {
                const QString& text = Cell(r, c);
                if (text.isEmpty()) continue;
                int reach = x + w;
                if (reach > room) {
                    const int needed = metrics.horizontalAdvance(text) + 8;  // with the cell's margins
                    const Qt::Alignment a = AlignmentOf(r, c);
                    if (a & Qt::AlignLeft) reach = x + std::min(w, needed);
                    else if (a & Qt::AlignHCenter) reach = x + std::min(w, (w + needed) / 2);
                }
                right = std::max(right, reach);
            }
            x += w;
        }
        return right;
    }
    // One past the last row that holds any text, in pixels; trailing empty rows do not count, and
    // an empty grid gives 0.
    int BottomReach() const
    {
        for (int r = rows - 1; r >= 0; --r)
            for (int c = 0; c < cols; ++c)
                if (!Cell(r, c).isEmpty()) return (r + 1) * rowHeight_;
        return 0;
    }

    // The bar is made once, on first need; from then on its value is written into the given
    // offset, and the grid repaints.
    QScrollBar* Bar(QScrollBar*& bar, Qt::Orientation o, int* offset)
    {
        if (!bar) {
            bar = new QScrollBar(o, this);
            bar->setFocusPolicy(Qt::NoFocus);
            QObject::connect(bar, &QScrollBar::valueChanged, this, [this, offset](int v) {
                *offset = v;
                update();
            });
        }
        return bar;
    }

    // The vertical need is decided first from the height, since a vertical bar narrows the room
    // the texts are measured in. If only a horizontal bar is needed, its height may then demand a
    // vertical bar too, and the reach is measured again in the narrower room. For example, bottom
    // 100 with height 95 means a vertical bar is needed.
    void Fit()
    {
        if (fitted_) return;
        fitted_ = true;
        const int extent = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
        const int bottom = BottomReach();
        int roomW = width(), roomH = height();
        bool needV = bottom > roomH;
        if (needV) roomW -= extent;
        int right = RightReach(roomW);
        bool needH = right > roomW;
        if (needH && !needV) {
            roomH -= extent;
            needV = bottom > roomH;
            if (needV) {
                roomW -= extent;
                right = RightReach(roomW);
            }
        }
        const QRect inner = rect().adjusted(1, 1, -1, -1);
        const int viewW = inner.width() - (needV ? extent : 0);
        const int viewH = inner.height() - (needH ? extent : 0);
        // A bar once made is kept even when no longer needed; it is hidden and reset to 0, which
        // also resets the scroll offset through valueChanged.
        if (needH || hbar_) {
            QScrollBar* bar = Bar(hbar_, Qt::Horizontal, &xOffset_);
            bar->setGeometry(inner.left(), inner.bottom() + 1 - extent, viewW, extent);
            // The range is the overflow beyond the view: right 500 with viewW 300 gives 0..200.
            bar->setRange(0, std::max(0, right - viewW));
            bar->setPageStep(std::max(1, viewW));
            bar->setVisible(needH);
            if (!needH) bar->setValue(0);
        }
        if (needV || vbar_) {
            QScrollBar* bar = Bar(vbar_, Qt::Vertical, &yOffset_);
            bar->setGeometry(inner.right() + 1 - extent, inner.top(), extent, viewH);
            bar->setRange(0, std::max(0, bottom - viewH));
            // One arrow click scrolls one row.
            bar->setSingleStep(rowHeight_);
            bar->setPageStep(std::max(1, viewH));
            bar->setVisible(needV);
            if (!needV) bar->setValue(0);
        }
    }
};

// The grid starts with 2x2 cells and one fixed row and one fixed column. Relayout measures the row
// height from the font, and ApplyColours copies the colours; both use grid_, so they come after it
// is set.
Grid::Grid(Container& parent, int left, int top, int width, int height)
    : Control(parent, new GridWidget, left, top, width, height, vbWindowBackground, vbWindowText),
      grid_(static_cast<GridWidget*>(Widget()))
{
    grid_->Resize(2, 2);
    Relayout();
    ApplyColours();
}

int Grid::Rows() const { return grid_->rows; }
int Grid::Cols() const { return grid_->cols; }
int Grid::FixedRows() const { return grid_->fixedRows; }
int Grid::FixedCols() const { return grid_->fixedCols; }

void Grid::SetRows(int rows)
{
    // Negative counts become 0. The current row is clamped into the new range, and to 0 when there
    // are no rows: for example, row_ 5 after SetRows(3) becomes 2.
    grid_->Resize(std::max(rows, 0), Cols());
    row_ = std::clamp(row_, 0, std::max(Rows() - 1, 0));
}

void Grid::SetCols(int cols)
{
    grid_->Resize(Rows(), std::max(cols, 0));
    col_ = std::clamp(col_, 0, std::max(Cols() - 1, 0));
}

void Grid::SetFixedRows(int rows)
{
    // The count is not limited by Rows, so a value at or above it paints every row as fixed.
    grid_->fixedRows = std::max(rows, 0);
    grid_->Changed();
}

void Grid::SetFixedCols(int cols)
{
    grid_->fixedCols = std::max(cols, 0);
    grid_->Changed();
}

int Grid::ColWidth(int col) const
{
    return col >= 0 && col < Cols() ? grid_->widths[static_cast<size_t>(col)] : 0;
}

// An out-of-range column is ignored. A negative width becomes 0, and a column of width 0 is not
// drawn.
void Grid::SetColWidth(int col, int twips)
{
    if (col < 0 || col >= Cols()) return;
    grid_->widths[static_cast<size_t>(col)] = std::max(twips, 0);
    grid_->Changed();
}

int Grid::ColAlignment(int col) const
{
    return col >= 0 && col < Cols() ? grid_->alignments[static_cast<size_t>(col)] : flexAlignGeneral;
}

void Grid::SetColAlignment(int col, int code)
{
    // Out-of-range columns and codes outside flexAlignLeftTop..flexAlignGeneral are ignored,
    // keeping the old value.
    if (col < 0 || col >= Cols() || code < flexAlignLeftTop || code > flexAlignGeneral) return;
    grid_->alignments[static_cast<size_t>(col)] = code;
    grid_->Changed();
}

// An out-of-range row is ignored, and the current row stays as it was.
void Grid::SetRow(int row)
{
    if (row >= 0 && row < Rows()) row_ = row;
}

void Grid::SetCol(int col)
{
    if (col >= 0 && col < Cols()) col_ = col;
}

// Writes the cell at the current row and column; it does nothing when that position lies outside
// the grid, as in a grid with no rows.
void Grid::SetText(const std::string& text)
{
    if (!grid_->Inside(row_, col_)) return;
    grid_->Cell(row_, col_) = ToQString(text);
    grid_->Changed();
}

// Out-of-range positions give an empty string.
std::string Grid::TextMatrix(int row, int col) const
{
    return grid_->Inside(row, col) ? ToStdString(grid_->Cell(row, col)) : std::string();
}

// Gives the Qt alignment flags that painting would use, as a number, or 0 out of range.
int Grid::DrawnAlignment(int row, int col) const
{
    return grid_->Inside(row, col) ? static_cast<int>(grid_->AlignmentOf(row, col)) : 0;
}

OleColor Grid::DrawnBackColor(int row, int col) const
{
    // Fixed cells report the button-face colour, and all others, including out-of-range positions,
    // report the control's BackColor.
    return grid_->Inside(row, col) && grid_->Fixed(row, col) ? vbButtonFace : BackColor();
}

bool Grid::ShowsHorizontalScrollBar() const { return grid_->ShowsBar(Qt::Horizontal); }
bool Grid::ShowsVerticalScrollBar() const { return grid_->ShowsBar(Qt::Vertical); }

// The widget paints from its own copies of the colours, so this must run after they change.
void Grid::ApplyColours()
{
    grid_->back = ToQColor(BackColor());
    grid_->fore = ToQColor(ForeColor());
    grid_->Changed();
}

// Measuring the font again sets the row height and refits.
void Grid::Relayout() { grid_->FontChanged(); }
