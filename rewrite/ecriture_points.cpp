#include "rewrite/ecriture_points.h"
#include "parallele/lots.h"
#include "track/membres.h"
#include "track/ordre_points.h"
#include "track/structure.h"
#include "track/texte_lu.h"

#include <algorithm>
#include <array>
#include <utility>
#include <vector>

namespace {

// A run of points cut into lots of `parLot` points.
struct TSerie {
    TParcours parcours;
    std::size_t parLot;

    [[nodiscard]] std::size_t lots() const {
        return parcours.nombre / parLot + (parcours.nombre % parLot != 0 ? 1 : 0);
    }
    // Calls `f(index, rang)` for each point of lot `n`, `rang` its rank in the lot, while `f`
    // returns true; whether it always did.
    template <class F> [[nodiscard]] bool chaque(std::size_t n, const F& f) const {
        const std::size_t debut = n * parLot;
        for (std::size_t j = debut; j < debut + std::min(parLot, parcours.nombre - debut); ++j) {
            if (!f(parcours[j], j - debut)) {
                return false;
            }
        }
        return true;
    }
};

TSuite suiteSi(bool poursuivre) {
    return poursuivre ? TSuite::poursuivre : TSuite::arreter;
}

class TEcriture {
public:
    TEcriture(TFichierSortie& fichier, const TListePoints& points, const TTrace& autour,
              TEcritureHeures& heures, std::span<const TRetouche> retouches, std::size_t parLot)
        : fichier_(fichier), points_(points.points), heures_(heures), autour_(autour),
          segments_(autour.segments, points.points.size()),
          traces_(autour.traces, autour.segments.size()), retouches_(retouches), parLot_(parLot) {}

    // The text around the groups, where the retouches stand.
    void texte(std::size_t debut, std::size_t fin) { texte(fichier_, debut, fin, retouches_); }

    // The points of `parcours`, each with the text that follows it in its segment; stops when
    // the times turn out not to be recomputable.
    // A run longer than a lot is made by two threads, a lot at a time (see faisLots): a lot's
    // times read, their new values made once the lot before has made its own (each follows from
    // the one before), its records written in memory, the next place in the file taken once
    // the lot before has taken its own, and the records put there.
    [[nodiscard]] TSuite serie(TParcours parcours) {
        const TSerie serie{parcours, parLot_};
        if (serie.lots() <= 1) { // straight into the file: a second thread would only wait
            THeuresPreparees heures;
            if (lisHeures(serie, 0, heures) == TSuite::arreter ||
                enchaineHeures(serie, 0, heures) == TSuite::arreter) {
                return TSuite::arreter;
            }
            ecritLot(fichier_, serie, 0, heures);
            return TSuite::poursuivre;
        }
        // What a thread makes a lot with, apart from what the other one writes.
        struct alignas(64) TPoste {
            THeuresPreparees heures;
            TBlocLignes lignes;
            std::int64_t position = 0;
        };
        std::array<TPoste, 2> postes;
        const auto lis = [&](std::size_t n, std::size_t fil) {
            return lisHeures(serie, n, postes[fil].heures);
        };
        const auto enchaine = [&](std::size_t n, std::size_t fil) {
            return enchaineHeures(serie, n, postes[fil].heures);
        };
        const auto ecrit = [&](std::size_t n, std::size_t fil) {
            TPoste& poste = postes[fil];
            poste.lignes.vide();
            ecritLot(poste.lignes, serie, n, poste.heures);
            return TSuite::poursuivre;
        };
        const auto place = [&](std::size_t /*n*/, std::size_t fil) {
            TPoste& poste = postes[fil];
            poste.position = fichier_.reserve(poste.lignes.octets().size());
            return TSuite::poursuivre;
        };
        const auto pose = [&](std::size_t /*n*/, std::size_t fil) {
            fichier_.ecritA(postes[fil].lignes.octets(), postes[fil].position);
            return TSuite::poursuivre;
        };
        const std::array<TEtapeLot, 5> etapes = {{{TTour::libre, lis},
                                                  {TTour::aSonTour, enchaine},
                                                  {TTour::libre, ecrit},
                                                  {TTour::aSonTour, place},
                                                  {TTour::libre, pose}}};
        return faisLots(serie.lots(), postes.size(), etapes);
    }

    // The text from `debut` to `fin` with its `n` members, which stand at `place(j)`, written in
    // reverse order, each in the place of another.
    template <class Place, class Ecrit>
    [[nodiscard]] TSuite inverse(std::size_t debut, std::size_t fin, std::size_t n,
                                 const Place& place, const Ecrit& ecrit) {
        std::size_t position = debut;
        for (std::size_t j = 0; j < n; ++j) {
            const auto [debutPlace, finPlace] = place(j);
            texte(position, debutPlace);
            if (ecrit(n - 1 - j) == TSuite::arreter) {
                return TSuite::arreter;
            }
            position = finPlace;
        }
        texte(position, fin);
        return TSuite::poursuivre;
    }

    // The segment's points in reverse order, each with what followed it; the segment's text
    // before its first point and after its last one where they were.
    [[nodiscard]] TSuite segmentInverse(std::size_t s) {
        const TGroupe& segment = autour_.segments[s];
        const std::size_t premier = segments_.premier(s);
        const std::size_t n = segments_.fin(s) - premier;
        if (n == 0) {
            texte(segment.debut, segment.fin);
            return TSuite::poursuivre;
        }
        texte(segment.debut, points_[premier].debut());
        if (serie(::inverse(TParcours{premier, n, false})) == TSuite::arreter) {
            return TSuite::arreter;
        }
        texte(points_[premier + n - 1].fin(), segment.fin);
        return TSuite::poursuivre;
    }

    [[nodiscard]] TSuite traceInverse(std::size_t t) {
        const TGroupe& trace = autour_.traces[t];
        const std::size_t premier = traces_.premier(t);
        return inverse(
            trace.debut, trace.fin, traces_.fin(t) - premier,
            [&](std::size_t j) { return place(autour_.segments[premier + j]); },
            [&](std::size_t j) { return segmentInverse(premier + j); });
    }

    [[nodiscard]] TSuite toutInverse() {
        return inverse(
            0, autour_.texte.size(), autour_.traces.size(),
            [&](std::size_t j) { return place(autour_.traces[j]); },
            [&](std::size_t j) { return traceInverse(j); });
    }

    // The track that holds the chosen point is written as one run in its first segment that
    // holds points, in the order of a loop from that point (see ordreBoucle), the other way
    // when `inverse`: its other segments that hold points are left out. The rest of the file,
    // the other tracks with their points included, is written as it was.
    [[nodiscard]] TSuite boucle(std::size_t k, bool inverse) {
        const std::size_t t = traces_.groupeDe(segments_.groupeDe(k));
        std::size_t premierSegment = traces_.premier(t);
        while (segments_.vide(premierSegment)) {
            ++premierSegment;
        }
        std::size_t dernierSegment = premierSegment;
        for (std::size_t s = premierSegment; s < traces_.fin(t); ++s) {
            if (!segments_.vide(s)) {
                dernierSegment = s;
            }
        }
        const std::size_t premier = segments_.premier(premierSegment);
        const std::size_t fin = segments_.fin(dernierSegment);
        if (premier > 0) {
            // From the indentation of the first point, which the header leaves out.
            texte(debutDeLigne(autour_.texte, points_[0].debut()), points_[premier].debut());
        }
        for (const TParcours& parcours : ordreBoucle({premier, fin}, k, inverse)) {
            if (serie(parcours) == TSuite::arreter) {
                return TSuite::arreter;
            }
        }
        std::size_t position = points_[segments_.fin(premierSegment) - 1].fin();
        for (std::size_t s = premierSegment + 1; s <= dernierSegment; ++s) {
            if (!segments_.vide(s)) {
                position = saute(position, autour_.segments[s]);
            }
        }
        texte(position, autour_.texte.size());
        return TSuite::poursuivre;
    }

private:
    void texte(TLignes& sortie, std::size_t debut, std::size_t fin,
               std::span<const TRetouche> retouches = {}) const {
        if (debut < fin) {
            ecritLignes(sortie, TListeFragments(autour_.texte, debut, fin), retouches);
        }
    }

    // What makes lot `n` of a run, in three steps: its points' times read, then their new
    // values, which follow from the lot before's, then its records with them. A file cut short
    // since it was read ends the output at the next lot, rather than after a whole output made
    // of the zeros that its missing bytes read as.
    [[nodiscard]] TSuite lisHeures(const TSerie& serie, std::size_t n,
                                   THeuresPreparees& heures) const {
        autour_.proprietaire->verifieEntier();
        heures.vide();
        return suiteSi(serie.chaque(
            n, [&](std::size_t i, std::size_t /*rang*/) { return heures_.lis(i, heures); }));
    }
    [[nodiscard]] TSuite enchaineHeures(const TSerie& serie, std::size_t n,
                                        THeuresPreparees& heures) {
        return suiteSi(serie.chaque(
            n, [&](std::size_t i, std::size_t rang) { return heures_.enchaine(i, heures, rang); }));
    }
    void ecritLot(TLignes& sortie, const TSerie& serie, std::size_t n,
                  THeuresPreparees& heures) const {
        (void)serie.chaque(n, [&](std::size_t i, std::size_t rang) {
            point(sortie, i, heures, rang);
            return true;
        });
    }

    // The point's record with its new time made beforehand (the `rang`-th of `heures`), then
    // the text up to the next point when it is in the same segment.
    void point(TLignes& sortie, std::size_t i, THeuresPreparees& heures, std::size_t rang) const {
        heures_.ecrit(sortie, i, heures, rang);
        if (i + 1 < points_.size() && !segments_.commenceGroupe(i + 1)) {
            texte(sortie, points_[i].fin(), points_[i + 1].debut());
        }
    }

    static std::pair<std::size_t, std::size_t> place(const TGroupe& groupe) {
        return {groupe.debut, groupe.fin};
    }

    // Writes up to the group and goes on after it. The blank lines just before it go with it:
    // they only set it apart.
    std::size_t saute(std::size_t position, const TGroupe& groupe) {
        const std::size_t dernier =
            autour_.texte.substr(0, groupe.debut).find_last_not_of(" \t\r\n");
        if (dernier != std::string_view::npos && dernier >= position) {
            texte(position, dernier + 1);
        }
        return groupe.fin;
    }

    TFichierSortie& fichier_;
    const TPoints& points_;
    TEcritureHeures& heures_;
    const TTrace& autour_;
    TMembres segments_;
    TMembres traces_;
    std::span<const TRetouche> retouches_;
    std::size_t parLot_;
};

} // namespace

TSuite ecritInverse(TFichierSortie& fichier, const TListePoints& points, const TTrace& autour,
                    TEcritureHeures& heures, std::span<const TRetouche> retouches,
                    std::size_t parLot) {
    return TEcriture(fichier, points, autour, heures, retouches, parLot).toutInverse();
}

TSuite ecritBoucle(TFichierSortie& fichier, const TListePoints& points, const TTrace& autour,
                   TDepartBoucle depart, TEcritureHeures& heures,
                   std::span<const TRetouche> retouches, std::size_t parLot) {
    return TEcriture(fichier, points, autour, heures, retouches, parLot)
        .boucle(depart.index, depart.inverse);
}
