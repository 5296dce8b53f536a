#include "track/recherche.h"

std::size_t cherche(std::string_view texte, std::string_view motif, std::size_t depuis) {
    if (motif.empty()) {
        return depuis <= texte.size() ? depuis : std::string_view::npos;
    }
    if (texte.size() < motif.size()) {
        return std::string_view::npos;
    }
    const char premier = motif[0];
    const std::size_t dernier = texte.size() - motif.size();
    for (std::size_t p = depuis; p <= dernier; ++p) {
        if (texte[p] != premier) {
            continue;
        }
        std::size_t i = 1;
        while (i < motif.size() && texte[p + i] == motif[i]) {
            ++i;
        }
        if (i == motif.size()) {
            return p;
        }
    }
    return std::string_view::npos;
}
