#pragma once

#include "geometrie/profil.h"
#include "track/commun.h"

#include <QAbstractListModel>

#include <memory>
#include <optional>
#include <vector>

// The entries of the starting point chooser: the track's points in file order, each with where
// it lies along the file as read once its geometry is known, only what is ridden counted ("664
// — km 25,5", "Col du Lautaret — km 25,5"), then the file's named waypoints, each standing for the
// point of the track nearest to it ("Gare SNCF — point 664, à 40 m"). The points' texts are made
// when shown rather than stored, so that a million points cost no memory here.
class TModeleLibelles : public QAbstractListModel {
    Q_OBJECT

public:
    using QAbstractListModel::QAbstractListModel;

    [[nodiscard]] int rowCount(const QModelIndex& parent = {}) const override;
    [[nodiscard]] QVariant data(const QModelIndex& index, int role) const override;
    // Takes the points of a track just read and the waypoints of its file; the points must
    // live until the next call. Each waypoint's nearest point is found here, once.
    void recharge(const TListePoints* points, const std::vector<TWaypoint>& waypoints = {});
    // The file as read measured along what is ridden, once its geometry is built: the points'
    // entries then say their kilometre. A start's own ride would make them change at each
    // start chosen, and a kilometre typed would move the start under the next key.
    void fixeSerie(std::shared_ptr<const TSerieProfil> serie);

    // The point that the entry `ligne` stands for: a point's own, or a waypoint's nearest; -1
    // for none.
    [[nodiscard]] int pointDeLEntree(int ligne) const;
    // The entry that a text typed in the chooser picks, -1 for none: the first point whose label
    // it is, else the first entry whose text it is, else the point at the distance along the
    // file as read that it gives ("km 25,5", "25,5 km", see litKm), else the first waypoint whose
    // name it is.
    [[nodiscard]] int entreeDuTexte(const QString& texte) const;
    // The entries whose text can be the widest, for the list to open wide enough for each
    // without measuring a million: every waypoint's, the point's whose label the file writes
    // the longest, and the last point's (the largest number and kilometre).
    [[nodiscard]] std::vector<int> entreesLesPlusLongues() const;

private:
    // A named waypoint as the chooser offers it.
    struct TEntreeWaypoint {
        std::string nom;
        std::size_t point = 0; // the nearest point
        double distance = 0;   // to it, in metres
    };

    [[nodiscard]] int nombrePoints() const;
    [[nodiscard]] std::string textePoint(std::size_t index) const;
    [[nodiscard]] static std::string texteWaypoint(const TEntreeWaypoint& waypoint);

    const TListePoints* points_ = nullptr;
    std::shared_ptr<const TSerieProfil> serie_;
    std::vector<TEntreeWaypoint> waypoints_;
};
