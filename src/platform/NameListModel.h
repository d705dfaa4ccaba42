// The rows of a combo box's list, kept as UTF-8 in one block of text: a list of 100,000 names
// costs a few megabytes and no allocation a name, where a list of strings costs one each, and
// opening a dialog on a long table spends most of its time on fresh memory.
#pragma once

#include "core/RecordSet.h"

#include <QAbstractListModel>

#include <cstdint>
#include <vector>

class NameListModel : public QAbstractListModel {
public:
    explicit NameListModel(QObject* parent) : QAbstractListModel(parent) {}

    // Replaces every row: row i shows names[order[i]], or names[i] with an empty order.
    void SetNames(NameList names, std::vector<uint32_t> order = {});

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    bool insertRows(int row, int count, const QModelIndex& parent = QModelIndex()) override;
    bool removeRows(int row, int count, const QModelIndex& parent = QModelIndex()) override;
    // A search for one whole text, case counting, compares the UTF-8 as it is kept.
    QModelIndexList match(const QModelIndex& start, int role, const QVariant& value, int hits = 1,
                          Qt::MatchFlags flags = Qt::MatchFlags(Qt::MatchStartsWith | Qt::MatchWrap)) const override;

private:
    bool IsRow(const QModelIndex& index) const;

    // The texts; a row's text replaced by setData stays in the block until the next SetNames
    // or until the list is emptied.
    NameList texts_;
    std::vector<uint32_t> rows_;  // the text of each row
};
