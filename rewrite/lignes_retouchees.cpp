#include "rewrite/lignes_retouchees.h"

#include "track/caracteres.h"

#include <algorithm>
#include <string>

std::span<const TRetouche> retouchesDans(std::span<const TRetouche> retouches,
                                         std::string_view troncon) {
    const char* const debut = troncon.data();
    const char* const fin = troncon.data() + troncon.size();
    const auto avant = [](const TRetouche& r, const char* p) { return r.ancien.data() < p; };
    const auto premiere = std::lower_bound(retouches.begin(), retouches.end(), debut, avant);
    auto derniere = std::lower_bound(premiere, retouches.end(), fin, avant);
    while (derniere != premiere &&
           (derniere - 1)->ancien.data() + (derniere - 1)->ancien.size() > fin) {
        --derniere;
    }
    return {premiere, derniere};
}

bool dansUneLigne(const TRetouche& retouche) {
    return !retouche.enLignes && !retouche.nouveau.empty() &&
           retouche.ancien.find_first_of("\r\n") == std::string_view::npos;
}

void chaqueLigneRetouchee(const TListeFragments& lignes, std::span<const TRetouche> retouches,
                          const std::function<void(std::string_view, bool)>& ligne) {
    const std::span<const TRetouche> dedans = retouchesDans(retouches, lignes.texte());
    auto retouche = dedans.begin();
    std::string enCours;  // the line joined from pieces
    bool retrait = false; // a text left out stands in it
    const auto donne = [&] {
        if (!retrait || !std::all_of(enCours.begin(), enCours.end(), blanc)) {
            ligne(enCours, true);
        }
        enCours.clear();
        retrait = false;
    };
    for (auto fragment = lignes.begin(); fragment != lignes.end(); ++fragment) {
        const char* fin = (*fragment).data() + (*fragment).size();
        if (retouche == dedans.end() || retouche->ancien.data() >= fin) {
            ligne(*fragment, false);
            continue;
        }
        const char* position = (*fragment).data();
        while (retouche != dedans.end() && retouche->ancien.data() < fin) {
            enCours.append(position, retouche->ancien.data());
            if (retouche->nouveau.empty()) {
                retrait = true;
            } else if (!retouche->enLignes) {
                enCours += retouche->nouveau;
            } else {
                bool premier = true;
                for (const std::string_view morceau : TListeFragments(retouche->nouveau)) {
                    if (!premier) {
                        donne();
                    }
                    enCours += morceau;
                    premier = false;
                }
            }
            position = retouche->ancien.data() + retouche->ancien.size();
            // On to the fragment where the bytes replaced end.
            while (fin < position) {
                if (++fragment == lignes.end()) {
                    donne();
                    return;
                }
                fin = (*fragment).data() + (*fragment).size();
            }
            ++retouche;
        }
        enCours.append(position, fin);
        donne();
    }
}
