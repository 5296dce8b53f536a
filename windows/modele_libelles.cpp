#include "windows/modele_libelles.h"

int TModeleLibelles::rowCount(const QModelIndex& parent) const {
    if (parent.isValid() || points_ == nullptr) {
        return 0;
    }
    return static_cast<int>(points_->points.size());
}

QVariant TModeleLibelles::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= rowCount() ||
        (role != Qt::DisplayRole && role != Qt::EditRole)) {
        return {};
    }
    return QString::fromStdString(points_->points[static_cast<std::size_t>(index.row())].nom());
}

void TModeleLibelles::recharge(const TListePoints* points) {
    beginResetModel();
    points_ = points;
    endResetModel();
}
