#include "rewrite/actions.h"
#include "rewrite/ecriture_points.h"
#include "rewrite/lignes_retouchees.h"
#include "rewrite/nom_sortie.h"
#include "rewrite/nom_trace.h"
#include "rewrite/sortie.h"
#include "track/erreurs.h"
#include "track/texte_lu.h"
#include "track/traces_points.h"

#include <algorithm>
#include <deque>
#include <span>
#include <string_view>
#include <vector>

namespace {

bool aucunPoint(const std::optional<TListePoints>& points) {
    return !points || points->points.empty();
}

// Where the start tag of a bounds element begins in `fragment`, outside its comments and CDATA
// sections: "<bounds" followed by a blank, "/", ">" or the fragment's end (its attributes on
// the next lines); npos when none.
std::size_t debutBounds(std::string_view fragment) {
    constexpr std::string_view ouvre = "<bounds";
    for (std::size_t p = 0;;) {
        const std::size_t trouve = chercheHorsNonElements(fragment, ouvre, p);
        const std::size_t apres = trouve + ouvre.size();
        if (trouve == std::string_view::npos || apres == fragment.size() ||
            std::string_view(" \t/>").find(fragment[apres]) != std::string_view::npos) {
            return trouve;
        }
        p = apres;
    }
}

// Where a bounds tag that begins at `debutTag` in fragments[debut] without its ">" ends, when it
// ends with "/>" in a later fragment; npos otherwise.
std::size_t finBoundsReplie(const std::vector<std::string_view>& fragments, std::size_t debut,
                            std::size_t debutTag) {
    if (fragments[debut].find('>', debutTag) != std::string_view::npos) {
        return std::string_view::npos;
    }
    for (std::size_t i = debut + 1; i < fragments.size(); ++i) {
        const std::size_t chevron = fragments[i].find('>');
        if (chevron != std::string_view::npos) {
            return chevron > 0 && fragments[i][chevron - 1] == '/' ? i : std::string_view::npos;
        }
    }
    return std::string_view::npos;
}

// The header without the bounds that are left out: a bounds element on one line, or wrapped
// over several lines as one self-closing tag, when the option asks for it, and a bounds block
// (opening fragment to closing fragment) always. A tag written in a comment or a CDATA section
// is text: it neither opens nor closes a bounds element. The retouches that stand in the header
// are in place first.
void ecritEnteteFiltree(TLignes& sortie, const TListeFragments& entete, bool supprimeBounds,
                        std::span<const TRetouche> retouches) {
    std::vector<std::string_view> fragments;
    std::deque<std::string> retouchees; // the lines that retouches made, which those views see
    chaqueLigneRetouchee(entete, retouches, [&](std::string_view ligne, bool retouchee) {
        fragments.push_back(retouchee ? retouchees.emplace_back(ligne) : ligne);
    });
    bool dansBounds = false;
    for (std::size_t i = 0; i < fragments.size(); ++i) {
        const std::string_view fragment = fragments[i];
        bool ecrit = true;
        if (const std::size_t debut = debutBounds(fragment); debut != std::string_view::npos) {
            dansBounds = true;
            if (chercheHorsNonElements(fragment, "/>", debut) != std::string_view::npos) {
                dansBounds = false;
                ecrit = !supprimeBounds;
            } else if (const std::size_t fin = finBoundsReplie(fragments, i, debut);
                       fin != std::string_view::npos) {
                for (; i <= fin; ++i) {
                    if (!supprimeBounds) {
                        sortie.ecritLigne(fragments[i]);
                    }
                }
                --i;
                dansBounds = false;
                continue;
            }
        }
        if (dansBounds) {
            ecrit = false;
            if (chercheHorsNonElements(fragment, "</bounds>") != std::string_view::npos) {
                dansBounds = false;
            }
        }
        if (ecrit) {
            sortie.ecritLigne(fragment);
        }
    }
}

// A successful write's message with the notes on the times and on the turn instructions,
// those that say something, one a line.
TMessage avecNotes(TMessage message, const std::string& heures, const TCompteIndications& compte) {
    if (message.genre == TGenreMessage::information) {
        for (const std::string& note : {heures, noteIndications(compte)}) {
            if (!note.empty()) {
                message.note += (message.note.empty() ? "" : "\n") + note;
            }
        }
    }
    return message;
}

// The retouches of the tracks' names and those of the turn instructions, in the text's order.
// They never meet: a name stands in a track's element, which an end tag of an instruction's
// element would close, as the reader's structure does.
std::vector<TRetouche> ensemble(std::vector<TRetouche> noms, std::vector<TRetouche> indications) {
    noms.insert(noms.end(), std::make_move_iterator(indications.begin()),
                std::make_move_iterator(indications.end()));
    std::sort(noms.begin(), noms.end(), [](const TRetouche& a, const TRetouche& b) {
        return a.ancien.data() < b.ancien.data();
    });
    return noms;
}

// The retouches that the names of the tracks written take, when asked for.
std::vector<TRetouche> retouchesDemandees(TNomTrace nomTrace, const TListePoints& points,
                                          const TTrace& autour, std::optional<std::size_t> depart,
                                          bool inverse) {
    return nomTrace == TNomTrace::ditLAction ? retouchesNoms(points, autour, depart, inverse)
                                             : std::vector<TRetouche>();
}

} // namespace

std::string nomSortieChgOrg(const TEntreesChgOrg& entrees) {
    return nomSortie(entrees.nomFichier,
                     "_DEP_" + libelleDansNom(entrees.libelle).value_or(entrees.libelle) +
                         (entrees.inverse ? "_INV" : ""));
}

std::optional<TMessage> refusChangeOrigine(const TEntreesChgOrg& entrees,
                                           const std::optional<TListePoints>& points,
                                           const std::optional<TTrace>& autour) {
    if (entrees.libelle.empty() || aucunPoint(points) || !autour) {
        return messageRienLu();
    }
    const std::optional<std::string> libelle = libelleDansNom(entrees.libelle);
    const std::string nom = nomSortieChgOrg(entrees);
    // A file changed since it was read would be refused once written: it is said before the
    // window asks anything of its points.
    try {
        autour->proprietaire->verifieInchange();
    } catch (const EInOutError&) {
        return messageEchecCreation(nom, causeEchecEcriture());
    }
    if (entrees.indexChoisi < 0 ||
        static_cast<std::size_t>(entrees.indexChoisi) >= points->points.size()) {
        return messageHorsListe();
    }
    if (!libelle) {
        return messageEchecCreation(nom, causeLibelleSansNom());
    }
    if (autour->malPlaces) {
        return messagePointsMalPlaces(nom, *autour->malPlaces);
    }
    return std::nullopt;
}

TMessage changeOrigine(const TEntreesChgOrg& entrees, const std::optional<TListePoints>& points,
                       const std::optional<TTrace>& autour) {
    if (std::optional<TMessage> refus = refusChangeOrigine(entrees, points, autour)) {
        return *std::move(refus);
    }
    const std::string nom = nomSortieChgOrg(entrees);
    const auto k = static_cast<std::size_t>(entrees.indexChoisi);
    const TPlagePoints boucle =
        traceDuPoint(tracesAvecPoints(*autour, points->points.size()), k).points;
    TEcritureHeures ecriture(entrees.heures, *points, true, boucle);
    TIndicationsMendees indications =
        mendeIndications(entrees.indications,
                         {.action = entrees.inverse ? TAction::origineInversee : TAction::origine,
                          .depart = k,
                          .trace = boucle},
                         *points, *autour);
    const std::vector<TRetouche> retouches =
        ensemble(retouchesDemandees(entrees.nomTrace, *points, *autour, k, entrees.inverse),
                 std::move(indications.retouches));
    const TMessage message = avecRepli(ecriture, [&] {
        return genereFichier(nom, autour->droits, [&](TFichierSortie& fichier) {
            ecritEnteteFiltree(fichier, autour->entete, entrees.supprimeBounds, retouches);
            // The chosen point begins and ends the loop: one record more than its track has.
            const TSuite suite =
                ecritBoucle(fichier, *points, *autour, {k, entrees.inverse}, ecriture, retouches);
            autour->proprietaire->verifieInchange();
            return suite;
        });
    });
    return avecNotes(message, ecriture.note(), indications.compte);
}

std::string nomSortieInverse(const std::string& nomFichier) {
    return nomSortie(nomFichier, "_INV");
}

std::optional<TMessage> refusInverseOrdre(const std::string& nomFichier,
                                          const std::optional<TListePoints>& points,
                                          const std::optional<TTrace>& autour) {
    if (aucunPoint(points) || !autour) {
        return messageRienLu();
    }
    if (autour->malPlaces) {
        return messagePointsMalPlaces(nomSortieInverse(nomFichier), *autour->malPlaces);
    }
    return std::nullopt;
}

TMessage inverseOrdre(const std::string& nomFichier, THeures heures,
                      const std::optional<TListePoints>& points,
                      const std::optional<TTrace>& autour, TNomTrace nomTrace,
                      TIndications indications) {
    if (std::optional<TMessage> refus = refusInverseOrdre(nomFichier, points, autour)) {
        return *std::move(refus);
    }
    const std::string nom = nomSortieInverse(nomFichier);
    TEcritureHeures ecriture(heures, *points, false);
    TIndicationsMendees mendees =
        mendeIndications(indications, {.action = TAction::inversion}, *points, *autour);
    const std::vector<TRetouche> retouches =
        ensemble(retouchesDemandees(nomTrace, *points, *autour, std::nullopt, true),
                 std::move(mendees.retouches));
    const TMessage message = avecRepli(ecriture, [&] {
        return genereFichier(nom, autour->droits, [&](TFichierSortie& fichier) {
            const TSuite suite = ecritInverse(fichier, *points, *autour, ecriture, retouches);
            autour->proprietaire->verifieInchange();
            return suite;
        });
    });
    return avecNotes(message, ecriture.note(), mendees.compte);
}
