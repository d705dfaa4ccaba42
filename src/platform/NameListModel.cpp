/*
 * Rows are indices in rows_ into the text block texts_, so several rows can share one text.
 * Replacing a row's text only appends a new entry and repoints the row. SetNames replaces both at
 * once, and removeRows drops indices only. match compares the kept UTF-8 bytes for exact,
 * case-sensitive searches and hands every other search to the base class.
 */
#include "platform/NameListModel.h"

#include "platform/QtText.h"

#include <QByteArrayView>

#include <numeric>

void NameListModel::SetNames(NameList names, std::vector<uint32_t> order)
{
    beginResetModel();
    texts_ = std::move(names);
    // An empty order means the identity: three names give rows 0, 1 and 2.
    if (order.empty()) {
        order.resize(texts_.size());
        std::iota(order.begin(), order.end(), 0u);
    }
    rows_ = std::move(order);
    // A name that is not UTF-8 is kept as the box shows it, so that a search finds what it shows.
    const size_t stored = texts_.size();
    for (uint32_t& row : rows_) {
        if (row >= stored) continue;
        const std::string_view text = texts_[row];
        if (QByteArrayView(text.data(), static_cast<qsizetype>(text.size())).isValidUtf8()) continue;
        // The text is converted through QString, as data() would show it, and appended; the row is
        // repointed to the copy and the original bytes stay in the block unreferenced.
        texts_.push_back(ToStdString(ToQString(text)));
        row = static_cast<uint32_t>(texts_.size() - 1);
    }
    endResetModel();
}

bool NameListModel::IsRow(const QModelIndex& index) const
{
    return index.isValid() && !index.parent().isValid() && index.column() == 0 && index.row() >= 0 &&
           static_cast<size_t>(index.row()) < rows_.size();
}

int NameListModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

QVariant NameListModel::data(const QModelIndex& index, int role) const
{
    if (!IsRow(index) || (role != Qt::DisplayRole && role != Qt::EditRole)) return {};
    return ToQString(texts_[rows_[static_cast<size_t>(index.row())]]);
}

bool NameListModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (!IsRow(index) || (role != Qt::DisplayRole && role != Qt::EditRole)) return false;
    texts_.push_back(ToStdString(value.toString()));
    rows_[static_cast<size_t>(index.row())] = static_cast<uint32_t>(texts_.size() - 1);
    emit dataChanged(index, index, {Qt::DisplayRole, Qt::EditRole});
    return true;
}

Qt::ItemFlags NameListModel::flags(const QModelIndex& index) const
{
    if (!IsRow(index)) return Qt::NoItemFlags;
    return Qt::ItemIsSelectable | Qt::ItemIsEnabled | Qt::ItemNeverHasChildren;
}

bool NameListModel::insertRows(int row, int count, const QModelIndex& parent)
{
    if (parent.isValid() || count < 1 || row < 0 || static_cast<size_t>(row) > rows_.size()) return false;
    beginInsertRows(parent, row, row + count - 1);
    // All count new rows point at one appended empty text, so inserting 3 rows adds one text, not
    // three.
    texts_.push_back("");
    rows_.insert(rows_.begin() + row, static_cast<size_t>(count), static_cast<uint32_t>(texts_.size() - 1));
    endInsertRows();
    return true;
}

bool NameListModel::removeRows(int row, int count, const QModelIndex& parent)
{
    if (parent.isValid() || count < 1 || row < 0 || static_cast<size_t>(row) + static_cast<size_t>(count) > rows_.size())
        return false;
    beginRemoveRows(parent, row, row + count - 1);
    rows_.erase(rows_.begin() + row, rows_.begin() + row + count);
    // Once no row is left, the block is replaced by a fresh one, which drops the texts orphaned by
    // setData.
    if (rows_.empty()) texts_ = NameList();
    endRemoveRows();
    return true;
}

QModelIndexList NameListModel::match(const QModelIndex& start, int role, const QVariant& value, int hits,
                                     Qt::MatchFlags flags) const
{
    // Only Qt::MatchFixedString with Qt::MatchCaseSensitive, with or without Qt::MatchWrap, takes
    // the byte comparison; any other flag goes to the base class.
    const bool exact = (flags & ~Qt::MatchWrap) == (Qt::MatchFixedString | Qt::MatchCaseSensitive);
    if (!exact || (role != Qt::DisplayRole && role != Qt::EditRole) || start.parent().isValid() ||
        start.column() != 0 || start.row() < 0)
        return QAbstractListModel::match(start, role, value, hits, flags);
    const std::string wanted = ToStdString(value.toString());
    QModelIndexList found;
    const size_t n = rows_.size();
    const size_t from = static_cast<size_t>(start.row());
    // Without wrap, the search runs from start to the end; with wrap, it covers all n rows from
    // start round to just before it, e.g. n = 5 and start 3 check rows 3, 4, 0, 1, 2.
    const size_t span = (flags & Qt::MatchWrap) ? n : (from < n ? n - from : 0);
    for (size_t k = 0; k < span && (hits < 0 || found.size() < hits); ++k) {
        const size_t r = (from + k) % n;
        if (texts_[rows_[r]] == wanted) found.push_back(index(static_cast<int>(r)));
    }
    return found;
}
