#include "indications/elements.h"

#include "track/balises.h"
#include "track/caracteres.h"
#include "track/commun.h"
#include "track/texte_xml.h"

#include <algorithm>

namespace {

// The qualified name of the tag whose name begins at `debut`.
std::string_view nomDe(std::string_view texte, std::size_t debut) {
    std::size_t fin = debut;
    while (!finDeNom(texte, fin)) {
        ++fin;
    }
    return texte.substr(debut, fin - debut);
}

std::string_view localDe(std::string_view nom) {
    const std::size_t deuxPoints = nom.rfind(':');
    return deuxPoints == std::string_view::npos ? nom : nom.substr(deuxPoints + 1);
}

// The elements from `n` on that stand within the `n`-th, and whose depth `convient`.
template <class Convient>
std::optional<std::size_t> premierDedans(const TContenuLu& contenu, std::size_t n,
                                         std::string_view local, const Convient& convient) {
    const TElementLu& parent = contenu.elements[n];
    for (std::size_t j = n + 1;
         j < contenu.elements.size() && contenu.elements[j].debut < parent.fin; ++j) {
        const TElementLu& element = contenu.elements[j];
        if (element.local == local && convient(element.profondeur - parent.profondeur)) {
            return j;
        }
    }
    return std::nullopt;
}

} // namespace

namespace {

// The elements found in their order of end, and the comments.
void parcours(std::string_view texte, TEtendue etendue, TContenuLu& contenu) {
    struct TOuvert {
        std::string_view nom;
        std::size_t debut;
        std::size_t finOuvrante;
        std::size_t profondeur;
    };
    std::vector<TOuvert> ouverts;
    TMarcheBalises balises(texte);
    balises.place(etendue.debut);
    for (TBalise balise = balises.suivanteAvant(etendue.fin);
         balise.debut != std::string_view::npos; balise = balises.suivanteAvant(etendue.fin)) {
        const std::size_t p = balise.debut;
        switch (balise.genre) {
        case TGenreBalise::passee:
            if (const std::size_t fin = finNonElement(texte, p);
                texte.substr(p).starts_with("<!--") && fin <= etendue.fin) {
                contenu.commentaires.push_back({p, fin});
            }
            break;
        case TGenreBalise::fermante: {
            const std::string_view nom = nomDe(texte, p + 2);
            const std::size_t chevron = texte.find('>', p);
            if (chevron == std::string_view::npos || chevron >= etendue.fin) {
                return;
            }
            const auto ouvert = std::find_if(ouverts.rbegin(), ouverts.rend(),
                                             [&](const TOuvert& o) { return o.nom == nom; });
            if (ouvert != ouverts.rend()) {
                contenu.elements.push_back({localDe(nom), ouvert->profondeur, ouvert->debut,
                                            ouvert->finOuvrante, p, chevron + 1});
                ouverts.erase(std::next(ouvert).base(), ouverts.end());
            }
            break;
        }
        case TGenreBalise::ouvrante: {
            const std::string_view nom = nomDe(texte, p + 1);
            const std::size_t fin = finOuvrante(texte, p);
            if (fin > etendue.fin) {
                return;
            }
            if (!nom.empty()) {
                if (baliseVide(texte, fin)) {
                    contenu.elements.push_back({localDe(nom), ouverts.size(), p, fin, fin, fin});
                } else {
                    ouverts.push_back({nom, p, fin, ouverts.size()});
                }
            }
            balises.place(fin);
            break;
        }
        }
    }
}

} // namespace

TContenuLu contenuDe(std::string_view texte, TEtendue etendue) {
    TContenuLu contenu;
    parcours(texte, etendue, contenu);
    std::sort(contenu.elements.begin(), contenu.elements.end(),
              [](const TElementLu& a, const TElementLu& b) { return a.debut < b.debut; });
    return contenu;
}

std::optional<std::size_t> enfant(const TContenuLu& contenu, std::size_t n,
                                  std::string_view local) {
    return premierDedans(contenu, n, local, [](std::size_t ecart) { return ecart == 1; });
}

std::optional<std::size_t> descendant(const TContenuLu& contenu, std::size_t n,
                                      std::string_view local) {
    return premierDedans(contenu, n, local, [](std::size_t) { return true; });
}

TEtendue valeurDe(std::string_view texte, const TElementLu& element) {
    const std::string_view brut =
        texte.substr(element.finOuvrante, element.debutFermante - element.finOuvrante);
    const std::string_view valeur = sansBlancsXml(brut);
    const auto debut = static_cast<std::size_t>(valeur.data() - texte.data());
    return {valeur.empty() ? element.finOuvrante : debut,
            valeur.empty() ? element.finOuvrante : debut + valeur.size()};
}

std::string texteDe(std::string_view texte, const TElementLu& element) {
    const std::string decode =
        decodeTexte(texte.substr(element.finOuvrante, element.debutFermante - element.finOuvrante));
    return std::string(sansBlancsXml(decode));
}
