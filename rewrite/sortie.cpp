/*
 * Writes points and plain lines through TLignes, and wraps the making of a whole output file in
 * one call that ends in a message. A point's inner bytes go out as one run when they lie together
 * and no time is to be dropped, otherwise line by line; both ways pass through the same
 * replacement step. genereFichier holds the file while a callback fills it.
 */
#include "rewrite/sortie.h"

#include <exception>

namespace {

// Bytes as they are, `remplacement.ancien` replaced where it stands in them.
void ecritAvecRemplacement(TLignes& sortie, std::string_view octets, TRemplacement remplacement) {
    const char* const ancien = remplacement.ancien.data();
    // The value is found by its address, not its text, so an equal text elsewhere is left alone. A
    // default replacement has a null view, and a value of another line lies outside these bytes:
    // both leave them unchanged.
    if (ancien == nullptr || ancien < octets.data() || ancien >= octets.data() + octets.size()) {
        sortie.ecritOctets(octets);
        return;
    }
    // With "<ele>12</ele>" and `ancien` on the "12", avant is 5: "<ele>" goes out, then the new
    // value, then the rest from 7.
    const auto avant = static_cast<std::size_t>(ancien - octets.data());
    sortie.ecritOctets(octets.substr(0, avant));
    sortie.ecritOctets(remplacement.nouveau);
    sortie.ecritOctets(octets.substr(avant + remplacement.ancien.size()));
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
    // line that closes it.
    bool dansTime = false;
    for (const std::string_view ligne : lignes) {
        if (lignesTime == TLignesTime::sansTime) {
            if (dansTime) {
                dansTime = !contient(ligne, "</time>");
                continue;
            }
            if (const std::size_t ouvre = ligne.find("<time>"); ouvre != std::string_view::npos) {
                // When the closing tag follows on the same line, only this line is dropped.
                dansTime = ligne.find("</time>", ouvre) == std::string_view::npos;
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
        // Reached only when the callback returns: an exception from it skips this call.
        fichier.valide();
    } catch (const std::exception&) {
        return messageEchecCreation(nom, causeEchecEcriture());
    }
    return messageSucces(nom);
}
