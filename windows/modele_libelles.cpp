#include "windows/modele_libelles.h"

#include "langue/traduction.h"

#include "geometrie/kilometres.h"
#include "geometrie/positions.h"
#include "geometrie/texte_distance.h"

namespace {

constexpr std::string_view separateur = " — ";

} // namespace

int TModeleLibelles::nombrePoints() const {
    return points_ == nullptr ? 0 : static_cast<int>(points_->points.size());
}

int TModeleLibelles::rowCount(const QModelIndex& parent) const {
    if (parent.isValid()) {
        return 0;
    }
    return nombrePoints() + static_cast<int>(waypoints_.size());
}

std::string TModeleLibelles::textePoint(std::size_t index) const {
    std::string texte = points_->points[index].nom();
    if (const std::optional<double> metres =
            serie_ != nullptr ? distanceLeLong(*serie_, index) : std::nullopt) {
        texte += separateur;
        texte += texteKm(*metres);
    }
    return texte;
}

std::string TModeleLibelles::texteWaypoint(const TEntreeWaypoint& waypoint) {
    return waypoint.nom + std::string(separateur) +
           formate(traduit("point %s, à %s"),
                   {std::to_string(waypoint.point + 1), texteDistance(waypoint.distance)});
}

QVariant TModeleLibelles::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= rowCount() ||
        (role != Qt::DisplayRole && role != Qt::EditRole)) {
        return {};
    }
    const int ligne = index.row();
    return QString::fromStdString(
        ligne < nombrePoints()
            ? textePoint(static_cast<std::size_t>(ligne))
            : texteWaypoint(waypoints_[static_cast<std::size_t>(ligne - nombrePoints())]));
}

void TModeleLibelles::recharge(const TListePoints* points,
                               const std::vector<TWaypoint>& waypoints) {
    beginResetModel();
    points_ = points;
    serie_.reset();
    waypoints_.clear();
    if (points != nullptr) {
        std::vector<const TWaypoint*> nommes;
        std::vector<TLatLon> places;
        for (const TWaypoint& waypoint : waypoints) {
            if (!waypoint.nom.empty()) {
                nommes.push_back(&waypoint);
                places.push_back({waypoint.lat, waypoint.lon});
            }
        }
        const std::vector<std::optional<TPointProche>> proches =
            plusProchesParGrandCercle(points->points, places);
        for (std::size_t i = 0; i < proches.size(); ++i) {
            if (proches[i]) {
                waypoints_.push_back({nommes[i]->nom, proches[i]->index, proches[i]->distance});
            }
        }
    }
    endResetModel();
}

void TModeleLibelles::fixeSerie(std::shared_ptr<const TSerieProfil> serie) {
    serie_ = std::move(serie);
    if (nombrePoints() > 0) {
        emit dataChanged(index(0), index(nombrePoints() - 1));
    }
}

int TModeleLibelles::pointDeLEntree(int ligne) const {
    if (ligne < 0 || ligne >= rowCount()) {
        return -1;
    }
    return ligne < nombrePoints()
               ? ligne
               : static_cast<int>(
                     waypoints_[static_cast<std::size_t>(ligne - nombrePoints())].point);
}

int TModeleLibelles::entreeDuTexte(const QString& texte) const {
    if (points_ == nullptr) {
        return -1;
    }
    const std::string octets = texte.toStdString();
    // A point's entry text begins with its label: only those points are given their text.
    std::optional<int> entree;
    for (std::size_t i = 0; i < points_->points.size(); ++i) {
        const std::string nom = points_->points[i].nom();
        if (nom == octets) {
            return static_cast<int>(i);
        }
        if (!entree && octets.starts_with(nom) && textePoint(i) == octets) {
            entree = static_cast<int>(i);
        }
    }
    for (std::size_t w = 0; w < waypoints_.size() && !entree; ++w) {
        if (texteWaypoint(waypoints_[w]) == octets) {
            entree = nombrePoints() + static_cast<int>(w);
        }
    }
    if (entree) {
        return *entree;
    }
    if (const std::optional<double> metres = litKm(octets); metres && serie_ != nullptr) {
        if (const std::optional<std::size_t> point = pointALaDistance(*serie_, *metres)) {
            return static_cast<int>(*point);
        }
        return -1;
    }
    for (std::size_t w = 0; w < waypoints_.size(); ++w) {
        if (waypoints_[w].nom == octets) {
            return nombrePoints() + static_cast<int>(w);
        }
    }
    return -1;
}

std::vector<int> TModeleLibelles::entreesLesPlusLongues() const {
    const int nombre = nombrePoints();
    if (nombre == 0) {
        return {};
    }
    std::size_t plusLong = 0;
    std::size_t taille = 0;
    for (std::size_t i = 0; i < points_->points.size(); ++i) {
        if (const std::size_t t = points_->points[i].nomEcrit().size(); t > taille) {
            plusLong = i;
            taille = t;
        }
    }
    std::vector<int> entrees = {static_cast<int>(plusLong), nombre - 1};
    for (std::size_t w = 0; w < waypoints_.size(); ++w) {
        entrees.push_back(nombre + static_cast<int>(w));
    }
    return entrees;
}
