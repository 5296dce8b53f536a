#include "vue/textes_vue.h"

#include "geometrie/texte_distance.h"
#include "track/texte_xml.h"

#include <cmath>
#include <optional>
#include <string>

namespace {

const QString separateur = QStringLiteral(" — ");

// The text of the first element `nom` that a line holds whole ("<ele>230</ele>").
std::optional<std::string> element(const TPoint& point, std::string_view ouvrant,
                                   std::string_view fermant) {
    for (const std::string_view ligne : point.lignes()) {
        const std::size_t debut = chercheHorsSections(ligne, ouvrant);
        if (debut == std::string_view::npos) {
            continue;
        }
        const std::size_t fin = chercheHorsSections(ligne, fermant, debut + ouvrant.size());
        if (fin != std::string_view::npos) {
            return decodeTexte(ligne.substr(debut + ouvrant.size(), fin - debut - ouvrant.size()));
        }
    }
    return std::nullopt;
}

QString texte(const std::string& octets) {
    return QString::fromUtf8(octets).trimmed();
}

} // namespace

TTexteBoucle texteBoucle(double ecart) {
    const QString distance = QString::fromStdString(texteDistance(ecart));
    if (ecart > ecartBoucleMax) {
        return {QStringLiteral("Attention : départ et arrivée à ") + distance +
                    QStringLiteral(" — ce n'est pas une boucle"),
                true};
    }
    return {QStringLiteral("Boucle : départ et arrivée à ") + distance, false};
}

QString texteInfoPoint(const TPoint& point, std::size_t index, const TGeometrie& geometrie) {
    const std::string numero = std::to_string(index + 1);
    const std::string nom = point.nom();
    QString info = nom == numero ? QStringLiteral("Point ") + QString::fromStdString(numero)
                                 : texte(nom) + separateur + QStringLiteral("point ") +
                                       QString::fromStdString(numero);
    if (geometrie.positionne(index)) {
        info += separateur +
                QString::fromStdString(texteDistance(geometrie.distanceDepuisDebut(index)));
    }
    if (const auto altitude = element(point, "<ele>", "</ele>")) {
        // In whole metres when it is a number: GPS elevations carry no centimetres.
        const std::optional<double> metres = litCoordonnee(*altitude, 1e7);
        info += separateur + QStringLiteral("altitude ") +
                (metres ? QString::number(std::lround(*metres)) : texte(*altitude)) +
                QStringLiteral(" m");
    }
    if (const auto heure = element(point, "<time>", "</time>")) {
        info += separateur + texte(*heure);
    }
    return info;
}
