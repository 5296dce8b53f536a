#include "rewrite/actions.h"
#include "rewrite/sortie.h"

#include <string_view>

namespace {

bool aucunPoint(const std::optional<TListePoints>& points) {
    return !points || points->points.empty();
}

// The header without the bounds that are left out: a bounds element on one line when the
// option asks for it, and a bounds block (opening fragment to closing fragment) always.
void ecritEnteteFiltree(TFichierSortie& fichier, const TListeFragments& entete,
                        bool supprimeBounds) {
    bool dansBounds = false;
    for (const std::string_view fragment : entete) {
        bool ecrit = true;
        if (contient(fragment, "<bounds")) {
            dansBounds = true;
            if (contient(fragment, "/>")) {
                dansBounds = false;
                ecrit = !supprimeBounds;
            }
        }
        if (dansBounds) {
            ecrit = false;
            if (contient(fragment, "</bounds>")) {
                dansBounds = false;
            }
        }
        if (ecrit) {
            fichier.ecritLigne(fragment);
        }
    }
}

} // namespace

TMessage changeOrigine(const TEntreesChgOrg& entrees, const std::optional<TListePoints>& points,
                       const std::optional<TTrace>& autour) {
    const std::string nom = nomSortie(entrees.nomFichier, "_DEP_" + entrees.libelle);
    if (entrees.libelle.empty() || aucunPoint(points)) {
        return messageRienLu();
    }
    // The label is a part of a file name only: a separator would send the output elsewhere,
    // and a NUL would cut the name short.
    if (entrees.libelle.find_first_of(std::string_view("\\/:\0", 4)) != std::string::npos) {
        return messageEchecCreation(nom);
    }
    const auto& liste = points->points;
    const int n = static_cast<int>(liste.size());
    const int k = entrees.indexChoisi;
    if (k < 0 || k >= n || !autour) {
        return messageEchecCreation(nom);
    }
    const TLignesTime lignesTime =
        entrees.supprimeTime ? TLignesTime::sansTime : TLignesTime::toutes;
    return genereFichier(nom, [&](TFichierSortie& fichier) {
        ecritEnteteFiltree(fichier, autour->entete, entrees.supprimeBounds);
        // The chosen point begins and ends the loop: n + 1 records.
        for (int i = k; i < n; ++i) {
            ecritPoint(fichier, liste[i], lignesTime);
        }
        for (int i = 0; i <= k; ++i) {
            ecritPoint(fichier, liste[i], lignesTime);
        }
        ecritLignes(fichier, autour->pied);
    });
}

TMessage inverseOrdre(const std::string& nomFichier, const std::optional<TListePoints>& points,
                      const std::optional<TTrace>& autour) {
    const std::string nom = nomSortie(nomFichier, "_INV");
    if (aucunPoint(points)) {
        return messageRienLu();
    }
    if (!autour) {
        return messageEchecCreation(nom);
    }
    return genereFichier(nom, [&](TFichierSortie& fichier) {
        ecritLignes(fichier, autour->entete);
        for (auto point = points->points.rbegin(); point != points->points.rend(); ++point) {
            ecritPoint(fichier, *point, TLignesTime::toutes);
        }
        ecritLignes(fichier, autour->pied);
    });
}
