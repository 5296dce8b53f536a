#include "rewrite/sortie.h"

#include <exception>

namespace {

// Lines as they are, `remplacement.ancien` replaced where it stands in them.
void ecritAvecRemplacement(TLignes& sortie, std::string_view lignes, TRemplacement remplacement,
                           bool finies) {
    const char* const ancien = remplacement.ancien.data();
    if (ancien == nullptr || ancien < lignes.data() || ancien >= lignes.data() + lignes.size()) {
        if (finies) {
            sortie.ecritLignesFinies(lignes);
        } else {
            sortie.ecritLigne(lignes);
        }
        return;
    }
    const auto avant = static_cast<std::size_t>(ancien - lignes.data());
    const std::string_view apres = lignes.substr(avant + remplacement.ancien.size());
    if (finies) {
        sortie.ecritLignesFinies(lignes.substr(0, avant));
        sortie.ecritLignesFinies(remplacement.nouveau);
        sortie.ecritLignesFinies(apres);
    } else {
        sortie.ecritLigne({lignes.substr(0, avant), remplacement.nouveau, apres});
    }
}

} // namespace

void ecritPoint(TLignes& sortie, const TPoint& point, std::string_view balise,
                TLignesTime lignesTime, TRemplacement remplacement) {
    sortie.ecritLigne({"<", balise, " lat=\"", point.lat(), "\" lon=\"", point.lon(), "\">"});
    const TListeFragments lignes = point.lignes();
    if (lignesTime == TLignesTime::toutes) {
        if (const std::optional<std::string_view> morceau = lignes.enUnMorceau()) {
            ecritAvecRemplacement(sortie, *morceau, remplacement, true);
            sortie.ecritLigne({"</", balise, ">"});
            return;
        }
    }
    // A time element written over several lines goes whole: from the line that opens it to the
    // line that closes it.
    bool dansTime = false;
    for (const std::string_view ligne : lignes) {
        if (lignesTime == TLignesTime::sansTime) {
            if (dansTime) {
                dansTime = !contient(ligne, "</time>");
                continue;
            }
            if (const std::size_t ouvre = ligne.find("<time>"); ouvre != std::string_view::npos) {
                dansTime = ligne.find("</time>", ouvre) == std::string_view::npos;
                continue;
            }
        }
        ecritAvecRemplacement(sortie, ligne, remplacement, false);
    }
    sortie.ecritLigne({"</", balise, ">"});
}

void ecritLignes(TLignes& sortie, const TListeFragments& lignes) {
    if (const std::optional<std::string_view> morceau = lignes.enUnMorceau()) {
        sortie.ecritLignesFinies(*morceau);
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
