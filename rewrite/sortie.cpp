#include "rewrite/sortie.h"

#include "rewrite/lignes_retouchees.h"
#include "track/balises.h"
#include "track/caracteres.h"
#include "track/fragments.h"

#include <algorithm>
#include <exception>

namespace {

// Bytes as they are, each of `remplacements` (TRemplacement or TRetouche, in the text's order)
// whose `ancien` stands in them written in its place.
template <class Remplacement>
void ecritAvecRemplacements(TLignes& sortie, std::string_view octets,
                            std::span<const Remplacement> remplacements) {
    const char* ecrits = octets.data();
    const char* const fin = octets.data() + octets.size();
    for (const Remplacement& remplacement : remplacements) {
        const char* const ancien = remplacement.ancien.data();
        if (ancien == nullptr || ancien < ecrits || ancien >= fin) {
            continue;
        }
        sortie.ecritOctets({ecrits, ancien});
        sortie.ecritOctets(remplacement.nouveau);
        ecrits = ancien + remplacement.ancien.size();
    }
    sortie.ecritOctets({ecrits, fin});
}

void ecritAvecRemplacement(TLignes& sortie, std::string_view octets, TRemplacement remplacement) {
    ecritAvecRemplacements(sortie, octets, std::span<const TRemplacement>(&remplacement, 1));
}

// The prefix of the point's element name with its colon ("ns2:" for "ns2:trkpt"), or empty.
std::string_view prefixeDe(std::string_view balise) {
    const std::size_t deuxPoints = balise.find(':');
    return deuxPoints == std::string_view::npos ? std::string_view()
                                                : balise.substr(0, deuxPoints + 1);
}

// Whether the tags of `ligne` that `balises` has still to give hold the start tag of one of the
// point's time elements (`fin` false), or an end tag, outside comments, CDATA sections and the
// like; the tags after it are given next. The name is "time" alone or behind the point's own
// prefix: files that prefix every element (`<ns2:trkpt>`) prefix its time too.
bool baliseTime(TMarcheBalises& balises, std::string_view ligne, std::string_view prefixe,
                bool fin) {
    constexpr std::string_view nom = "time>";
    const TGenreBalise genre = fin ? TGenreBalise::fermante : TGenreBalise::ouvrante;
    for (TBalise balise = balises.suivanteAvant(ligne.size());
         balise.debut != std::string_view::npos; balise = balises.suivanteAvant(ligne.size())) {
        if (balise.genre != genre) {
            continue;
        }
        std::string_view tag = ligne.substr(balise.debut + (fin ? 2 : 1));
        if (!prefixe.empty() && tag.starts_with(prefixe)) {
            tag.remove_prefix(prefixe.size());
        }
        if (tag.starts_with(nom)) {
            return true;
        }
    }
    return false;
}

// The pieces of one attribute of a rebuilt opening tag: ` lat="`, the value, `"`. A value read
// between single quotes may hold a double quote: it goes back between single quotes. An
// attribute the point lacks gives nothing.
struct TAttribut {
    std::string_view debut;
    std::string_view valeur;
    std::string_view fin;
};

TAttribut attribut(std::string_view debutEntreDoubles, std::string_view debutEntreSimples,
                   std::string_view valeur) {
    if (valeur.data() == nullptr) {
        return {};
    }
    return TPoint::tientGuillemet(valeur) ? TAttribut{debutEntreSimples, valeur, "'"}
                                          : TAttribut{debutEntreDoubles, valeur, "\""};
}

} // namespace

void ecritPoint(TLignes& sortie, const TPoint& point, std::string_view balise,
                TLignesTime lignesTime, TRemplacement remplacement) {
    const TAttribut lat = attribut(" lat=\"", " lat='", point.lat());
    const TAttribut lon = attribut(" lon=\"", " lon='", point.lon());
    if (lat.fin == "\"" && lon.fin == "\"") { // as nearly every point is written, in fewer pieces
        sortie.ecritLigne({"<", balise, " lat=\"", lat.valeur, "\" lon=\"", lon.valeur, "\">"});
    } else {
        sortie.ecritLigne(
            {"<", balise, lat.debut, lat.valeur, lat.fin, lon.debut, lon.valeur, lon.fin, ">"});
    }
    const TListeFragments lignes = point.lignes();
    if (lignesTime == TLignesTime::toutes) {
        if (const std::optional<std::string_view> morceau = lignes.enUnMorceau()) {
            ecritAvecRemplacement(sortie, *morceau, remplacement);
            sortie.ecritLigne({"</", balise, ">"});
            return;
        }
    }
    // A time element written over several lines goes whole: from the line that opens it to the
    // line that closes it. A "<time>" in a comment, a CDATA section or the like is text, and its
    // line stays.
    const std::string_view prefixe = prefixeDe(balise);
    const std::string_view texte = point.texte();
    bool dansTime = false;
    for (const std::string_view ligne : lignes) {
        if (lignesTime == TLignesTime::sansTime) {
            // One walk over the line's tags. A line is shorter than the blocks that the walk
            // marks at once: marked with the text after it, it costs whole-block compares
            // instead of a byte-by-byte tail.
            TMarcheBalises balises(
                texte.substr(static_cast<std::size_t>(ligne.data() - texte.data())));
            balises.place(0);
            if (dansTime || baliseTime(balises, ligne, prefixe, false)) {
                dansTime = !baliseTime(balises, ligne, prefixe, true);
                continue;
            }
        }
        ecritAvecRemplacement(sortie, ligne, remplacement);
        sortie.ecritOctets(finDeLigne);
    }
    sortie.ecritLigne({"</", balise, ">"});
}

void ecritLignes(TLignes& sortie, const TListeFragments& lignes,
                 std::span<const TRetouche> retouches) {
    // The text between two points, a million times a file, has none.
    const std::span<const TRetouche> dedans =
        retouches.empty() ? retouches : retouchesDans(retouches, lignes.texte());
    // Texts that stand within a line, in place in the stretch's bytes: a track's name in the
    // text of a long track written as it was, say.
    if (const std::optional<std::string_view> morceau = lignes.enUnMorceau();
        morceau && std::all_of(dedans.begin(), dedans.end(), dansUneLigne)) {
        ecritAvecRemplacements(sortie, *morceau, dedans);
        return;
    }
    if (dedans.empty()) {
        for (const std::string_view ligne : lignes) {
            sortie.ecritLigne(ligne);
        }
        return;
    }
    chaqueLigneRetouchee(lignes, dedans, [&](std::string_view ligne, bool /*retouchee*/) {
        sortie.ecritLigne(ligne);
    });
}

std::optional<TMessage> genereFichier(const std::string& nom, std::uint32_t droits,
                                      const std::function<TSuite(TFichierSortie&)>& contenu) {
    try {
        TFichierSortie fichier(nom, droits);
        if (contenu(fichier) == TSuite::arreter) {
            return std::nullopt;
        }
        fichier.valide();
    } catch (const std::exception&) {
        return messageEchecCreation(nom, causeEchecEcriture());
    }
    return messageSucces(nom);
}
