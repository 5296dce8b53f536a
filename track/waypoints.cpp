#include "track/waypoints.h"

#include "track/balises.h"
#include "track/nombre.h"
#include "track/texte_xml.h"

#include <optional>

namespace {

constexpr std::size_t rien = std::string_view::npos;

// The name of a tag, from `debut` (just past its "<" or "</") to a blank, a line end, "/" or
// ">".
std::string_view nomDeBalise(std::string_view texte, std::size_t debut) {
    std::size_t fin = debut;
    while (!finDeNom(texte, fin)) {
        ++fin;
    }
    return texte.substr(debut, fin - debut);
}

// Whether a tag's name is `local`, with a namespace prefix or not.
bool deNomLocal(std::string_view nom, std::string_view local) {
    return nom.ends_with(local) &&
           (nom.size() == local.size() || nom[nom.size() - local.size() - 1] == ':');
}

// A waypoint's record: just past its end tag, and the content of its first name child as
// written (a view without data when it has none).
struct TEnregistrement {
    std::size_t fin = 0;
    std::string_view nom = {};
};

// Walks the record of the waypoint whose opening tag, named `balise`, ends at `depuis`, tag by
// tag up to its end tag, no further than `fin`; none when it does not end there. Waypoints hold
// no waypoint: the first end tag of its name ends it, whatever else is left open.
std::optional<TEnregistrement> enregistrement(std::string_view texte, TMarcheBalises& balises,
                                              std::size_t depuis, std::size_t fin,
                                              std::string_view balise) {
    TEnregistrement resultat;
    std::size_t profondeur = 0; // the elements open within the record
    bool nomVu = false;
    std::size_t debutNom = rien; // the content of the name child, while it is open
    balises.place(depuis);
    for (TBalise b = balises.suivanteAvant(fin); b.debut != rien; b = balises.suivanteAvant(fin)) {
        if (b.genre == TGenreBalise::passee) {
            continue;
        }
        const std::size_t q = b.debut;
        const std::size_t finTag = finOuvrante(texte, q);
        balises.place(finTag);
        if (b.genre == TGenreBalise::fermante) {
            if (nomDeBalise(texte, q + 2) == balise) {
                resultat.fin = finTag;
                return resultat;
            }
            profondeur -= profondeur > 0 ? 1 : 0;
            if (debutNom != rien && profondeur == 0) {
                resultat.nom = texte.substr(debutNom, q - debutNom);
                debutNom = rien;
            }
            continue;
        }
        const bool vide = baliseVide(texte, finTag);
        if (profondeur == 0 && !nomVu && deNomLocal(nomDeBalise(texte, q + 1), "name")) {
            nomVu = true;
            if (vide) {
                resultat.nom = texte.substr(finTag, 0);
            } else {
                debutNom = finTag;
            }
        }
        profondeur += vide ? 0 : 1;
    }
    return std::nullopt;
}

} // namespace

std::vector<TWaypoint> lisWaypoints(std::string_view texte,
                                    std::span<const TIntervalle> intervalles) {
    std::vector<TWaypoint> waypoints;
    TMarcheBalises balises(texte);
    for (const TIntervalle& intervalle : intervalles) {
        balises.place(intervalle.debut);
        for (TBalise b = balises.suivanteAvant(intervalle.fin); b.debut != rien;
             b = balises.suivanteAvant(intervalle.fin)) {
            const std::string_view nom =
                b.genre == TGenreBalise::ouvrante ? nomDeBalise(texte, b.debut + 1) : "";
            if (!deNomLocal(nom, "wpt")) {
                continue;
            }
            const TOuvrantePoint ouvrante = litOuvrante(texte, b.debut);
            const std::optional<TEnregistrement> lu =
                baliseVide(texte, ouvrante.fin)
                    ? TEnregistrement{.fin = ouvrante.fin}
                    : enregistrement(texte, balises, ouvrante.fin, intervalle.fin, nom);
            // No end tag of its name follows in the stretch: the text is broken from there, and
            // the rest of the stretch is given up rather than walked again for each waypoint
            // after it.
            if (!lu) {
                break;
            }
            balises.place(lu->fin);
            const std::optional<double> lat = litNombre(ouvrante.lat, 90);
            const std::optional<double> lon = litNombre(ouvrante.lon, 180);
            if (lat && lon) {
                waypoints.push_back(
                    {.lat = *lat,
                     .lon = *lon,
                     .nom = lu->nom.data() == nullptr ? std::string() : decodeTexte(lu->nom),
                     .debut = static_cast<std::uint32_t>(b.debut),
                     .fin = static_cast<std::uint32_t>(lu->fin)});
            }
        }
    }
    return waypoints;
}
