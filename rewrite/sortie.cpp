#include "rewrite/sortie.h"

#include "track/fragments.h"

#include <exception>

namespace {

// Bytes as they are, `remplacement.ancien` replaced where it stands in them.
void ecritAvecRemplacement(TLignes& sortie, std::string_view octets, TRemplacement remplacement) {
    const char* const ancien = remplacement.ancien.data();
    if (ancien == nullptr || ancien < octets.data() || ancien >= octets.data() + octets.size()) {
        sortie.ecritOctets(octets);
        return;
    }
    const auto avant = static_cast<std::size_t>(ancien - octets.data());
    sortie.ecritOctets(octets.substr(0, avant));
    sortie.ecritOctets(remplacement.nouveau);
    sortie.ecritOctets(octets.substr(avant + remplacement.ancien.size()));
}

// The prefix of the point's element name with its colon ("ns2:" for "ns2:trkpt"), or empty.
std::string_view prefixeDe(std::string_view balise) {
    const std::size_t deuxPoints = balise.find(':');
    return deuxPoints == std::string_view::npos ? std::string_view()
                                                : balise.substr(0, deuxPoints + 1);
}

// Where the start tag of one of the point's time elements (`fin` false), or an end tag (`fin`
// true), begins in `ligne` from `depuis`, outside its comments and CDATA sections; npos when
// none. The name is "time" alone or behind the point's own prefix: files that prefix every
// element (`<ns2:trkpt>`) prefix its time too.
std::size_t baliseTime(std::string_view ligne, std::string_view prefixe, bool fin,
                       std::size_t depuis = 0) {
    const std::string_view ouvre = fin ? "</" : "<";
    const auto precede = [&](std::size_t nom, std::string_view avant) {
        return nom >= avant.size() + ouvre.size() &&
               ligne.substr(nom - avant.size() - ouvre.size(), ouvre.size()) == ouvre &&
               ligne.substr(nom - avant.size(), avant.size()) == avant;
    };
    for (std::size_t p = depuis;;) {
        const std::size_t nom = chercheHorsSections(ligne, "time>", p);
        if (nom == std::string_view::npos) {
            return nom;
        }
        if (precede(nom, {})) {
            return nom - ouvre.size();
        }
        if (!prefixe.empty() && precede(nom, prefixe)) {
            return nom - prefixe.size() - ouvre.size();
        }
        p = nom + 1;
    }
}

} // namespace

void ecritPoint(TLignes& sortie, const TPoint& point, std::string_view balise,
                TLignesTime lignesTime, TRemplacement remplacement) {
    sortie.ecritLigne({"<", balise, " lat=\"", point.lat(), "\" lon=\"", point.lon(), "\">"});
    const TListeFragments lignes = point.lignes();
    if (lignesTime == TLignesTime::toutes) {
        if (const std::optional<std::string_view> morceau = lignes.enUnMorceau()) {
            ecritAvecRemplacement(sortie, *morceau, remplacement);
            sortie.ecritLigne({"</", balise, ">"});
            return;
        }
    }
    // A time element written over several lines goes whole: from the line that opens it to the
    // line that closes it. A "<time>" in a comment or a CDATA section is text, and its line stays.
    const std::string_view prefixe = prefixeDe(balise);
    bool dansTime = false;
    for (const std::string_view ligne : lignes) {
        if (lignesTime == TLignesTime::sansTime) {
            if (dansTime) {
                dansTime = baliseTime(ligne, prefixe, true) == std::string_view::npos;
                continue;
            }
            if (const std::size_t ouvre = baliseTime(ligne, prefixe, false);
                ouvre != std::string_view::npos) {
                dansTime = baliseTime(ligne, prefixe, true, ouvre) == std::string_view::npos;
                continue;
            }
        }
        ecritAvecRemplacement(sortie, ligne, remplacement);
        sortie.ecritOctets(finDeLigne);
    }
    sortie.ecritLigne({"</", balise, ">"});
}

void ecritLignes(TLignes& sortie, const TListeFragments& lignes) {
    if (const std::optional<std::string_view> morceau = lignes.enUnMorceau()) {
        sortie.ecritOctets(*morceau);
        return;
    }
    for (const std::string_view ligne : lignes) {
        sortie.ecritLigne(ligne);
    }
}

TMessage genereFichier(const std::string& nom, std::uint32_t droits,
                       const std::function<void(TFichierSortie&)>& contenu) {
    try {
        TFichierSortie fichier(nom, static_cast<mode_t>(droits));
        contenu(fichier);
        fichier.valide();
    } catch (const std::exception&) {
        return messageEchecCreation(nom, causeEchecEcriture());
    }
    return messageSucces(nom);
}
