#include "tests/rewrite/arbre_xml.h"

#include <QByteArray>
#include <QXmlStreamReader>

#include <algorithm>
#include <functional>
#include <utility>

namespace {

bool estPoint(const TNoeud& noeud) {
    return noeud.genre == TNoeud::TGenre::element && (noeud.nom == "trkpt" || noeud.nom == "rtept");
}

// The points' element: route points count only in a file without track points.
class TPoints {
public:
    explicit TPoints(const TNoeud& racine) : nom_(contient(racine, "trkpt") ? "trkpt" : "rtept") {}

    [[nodiscard]] bool point(const TNoeud& noeud) const {
        return noeud.genre == TNoeud::TGenre::element && noeud.nom == nom_;
    }
    [[nodiscard]] bool tientPoints(const TNoeud& noeud) const {
        return std::any_of(noeud.enfants.begin(), noeud.enfants.end(),
                           [this](const TNoeud& n) { return point(n); });
    }
    [[nodiscard]] bool tientGroupes(const TNoeud& noeud) const {
        return std::any_of(noeud.enfants.begin(), noeud.enfants.end(),
                           [this](const TNoeud& n) { return tientPoints(n); });
    }

private:
    static bool contient(const TNoeud& noeud, const std::string& nom) {
        return noeud.nom == nom || std::any_of(noeud.enfants.begin(), noeud.enfants.end(),
                                               [&](const TNoeud& n) { return contient(n, nom); });
    }

    std::string nom_;
};

// The nodes of `enfants` that `choisis` selects, put back in reverse order in their places.
void inversePlaces(std::vector<TNoeud>& enfants,
                   const std::function<bool(const TNoeud&)>& choisis) {
    std::vector<std::size_t> places;
    for (std::size_t i = 0; i < enfants.size(); ++i) {
        if (choisis(enfants[i])) {
            places.push_back(i);
        }
    }
    for (std::size_t a = 0, b = places.size(); a + 1 < b; ++a, --b) {
        std::swap(enfants[places[a]], enfants[places[b - 1]]);
    }
}

// The name shared by the children that `retenus` selects, or empty.
std::string nomDes(const TNoeud& noeud, const std::function<bool(const TNoeud&)>& retenus) {
    for (const TNoeud& enfant : noeud.enfants) {
        if (retenus(enfant)) {
            return enfant.nom;
        }
    }
    return {};
}

bool element(const TNoeud& noeud, const std::string& nom) {
    return noeud.genre == TNoeud::TGenre::element && noeud.nom == nom;
}

// The children of a points' parent as runs: what comes before the first point, each point with
// what follows it up to the next point, and what follows the last point.
struct TSuites {
    std::vector<TNoeud> avant;
    std::vector<std::vector<TNoeud>> points;
    std::vector<TNoeud> apres;
};

TSuites suites(const TPoints& points, const TNoeud& parent) {
    TSuites resultat;
    std::vector<TNoeud> enCours;
    for (const TNoeud& enfant : parent.enfants) {
        if (points.point(enfant)) {
            if (resultat.points.empty()) {
                resultat.avant = std::move(enCours);
            } else {
                resultat.points.back().insert(resultat.points.back().end(), enCours.begin(),
                                              enCours.end());
            }
            resultat.points.push_back({enfant});
            enCours.clear();
        } else {
            enCours.push_back(enfant);
        }
    }
    (resultat.points.empty() ? resultat.avant : resultat.apres) = std::move(enCours);
    return resultat;
}

std::string sansBlancs(const std::string& texte) {
    const std::size_t debut = texte.find_first_not_of(" \t\r\n");
    return debut == std::string::npos
               ? std::string()
               : texte.substr(debut, texte.find_last_not_of(" \t\r\n") - debut + 1);
}

void parcours(TNoeud& noeud, const std::function<void(TNoeud&)>& visite) {
    visite(noeud);
    for (TNoeud& enfant : noeud.enfants) {
        parcours(enfant, visite);
    }
}

} // namespace

std::string TNoeud::decrit(int profondeur) const {
    std::string texte(static_cast<std::size_t>(2 * profondeur), ' ');
    switch (genre) {
    case TNoeud::TGenre::element:
        texte += "<" + nom + valeur + ">\n";
        break;
    case TNoeud::TGenre::commentaire:
        texte += "<!--" + valeur + "-->\n";
        break;
    case TNoeud::TGenre::texte:
        texte += "\"" + valeur + "\"\n";
        break;
    }
    for (const TNoeud& enfant : enfants) {
        texte += enfant.decrit(profondeur + 1);
    }
    return texte;
}

std::optional<TNoeud> documentXml(const std::string& octets) {
    QXmlStreamReader lecteur(QByteArray::fromStdString(octets));
    TNoeud document;
    std::vector<TNoeud*> ouverts = {&document};
    while (!lecteur.atEnd()) {
        lecteur.readNext();
        TNoeud& parent = *ouverts.back();
        if (lecteur.isStartElement()) {
            TNoeud noeud{.nom = lecteur.name().toString().toStdString()};
            std::vector<std::string> attributs;
            for (const QXmlStreamAttribute& attribut : lecteur.attributes()) {
                const std::string nom = attribut.name().toString().toStdString();
                if (!estPoint(noeud) || nom == "lat" || nom == "lon") {
                    attributs.push_back(" " + nom + "=" +
                                        attribut.value().toString().toStdString());
                }
            }
            std::sort(attributs.begin(), attributs.end());
            for (const std::string& attribut : attributs) {
                noeud.valeur += attribut;
            }
            parent.enfants.push_back(std::move(noeud));
            ouverts.push_back(&parent.enfants.back());
        } else if (lecteur.isEndElement()) {
            TNoeud& ferme = *ouverts.back();
            const bool feuille =
                std::none_of(ferme.enfants.begin(), ferme.enfants.end(),
                             [](const TNoeud& n) { return n.genre == TNoeud::TGenre::element; });
            std::vector<TNoeud> gardes;
            std::string texte;
            for (TNoeud& enfant : ferme.enfants) {
                if (enfant.genre == TNoeud::TGenre::texte) {
                    texte += enfant.valeur;
                    continue;
                }
                if (!feuille && !sansBlancs(texte).empty()) {
                    gardes.push_back({.genre = TNoeud::TGenre::texte, .valeur = sansBlancs(texte)});
                }
                texte.clear();
                gardes.push_back(std::move(enfant));
            }
            // A point's record is rebuilt on lines of its own: its blanks are layout.
            if (feuille && !(estPoint(ferme) && sansBlancs(texte).empty())) {
                gardes.push_back({.genre = TNoeud::TGenre::texte, .valeur = texte});
            } else if (!sansBlancs(texte).empty()) {
                gardes.push_back({.genre = TNoeud::TGenre::texte, .valeur = sansBlancs(texte)});
            }
            ferme.enfants = std::move(gardes);
            ouverts.pop_back();
        } else if (lecteur.isComment()) {
            parent.enfants.push_back({.genre = TNoeud::TGenre::commentaire,
                                      .valeur = lecteur.text().toString().toStdString()});
        } else if (lecteur.isCharacters()) {
            parent.enfants.push_back({.genre = TNoeud::TGenre::texte,
                                      .valeur = lecteur.text().toString().toStdString()});
        }
    }
    if (lecteur.hasError()) {
        return std::nullopt;
    }
    return document;
}

std::optional<TNoeud> arbreXml(const std::string& octets) {
    const std::optional<TNoeud> document = documentXml(octets);
    if (!document) {
        return std::nullopt;
    }
    for (const TNoeud& enfant : document->enfants) {
        if (enfant.genre == TNoeud::TGenre::element) {
            return enfant;
        }
    }
    return std::nullopt;
}

TNoeud inverse(TNoeud racine) {
    const TPoints points(racine);
    const auto tientGroupes = [&](const TNoeud& n) { return points.tientGroupes(n); };
    const auto tientPoints = [&](const TNoeud& n) { return points.tientPoints(n); };
    // The tracks, wherever they stand, each going to the place of another.
    std::vector<TNoeud*> traces;
    const std::function<void(TNoeud&)> cherche = [&](TNoeud& noeud) {
        const std::string nom = nomDes(noeud, tientGroupes);
        for (TNoeud& enfant : noeud.enfants) {
            if (!nom.empty() && element(enfant, nom)) {
                traces.push_back(&enfant);
            } else {
                cherche(enfant);
            }
        }
    };
    cherche(racine);
    for (std::size_t a = 0, b = traces.size(); a + 1 < b; ++a, --b) {
        std::swap(*traces[a], *traces[b - 1]);
    }
    parcours(racine, [&](TNoeud& noeud) {
        if (const std::string nom = nomDes(noeud, tientPoints); !nom.empty()) {
            inversePlaces(noeud.enfants, [&](const TNoeud& n) { return element(n, nom); });
        }
    });
    parcours(racine, [&](TNoeud& noeud) {
        if (!tientPoints(noeud)) {
            return;
        }
        TSuites morceaux = suites(points, noeud);
        noeud.enfants = morceaux.avant;
        for (auto point = morceaux.points.rbegin(); point != morceaux.points.rend(); ++point) {
            noeud.enfants.insert(noeud.enfants.end(), point->begin(), point->end());
        }
        noeud.enfants.insert(noeud.enfants.end(), morceaux.apres.begin(), morceaux.apres.end());
    });
    return racine;
}

TNoeud boucle(TNoeud racine, std::size_t k, bool inverse) {
    const TPoints lesPoints(racine);
    const auto tientPoints = [&](const TNoeud& n) { return lesPoints.tientPoints(n); };
    // The points' parents in document order, each with its own parent (the track) and how
    // many points it holds.
    struct TParent {
        TNoeud* noeud;
        TNoeud* trace;
        std::size_t points;
    };
    std::vector<TParent> parents;
    parcours(racine, [&](TNoeud& noeud) {
        for (TNoeud& enfant : noeud.enfants) {
            if (tientPoints(enfant)) {
                parents.push_back({&enfant, &noeud, suites(lesPoints, enfant).points.size()});
            }
        }
    });
    std::size_t avant = 0;
    std::size_t p = 0;
    while (avant + parents[p].points <= k) {
        avant += parents[p++].points;
    }
    TNoeud* const trace = parents[p].trace;
    // The track's points, each with what followed it up to the next point of its parent, and
    // the place of the k-th among them.
    std::vector<std::vector<TNoeud>> points;
    TNoeud* premier = nullptr;
    std::size_t depart = k;
    for (std::size_t q = 0, compte = 0; q < parents.size(); compte += parents[q++].points) {
        if (parents[q].trace != trace) {
            continue;
        }
        if (premier == nullptr) {
            premier = parents[q].noeud;
            depart = k - compte;
        }
        for (auto& point : suites(lesPoints, *parents[q].noeud).points) {
            points.push_back(std::move(point));
        }
    }
    const TSuites premieres = suites(lesPoints, *premier);
    std::vector<TNoeud> enfants = premieres.avant;
    std::vector<std::size_t> ordre;
    for (std::size_t j = depart; j < points.size(); ++j) {
        ordre.push_back(j);
    }
    for (std::size_t j = 0; j <= depart; ++j) {
        ordre.push_back(j);
    }
    if (inverse) {
        std::reverse(ordre.begin(), ordre.end());
    }
    for (const std::size_t j : ordre) {
        enfants.insert(enfants.end(), points[j].begin(), points[j].end());
    }
    enfants.insert(enfants.end(), premieres.apres.begin(), premieres.apres.end());
    premier->enfants = std::move(enfants);
    // The track's other holders of points go.
    std::erase_if(trace->enfants, [&](const TNoeud& n) { return &n != premier && tientPoints(n); });
    return racine;
}

TNoeud sansEnfants(TNoeud racine, const std::vector<std::string>& parents, const std::string& nom) {
    parcours(racine, [&](TNoeud& noeud) {
        if (noeud.genre == TNoeud::TGenre::element &&
            std::find(parents.begin(), parents.end(), noeud.nom) != parents.end()) {
            std::erase_if(noeud.enfants, [&](const TNoeud& n) { return element(n, nom); });
        }
    });
    return racine;
}
