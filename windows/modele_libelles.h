#pragma once

#include "track/commun.h"

#include <QAbstractListModel>

// The labels of a track's points, in file order, for the starting point chooser. They are made
// when shown rather than stored, so that a million points cost no memory here.
class TModeleLibelles : public QAbstractListModel {
    Q_OBJECT

public:
    using QAbstractListModel::QAbstractListModel;

    [[nodiscard]] int rowCount(const QModelIndex& parent = {}) const override;
    [[nodiscard]] QVariant data(const QModelIndex& index, int role) const override;
    // Takes the points of a track just read; they must live until the next call.
    void recharge(const TListePoints* points);

private:
    const TListePoints* points_ = nullptr;
};
