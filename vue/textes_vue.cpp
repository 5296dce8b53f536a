#include "vue/textes_vue.h"

#include "langue_qt/texte_traduit.h"

#include "geometrie/boucle.h"
#include "geometrie/texte_distance.h"
#include "track/valeurs_point.h"

#include <cmath>
#include <optional>
#include <string>
#include <system_error>

namespace {

const QString separateur = QStringLiteral(" — ");

QString texte(const std::string& octets) {
    return QString::fromUtf8(octets).trimmed();
}

} // namespace

QString texteDistanceInsecable(double metres) {
    return QString::fromStdString(texteDistance(metres)).replace(QLatin1Char(' '), QChar(0x00A0));
}

TTexteBoucle texteBoucle(double ecart) {
    const QString distance = texteDistanceInsecable(ecart);
    if (!estBoucle(ecart)) {
        return {texteTraduit("Attention\u00A0: départ et arrivée à %1 — ce n'est pas une boucle")
                    .arg(distance),
                true};
    }
    return {texteTraduit("Boucle\u00A0: départ et arrivée à %1").arg(distance), false};
}

QString texteInfoPoint(const TPoint& point, std::size_t index, std::optional<double> distance) {
    const std::string numero = std::to_string(index + 1);
    const std::string nom = point.nom();
    QString info = nom == numero ? texteTraduit("Point %1").arg(QString::fromStdString(numero))
                                 : texte(nom) + separateur +
                                       texteTraduit("point %1").arg(QString::fromStdString(numero));
    info += separateur + (distance ? QString::fromStdString(texteDistance(*distance))
                                   : texteTraduit("hors du parcours écrit"));
    if (const std::optional<std::string> ecrite = texteAltitude(point)) {
        // In whole metres when it is a number: GPS elevations carry no centimetres.
        const std::optional<double> metres = altitude(point);
        info +=
            separateur + texteTraduit("altitude %1 m")
                             .arg(metres ? QString::number(std::lround(*metres)) : texte(*ecrite));
    }
    if (const std::optional<std::string> heure = texteHeure(point)) {
        info += separateur + texte(*heure);
    }
    return info;
}

QString texteEchecDessin(const std::exception_ptr& echec) {
    try {
        std::rethrow_exception(echec);
    } catch (const std::bad_alloc&) {
        return texteTraduit("Mémoire insuffisante pour dessiner cette trace");
    } catch (const std::system_error& erreur) {
        if (erreur.code() == std::errc::resource_unavailable_try_again ||
            erreur.code() == std::errc::not_enough_memory) {
            return texteTraduit("Mémoire insuffisante pour dessiner cette trace");
        }
    } catch (...) {
    }
    return texteTraduit("Impossible de dessiner cette trace");
}
