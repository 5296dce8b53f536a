#include "rewrite/sortie.h"

#include <exception>

void ecritPoint(TLignes& sortie, const TPoint& point, std::string_view balise,
                TLignesTime lignesTime, TRemplacement remplacement) {
    sortie.ecritLigne({"<", balise, " lat=\"", point.lat(), "\" lon=\"", point.lon(), "\">"});
    // A time element written over several lines goes whole: from the line that opens it to the
    // line that closes it.
    bool dansTime = false;
    for (const std::string_view ligne : point.lignes()) {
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
        const char* const ancien = remplacement.ancien.data();
        if (ancien != nullptr && ancien >= ligne.data() && ancien < ligne.data() + ligne.size()) {
            const auto avant = static_cast<std::size_t>(ancien - ligne.data());
            sortie.ecritLigne({ligne.substr(0, avant), remplacement.nouveau,
                               ligne.substr(avant + remplacement.ancien.size())});
        } else {
            sortie.ecritLigne(ligne);
        }
    }
    sortie.ecritLigne({"</", balise, ">"});
}

void ecritLignes(TLignes& sortie, const TListeFragments& lignes) {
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
