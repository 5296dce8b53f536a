#include "windows/modele_libelles.h"

#include "track/lecture.h"

int TModeleLibelles::rowCount(const QModelIndex& parent) const {
    if (parent.isValid() || !listePoints) {
        return 0;
    }
    return static_cast<int>(listePoints->points.size());
}

QVariant TModeleLibelles::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= rowCount() ||
        (role != Qt::DisplayRole && role != Qt::EditRole)) {
        return {};
    }
    return QString::fromStdString(listePoints->points[static_cast<std::size_t>(index.row())].nom());
}

void TModeleLibelles::recharge() {
    beginResetModel();
    endResetModel();
}
