#include "indications/lectures.h"

#include "track/caracteres.h"
#include "track/nombre.h"

#include <array>

namespace {

constexpr std::string_view ouvreBloc = "$turn-instruction-start$";
constexpr std::string_view fermeBloc = "$turn-instruction-end$";
constexpr std::string_view ouvreEntree = "$turn$";

// The columns of an entry, in their order: "cmd; idx; lon; lat; d2next; geometry".
constexpr std::array<TGenreChamp, 6> colonnes = {TGenreChamp::code,      TGenreChamp::index,
                                                 TGenreChamp::longitude, TGenreChamp::latitude,
                                                 TGenreChamp::distance,  TGenreChamp::carrefour};

// What leaves with the entry at [debut, fin): its whole line, line end included, when only
// blanks stand beside it there; the entry alone otherwise.
TEtendue ligneDe(std::string_view texte, std::size_t debut, std::size_t fin) {
    std::size_t avant = debut;
    while (avant > 0 && blanc(texte[avant - 1])) {
        --avant;
    }
    std::size_t apres = fin;
    while (apres < texte.size() && blanc(texte[apres])) {
        ++apres;
    }
    const bool seuleAvant = avant > 0 && (texte[avant - 1] == '\n' || texte[avant - 1] == '\r');
    const bool seuleApres = apres < texte.size() && (texte[apres] == '\n' || texte[apres] == '\r');
    if (!seuleAvant || !seuleApres) {
        return {debut, fin};
    }
    apres += texte.substr(apres).starts_with("\r\n") ? 2 : 1;
    return {avant, apres};
}

// The entry whose fields run from `debut` to the "$" at `fin`; none when it has fewer columns.
std::optional<TIndication> entree(std::string_view texte, std::size_t debut, std::size_t fin) {
    TIndication indication{.element = {debut - ouvreEntree.size(), fin + 1},
                           .retrait = ligneDe(texte, debut - ouvreEntree.size(), fin + 1)};
    std::size_t champ = debut;
    for (std::size_t c = 0; c < colonnes.size(); ++c) {
        const std::size_t separateur =
            c + 1 < colonnes.size() ? texte.substr(0, fin).find(';', champ) : fin;
        if (separateur == std::string_view::npos) {
            return std::nullopt;
        }
        // The junction's description is written as it comes, not in a column.
        indication.champs.push_back(
            {colonnes[c], {champ, separateur}, colonnes[c] != TGenreChamp::carrefour});
        champ = separateur + 1;
    }
    const auto valeur = [&](std::size_t c) {
        const TEtendue e = indication.champs[c].valeur;
        return sansBlancsXml(texte.substr(e.debut, e.fin - e.debut));
    };
    indication.direction = directionDuCode(valeur(0)).value_or(TDirection{TVirage::autre});
    indication.index = litEntierNaturel(valeur(1));
    const std::optional<double> lon = litNombre(valeur(2), 180);
    const std::optional<double> lat = litNombre(valeur(3), 90);
    if (lat && lon) {
        indication.position = TLatLon{*lat, *lon};
    }
    return indication;
}

} // namespace

void litCommentaires(std::string_view texte, const TContenuLu& contenu,
                     std::vector<TListeIndications>& listes) {
    for (const TEtendue& commentaire : contenu.commentaires) {
        const std::string_view corps = texte.substr(0, commentaire.fin).substr(commentaire.debut);
        const std::size_t ouvert = corps.find(ouvreBloc);
        if (ouvert == std::string_view::npos) {
            continue;
        }
        const std::size_t ferme = std::min(corps.find(fermeBloc, ouvert), corps.size());
        TListeIndications liste{.forme = TForme::commentaire, .conteneur = commentaire};
        for (std::size_t p = corps.find(ouvreEntree, ouvert); p < ferme;
             p = corps.find(ouvreEntree, p + 1)) {
            const std::size_t debut = p + ouvreEntree.size();
            const std::size_t fin = corps.find('$', debut);
            if (fin >= ferme) {
                break;
            }
            if (std::optional<TIndication> lue =
                    entree(texte, commentaire.debut + debut, commentaire.debut + fin)) {
                liste.indications.push_back(*std::move(lue));
            }
            p = fin;
        }
        listes.push_back(std::move(liste));
    }
}
