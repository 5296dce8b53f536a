// Files as they come from the wild: what the reader takes from them, and outputs that stay
// well-formed XML, checked by an XML parser.
#include "rewrite/actions.h"
#include "rewrite/ecriture_points.h"
#include "rewrite/nom_sortie.h"
#include "rewrite/sortie.h"
#include "tests/rewrite/arbre_xml.h"
#include "tests/support/fichiers.h"
#include "track/lecture.h"
#include "track/recherche.h"
#include "track/traces_points.h"

#include <QByteArray>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace {

const std::filesystem::path sauvages = std::filesystem::path(DONNEES_TEST) / "sauvages";

// The reader has to be run to the end, as an error shows when it is reached and not before.
// atEnd() turns true on an error too, so the loop ends for broken input as well. Text cut short
// also counts as an error.
bool bienForme(const std::string& octets) {
    QXmlStreamReader lecteur(QByteArray::fromStdString(octets));
    while (!lecteur.atEnd()) {
        lecteur.readNext();
    }
    return !lecteur.hasError();
}

// Both outputs with the default options, as bytes: the reversal, then the loop from the
// second point.
std::pair<std::string, std::string> sorties(const std::string& entree) {
    // The file must have been read just before, as both actions take its points from listePoints,
    // and it needs at least two points for the label below. The two outputs have different
    // suffixes, so the loop leaves the reversal in place until both are read back.
    const TMessage inversion = inverseOrdre(entree, THeures::recalculer, listePoints, trace);
    const std::string libelle = listePoints->points[1].nom();
    // Times and bounds are left out here but not in the reversal, which is what lets the fixtures
    // name bytes present in one output and absent from the other.
    const TMessage boucle = changeOrigine({.nomFichier = entree,
                                           .libelle = libelle,
                                           .indexChoisi = 1,
                                           .heures = THeures::supprimer,
                                           .supprimeBounds = true},
                                          listePoints, trace);
    EXPECT_EQ(inversion.genre, TGenreMessage::information) << inversion.texte;
    EXPECT_EQ(boucle.genre, TGenreMessage::information) << boucle.texte;
    return {litFichier(nomSortie(entree, "_INV")),
            litFichier(nomSortie(entree, "_DEP_" + libelle))};
}

// How many elements hold the points read, in all the tracks.
int segmentsAvecPoints() {
    int segments = 0;
    for (const TTracePoints& t : tracesAvecPoints(*trace, listePoints->points.size())) {
        segments += t.segments;
    }
    return segments;
}

// The values of the time elements of an output, in file order.
std::vector<std::string> heuresEcrites(const std::string& sortie) {
    std::vector<std::string> heures;
    for (std::size_t p = sortie.find("<time>"); p != std::string::npos;
         p = sortie.find("<time>", p + 1)) {
        heures.push_back(sortie.substr(p + 6, sortie.find('<', p + 6) - p - 6));
    }
    return heures;
}

struct CasSauvage {
    std::string fixture;
    std::string balise;
    int segments;
    // Compared as text, so 6.0 must not become 6.
    std::vector<std::string> coordonnees; // "lat lon" of each point
    std::vector<std::string> libelles;
    std::string dansLesSorties; // bytes that both outputs hold
    std::string horsDeLaBoucle; // bytes that the loop leaves out
};

TEST(FichiersSauvages, NoPointLostNoTextChangedAndWellFormedOutputs) {
    const std::vector<CasSauvage> cas = {
        {"guillemets-simples.gpx",
         "trkpt",
         1,
         {"45.1 5.7", "45.2 5.8"},
         {"1", "2"},
         "<trkpt lat=\"45.2\" lon=\"5.8\">\r\n<ele>220</ele>\r\n</trkpt>",
         ""},
        {"balises-espacees.gpx",
         "trkpt",
         1,
         {"45.1 5.7", "45.2 5.8", "45.3 5.9"},
         {"1", "2", "3"},
         "<trk>\r\n<name>Sur une ligne</name>\r\n <trkseg>\r\n",
         "<time>"},
        {"fins-de-ligne-cr.gpx",
         "trkpt",
         1,
         {"45.1 5.7", "45.2 5.8"},
         {"1", "2"},
         "solid red\r\ntwo line widths</desc>",
         "<time>"},
        {"cdata-commentaires.gpx",
         "trkpt",
         1,
         {"45.1 5.7", "45.2 5.8"},
         {"1", "2"},
         "<metadata>\r\n<name><![CDATA[First Track]]></name>\r\n<desc><![CDATA[<p>Une "
         "<b>boucle</b>\nsur deux lignes</p>]]></desc>\r\n</metadata>",
         ""},
        {"libelles.gpx",
         "trkpt",
         1,
         {"45.1 5.7", "45.2 5.8", "45.3 5.9"},
         {"T-0002", "Caf\xC3\xA9 & Gare", "<\xC3\xA9t\xC3\xA9>"},
         "<name><![CDATA[T-0002]]></name>",
         ""},
        {"prefixes.gpx",
         "ns2:trkpt",
         1,
         {"45.1 5.7", "45.2 5.8"},
         {"1", "2"},
         "<ns2:trkpt lat=\"45.1\" lon=\"5.7\">\r\n<ns2:ele>210</ns2:ele>\r\n</ns2:trkpt>",
         ""},
        {"prefixes-point-commente.gpx",
         "g:trkpt",
         1,
         {"45 5", "45.1 5.1"},
         {"1", "2"},
         "<g:trkpt lat=\"45.1\" lon=\"5.1\">\r\n</g:trkpt>",
         ""},
        {"route.gpx",
         "rtept",
         1,
         {"45.1 5.7", "45.2 5.8", "45.1 5.7"},
         {"D\xC3\xA9part", "Col",
          "Arriv\xC3\xA9"
          "e"},
         "<rtept lat=\"45.2\" lon=\"5.8\">\r\n<name>Col</name>\r\n</rtept>",
         ""},
        {"bounds-replie.gpx",
         "trkpt",
         1,
         {"45.1 5.7", "45.2 5.8"},
         {"1", "2"},
         "<metadata>\r\n",
         "<bounds"},
        {"segments.gpx",
         "trkpt",
         3,
         {"45.1 5.7", "45.2 5.8", "45.3 5.9", "45.4 6.0"},
         {"1", "2", "3", "4"},
         "creator=\"Vireloup tests\">\r\n<trk>\r\n<trkseg>\r\n<trkpt",
         ""},
        {"time-sur-plusieurs-lignes.gpx",
         "trkpt",
         1,
         {"45.1 5.7", "45.2 5.8"},
         {"1", "2"},
         "<ele>210</ele>\r\n",
         "Z</time>"},
        // A tag in a comment or a CDATA section is text: no filter takes it for a time or a
        // bounds element, nor what follows it for the rest of one.
        {"time-dans-un-commentaire.gpx",
         "trkpt",
         1,
         {"45.1 5.7", "45.2 5.8", "45.3 5.9"},
         {"1", "2", "3"},
         "<!-- pas de <time> ici -->\r\n<ele>210</ele>\r\n<extensions>\r\n",
         "</time>"},
        {"time-dans-un-cdata.gpx",
         "trkpt",
         1,
         {"45.1 5.7", "45.2 5.8", "45.3 5.9"},
         {"1", "2", "3"},
         "<desc><![CDATA[d\xC3\xA9part \xC3\xA0 l'heure, voir <time> plus bas]]></desc>\r\n"
         "<ele>220</ele>\r\n<extensions>\r\n",
         "</time>\r\n<sym>"},
        {"bounds-dans-un-commentaire.gpx",
         "trkpt",
         1,
         {"45.1 5.7", "45.2 5.8", "45.3 5.9"},
         {"1", "2", "3"},
         "</metadata>\r\n<!-- exported without <bounds> -->\r\n<trk>\r\n<name>Boucle</name>"
         "\r\n<trkseg>\r\n",
         "<bounds minlat"},
        {"bounds-dans-un-cdata.gpx",
         "trkpt",
         1,
         {"45.1 5.7", "45.2 5.8", "45.3 5.9"},
         {"1", "2", "3"},
         "<desc><![CDATA[Trac\xC3\xA9 sans <bounds exactes]]></desc>\r\n<keywords><![CDATA["
         "</bounds>]]></keywords>\r\n</metadata>\r\n<trk>\r\n",
         "<bounds minlat"},
        // The time behind the point's own prefix is its time; behind another prefix, in its
        // extensions, it is not.
        {"prefixes-time.gpx",
         "ns2:trkpt",
         1,
         {"45.1 5.7", "45.2 5.8", "45.3 5.9"},
         {"1", "2", "3"},
         "<ns2:extensions>\r\n<ns3:time xmlns:ns3=\"urn:vireloup:tests\">gardee</ns3:time>",
         "</ns2:time>\r\n</ns2:trkpt>"},
        // Elements whose names begin with the points' are no points; a closing tag may hold
        // blanks before its ">".
        {"noms-voisins.gpx",
         "trkpt",
         1,
         {"45.1 5.7", "45.2 5.8", "45.3 5.9"},
         {"1", "2", "3"},
         "<trkpt lat=\"45.2\" lon=\"5.8\">\r\n<ele>220</ele>\r\n</trkpt>",
         ""},
        // Attributes found by their whole names, a ">" in a value, a value that holds a double
        // quote.
        {"attributs.gpx",
         "trkpt",
         1,
         {"45.1 5.7", "45.2 5.8", "45.3 5.9", "45.4 6.0", "45.5\" 6.1"},
         {"1", "2", "3", "4", "5"},
         "<trkpt lat='45.5\"' lon=\"6.1\">\r\n</trkpt>",
         ""},
        // Only the attributes that a point has are written.
        {"sans-coordonnee.gpx",
         "trkpt",
         1,
         {"45.1 5.7", " 5.8", "45.3 ", " ", " 6.0"},
         {"1", "2", "3", "4", "5"},
         "<trkpt lon=\"5.8\">\r\n<ele>220</ele>\r\n</trkpt>",
         ""},
        // A document type's declarations and processing instructions hold no point.
        {"declarations.gpx",
         "trkpt",
         1,
         {"45.1 5.7", "45.2 5.8", "45.3 5.9", "45.4 6.0"},
         {"1", "2", "3", "4"},
         "<trkpt lat=\"45.2\" lon=\"5.8\">\r\n<?vireloup </trkpt> ?>\r\n<ele>220</ele>\r\n"
         "</trkpt>",
         ""},
    };
    for (const auto& cas1 : cas) {
        SCOPED_TRACE(cas1.fixture);
        const TDossierTemporaire dossier;
        const std::string octets = litFichier(sauvages / cas1.fixture);
        ASSERT_TRUE(bienForme(octets));
        const std::string entree = dossier.ecrit(cas1.fixture, octets);
        TSansSuivi recepteur;
        ASSERT_EQ(lireTrace(entree, recepteur), static_cast<std::int32_t>(cas1.coordonnees.size()));
        EXPECT_EQ(listePoints->balise, cas1.balise);
        EXPECT_EQ(segmentsAvecPoints(), cas1.segments);
        std::vector<std::string> coordonnees;
        std::vector<std::string> libelles;
        for (const TPoint& point : listePoints->points) {
            coordonnees.push_back(std::string(point.lat()) + " " + std::string(point.lon()));
            libelles.push_back(point.nom());
        }
        EXPECT_EQ(coordonnees, cas1.coordonnees);
        EXPECT_EQ(libelles, cas1.libelles);

        const auto [inversion, boucle] = sorties(entree);
        EXPECT_TRUE(bienForme(inversion)) << inversion;
        EXPECT_TRUE(bienForme(boucle)) << boucle;
        EXPECT_TRUE(contient(inversion, cas1.dansLesSorties)) << inversion;
        EXPECT_TRUE(contient(boucle, cas1.dansLesSorties)) << boucle;
        if (!cas1.horsDeLaBoucle.empty()) {
            EXPECT_FALSE(contient(boucle, cas1.horsDeLaBoucle)) << boucle;
            EXPECT_TRUE(contient(inversion, cas1.horsDeLaBoucle)) << inversion;
        }
    }
}

// The new start from the k-th point, either way, as an XML reader finds it: the loop in its
// track's first segment, every other element, text and comment as it was (the times and the
// turn instructions kept as they are).
void verifieBoucle(const std::string& entree, const TNoeud& lu, std::size_t k, bool inverse) {
    const TEntreesChgOrg entrees{.nomFichier = entree,
                                 .libelle = listePoints->points[k].nom(),
                                 .indexChoisi = static_cast<int>(k),
                                 .heures = THeures::garder,
                                 .supprimeBounds = false,
                                 .inverse = inverse,
                                 .indications = TIndications::garder};
    ASSERT_EQ(changeOrigine(entrees, listePoints, trace).genre, TGenreMessage::information);
    const std::optional<TNoeud> loop = arbreXml(litFichier(nomSortieChgOrg(entrees)));
    ASSERT_TRUE(loop.has_value());
    EXPECT_EQ(loop->decrit(), boucle(lu, k, inverse).decrit());
}

// The text of an element, its text children joined.
std::string texteDe(const TNoeud& noeud) {
    std::string texte;
    for (const TNoeud& enfant : noeud.enfants) {
        if (enfant.genre == TNoeud::TGenre::texte) {
            texte += enfant.valeur;
        }
    }
    return texte;
}

bool estElement(const TNoeud& noeud, std::string_view nom) {
    return noeud.genre == TNoeud::TGenre::element && noeud.nom == nom;
}

// How many names of tracks and routes `nomme` gives `ajout` where `sans` gives them as they
// were, the two trees being the same otherwise; none when they differ elsewhere, or a name
// otherwise. A name's text gets it after its last character that is not blank, or first when
// it has none; a track or route without a name element gets one first, holding the addition
// without its first blank.
std::optional<int> nomsChanges(const TNoeud& sans, const TNoeud& nomme, const std::string& ajout) {
    if (sans.genre != nomme.genre || sans.nom != nomme.nom || sans.valeur != nomme.valeur) {
        return std::nullopt;
    }
    const std::string seul = ajout.substr(1);
    const bool groupe = estElement(sans, "trk") || estElement(sans, "rte");
    int changes = 0;
    std::size_t j = 0;
    const bool sansNom = std::none_of(sans.enfants.begin(), sans.enfants.end(),
                                      [](const TNoeud& n) { return estElement(n, "name"); });
    if (groupe && sansNom && !nomme.enfants.empty() && estElement(nomme.enfants[0], "name")) {
        if (texteDe(nomme.enfants[0]) != seul) {
            return std::nullopt;
        }
        ++changes;
        ++j;
    }
    bool nomVu = false;
    for (const TNoeud& avant : sans.enfants) {
        if (j == nomme.enfants.size()) {
            return std::nullopt;
        }
        const TNoeud& apres = nomme.enfants[j++];
        if (groupe && !nomVu && estElement(avant, "name")) {
            nomVu = true;
            std::string attendu = texteDe(avant);
            const std::size_t dernier = attendu.find_last_not_of(" \t\r\n");
            attendu.insert(dernier == std::string::npos ? 0 : dernier + 1,
                           dernier == std::string::npos ? seul : ajout);
            // Or a track that the output does not name.
            if (estElement(apres, "name") && apres.valeur == avant.valeur &&
                texteDe(apres) == attendu) {
                ++changes;
                continue;
            }
        }
        const std::optional<int> dessous = nomsChanges(avant, apres, ajout);
        if (!dessous) {
            return std::nullopt;
        }
        changes += *dessous;
    }
    return j == nomme.enfants.size() ? std::optional(changes) : std::nullopt;
}

// The tracks (or the routes of a route file) that hold points, in a tree.
int groupesAvecPoints(const TNoeud& noeud, std::string_view groupe, std::string_view point) {
    const std::function<bool(const TNoeud&)> tientPoint = [&](const TNoeud& n) {
        return std::any_of(n.enfants.begin(), n.enfants.end(), [&](const TNoeud& enfant) {
            return estElement(enfant, point) || tientPoint(enfant);
        });
    };
    if (estElement(noeud, groupe)) {
        return tientPoint(noeud) ? 1 : 0;
    }
    int groupes = 0;
    for (const TNoeud& enfant : noeud.enfants) {
        groupes += groupesAvecPoints(enfant, groupe, point);
    }
    return groupes;
}

// The outputs with the names that say what was done, as an XML reader finds them: the outputs
// without, but for the names of the tracks that the reversal writes (every track that holds
// points, or every route of a route file), or of the track that the new start turns round.
void verifieNoms(const std::string& entree) {
    const std::size_t k = listePoints->points.size() / 2;
    const std::string libelle = listePoints->points[k].nom();
    const auto ecrit = [&](TNomTrace nomTrace, bool inversion) {
        if (inversion) {
            EXPECT_EQ(inverseOrdre(entree, THeures::garder, listePoints, trace, nomTrace).genre,
                      TGenreMessage::information);
            return arbreXml(litFichier(nomSortie(entree, "_INV")));
        }
        const TEntreesChgOrg entrees{.nomFichier = entree,
                                     .libelle = libelle,
                                     .indexChoisi = static_cast<int>(k),
                                     .heures = THeures::garder,
                                     .inverse = true,
                                     .nomTrace = nomTrace};
        EXPECT_EQ(changeOrigine(entrees, listePoints, trace).genre, TGenreMessage::information);
        return arbreXml(litFichier(nomSortieChgOrg(entrees)));
    };
    const bool route = listePoints->balise.ends_with("rtept");
    for (const bool inversion : {true, false}) {
        SCOPED_TRACE(inversion ? "reversal" : "new start the other way");
        const std::optional<TNoeud> sans = ecrit(TNomTrace::inchange, inversion);
        const std::optional<TNoeud> nomme = ecrit(TNomTrace::ditLAction, inversion);
        ASSERT_TRUE(sans.has_value());
        ASSERT_TRUE(nomme.has_value());
        const int groupes =
            groupesAvecPoints(*sans, route ? "rte" : "trk", route ? "rtept" : "trkpt");
        const std::optional<int> changes =
            nomsChanges(*sans, *nomme,
                        inversion ? " (inversée)" : " (départ\u00A0: " + libelle + ", inversée)");
        ASSERT_TRUE(changes.has_value()) << nomme->decrit();
        EXPECT_EQ(*changes, inversion ? groupes : std::min(groupes, 1));
    }
}

// What an XML reader finds in the outputs: the input's tracks, segments and points in reverse
// order for the reversal, and the loop in its track's first segment for the change of starting
// point; every other element, text and comment as it was (the times and the turn instructions
// kept as they are).
void verifieStructure(const std::string& entree, const std::string& octets) {
    const std::optional<TNoeud> lu = arbreXml(octets);
    ASSERT_TRUE(lu.has_value());
    ASSERT_EQ(inverseOrdre(entree, THeures::garder, listePoints, trace, TNomTrace::inchange,
                           TIndications::garder)
                  .genre,
              TGenreMessage::information);
    const std::optional<TNoeud> inversion = arbreXml(litFichier(nomSortie(entree, "_INV")));
    ASSERT_TRUE(inversion.has_value());
    EXPECT_EQ(inversion->decrit(), inverse(*lu).decrit());

    verifieBoucle(entree, *lu, listePoints->points.size() / 2, false);
    verifieBoucle(entree, *lu, listePoints->points.size() / 2, true);
    verifieNoms(entree);
}

// What an XML reader finds in the outputs with the filters on: the same trees as with them off,
// less the points' own time elements and the header's one-line bounds, each where its option
// asks; every other element, comment and CDATA text kept.
TEST(FichiersSauvages, FiltersLeaveOutThePointsTimesAndTheHeadersBoundsAndNothingElse) {
    // bounds-replie.gpx is not among them: its metadata, left without its bounds, holds only a
    // line end, which an XML reader takes for the text of an empty element.
    const std::vector<std::string> fixtures = {
        "time-dans-un-commentaire.gpx", "time-dans-un-cdata.gpx", "bounds-dans-un-commentaire.gpx",
        "bounds-dans-un-cdata.gpx",     "prefixes-time.gpx",      "time-sur-plusieurs-lignes.gpx",
        "cdata-commentaires.gpx",       "fins-de-ligne-cr.gpx",   "time-dans-une-instruction.gpx",
    };
    const auto filtre = [](TNoeud arbre, bool sansTime, bool sansBounds) {
        if (sansTime) {
            arbre = sansEnfants(std::move(arbre), {"trkpt", "rtept"}, "time");
        }
        return sansBounds ? sansEnfants(std::move(arbre), {"metadata"}, "bounds") : arbre;
    };
    for (const std::string& fixture : fixtures) {
        SCOPED_TRACE(fixture);
        const TDossierTemporaire dossier;
        const std::string octets = litFichier(sauvages / fixture);
        const std::string entree = dossier.ecrit(fixture, octets);
        TSansSuivi recepteur;
        ASSERT_GT(lireTrace(entree, recepteur), 1);
        const std::optional<TNoeud> lu = arbreXml(octets);
        ASSERT_TRUE(lu.has_value());

        const std::size_t k = listePoints->points.size() / 2;
        const std::string libelle = listePoints->points[k].nom();
        for (const bool sansTime : {true, false}) {
            for (const bool sansBounds : {true, false}) {
                SCOPED_TRACE(std::string(sansTime ? "sans" : "avec") + " time, " +
                             (sansBounds ? "sans" : "avec") + " bounds");
                ASSERT_EQ(changeOrigine({.nomFichier = entree,
                                         .libelle = libelle,
                                         .indexChoisi = static_cast<int>(k),
                                         .heures = sansTime ? THeures::supprimer : THeures::garder,
                                         .supprimeBounds = sansBounds},
                                        listePoints, trace)
                              .genre,
                          TGenreMessage::information);
                const std::optional<TNoeud> loop =
                    arbreXml(litFichier(nomSortie(entree, "_DEP_" + libelle)));
                ASSERT_TRUE(loop.has_value());
                EXPECT_EQ(loop->decrit(), filtre(boucle(*lu, k), sansTime, sansBounds).decrit());
            }
        }
        ASSERT_EQ(inverseOrdre(entree, THeures::supprimer, listePoints, trace).genre,
                  TGenreMessage::information);
        const std::optional<TNoeud> inversion = arbreXml(litFichier(nomSortie(entree, "_INV")));
        ASSERT_TRUE(inversion.has_value());
        EXPECT_EQ(inversion->decrit(), filtre(inverse(*lu), true, false).decrit());
    }
}

struct CasRefus {
    std::string fixture;
    std::int32_t points;
    TPointsMalPlaces malPlaces;
    std::string cause; // what the refusal says after the output's name
};

// Files whose points stand where no point belongs: read, then refused by both actions with a
// cause that says where.
std::vector<CasRefus> refus() {
    return {
        {"imbriques.gpx",
         2,
         {.raison = TPointsMalPlaces::TRaison::groupesImbriques, .lieu = {.point = 2}},
         "Les points de ce fichier sont rangés dans des éléments placés l'un dans l'autre (une "
         "trace "
         "à l'intérieur d'une autre, par exemple), à partir du point n° 2\u00A0: réécrit, il ne "
         "serait plus du XML bien formé."},
        {"point-dans-point.gpx",
         3,
         {.raison = TPointsMalPlaces::TRaison::pointDansUnPoint,
          .lieu = {.point = 2, .parent = "trkpt"}},
         "Le point n° 2 de ce fichier contient un autre point\u00A0: réécrit, il ne serait plus du "
         "XML bien formé."},
        {"extensions-de-waypoint.gpx",
         4,
         {.raison = TPointsMalPlaces::TRaison::groupesDifferents,
          .lieu = {.point = 3, .parent = "trkseg", .grandParent = "trk"},
          .premier = {.point = 1, .parent = "extensions", .grandParent = "wpt"}},
         "Les points de ce fichier sont rangés dans des éléments différents (le point n° 1 dans "
         "<extensions> dans <wpt>, le point n° 3 dans <trkseg> dans <trk>)\u00A0: réécrit, il "
         "mêlerait ces éléments."},
    };
}

bool refusee(const std::string& fixture) {
    const std::vector<CasRefus> cas = refus();
    return std::any_of(cas.begin(), cas.end(),
                       [&](const CasRefus& un) { return un.fixture == fixture; });
}

TEST(FichiersSauvages, TracksSegmentsCommentsAndEmptyElementsKeptInBothActions) {
    for (const auto& fichier : std::filesystem::directory_iterator(sauvages)) {
        const std::string nom = fichier.path().filename().string();
        if (refusee(nom) || nom == "bounds-replie.gpx") {
            continue;
        }
        SCOPED_TRACE(nom);
        const TDossierTemporaire dossier;
        const std::string octets = litFichier(fichier.path());
        const std::string entree = dossier.ecrit(nom, octets);
        TSansSuivi recepteur;
        (void)lireTrace(entree, recepteur);
        verifieStructure(entree, octets);
    }
}

// The two tracks read, reversed and looped, as the reversal and the loop write them.
TEST(FichiersSauvages, TwoTracksWithTheirTextsReversedOrLoopedInTheirOwn) {
    const TDossierTemporaire dossier;
    const std::string entree =
        dossier.ecrit("t.gpx", litFichier(sauvages / "traces-et-segments.gpx"));
    TSansSuivi recepteur;
    ASSERT_EQ(lireTrace(entree, recepteur), 7);
    EXPECT_EQ(segmentsAvecPoints(), 3);
    const auto [inversion, boucle] = sorties(entree);
    const std::vector<std::string> dansLInversion = {
        "</rte>\r\n  <trk>\r\n<name>vide</name>\r\n</trk>\r\n  <trk>\r\n    <name>track 2</name>"
        "\r\n    <trkseg>\r\n<trkpt lat=\"46.2\" lon=\"7.2\">\r\n</trkpt>\r\n<trkpt lat=\"46.1\" "
        "lon=\"7.1\">\r\n<name>Col</name>\r\n</trkpt>\r\nx\r\n    </trkseg>\r\n  </trk>\r\n  "
        "<trk>\r\n    <name>track 1</name>",
        "</extensions>\r\n    </trkseg>\r\n    <trkseg>\r\n    </trkseg>\r\n    <trkseg>\r\n"
        "<trkpt lat=\"45.3\" lon=\"5.9\">\r\n</trkpt>\r\n<trkpt lat=\"45.2\" lon=\"5.8\">\r\n"
        "<ele>220</ele>\r\n<extensions>\r\n<gpxx:hr a=\"1\"></gpxx:hr>\r\n</extensions>\r\n"
        "</trkpt>\r\n      <!-- B -->\r\n<trkpt lat=\"45.1\" lon=\"5.7\">\r\n<ele>210</ele>\r\n"
        "<sat></sat>\r\n</trkpt>\r\n <!-- A -->\r\n<!-- C -->\r\n    </trkseg>\r\n  </trk>\r\n  "
        "<extensions>",
        "    <desc></desc>\r\n",
    };
    for (const std::string& attendu : dansLInversion) {
        EXPECT_TRUE(contient(inversion, attendu)) << attendu << "\n" << inversion;
    }
    // From the second point: the run of the first track in its first segment, the track's
    // other segment with points left out, its empty one kept, and the other tracks as they were.
    EXPECT_TRUE(contient(boucle, "<trkpt lat=\"45.5\" lon=\"6.1\">\r\n</trkpt>\r\n<trkpt "
                                 "lat=\"45.1\" lon=\"5.7\">\r\n<ele>210</ele>\r\n<sat></sat>\r\n"
                                 "</trkpt>\r\n <!-- A -->\r\n<trkpt lat=\"45.2\""))
        << boucle;
    EXPECT_TRUE(contient(boucle, "<!-- C -->\r\n    </trkseg>\r\n    <trkseg>\r\n    </trkseg>"
                                 "\r\n  </trk>\r\n  <trk>\r\n    <name>track 2</name>\r\n    "
                                 "<trkseg>\r\n      <trkpt lat=\"46.1\" lon=\"7.1\">\r\n<name>Col"
                                 "</name>\r\n</trkpt>x\r\n      <trkpt lat=\"46.2\" lon=\"7.2\"/>"
                                 "\r\n    </trkseg>\r\n  </trk>\r\n  <trk>\r\n<name>vide</name>"
                                 "\r\n</trk>\r\n  <extensions>"))
        << boucle;
    EXPECT_FALSE(contient(boucle, "SegmentExtension"));
}

} // namespace

void PrintTo(const TTracePoints& tracePoints, std::ostream* flux) {
    *flux << "[" << tracePoints.points.debut << ", " << tracePoints.points.fin << ") in "
          << tracePoints.segments << " segments";
}

namespace {

// The tracks that hold points, as a new start turns one round: a route file, and a file whose
// points stand in no track, count as one.
TEST(FichiersSauvages, EachPointStandsInOneTrack) {
    const std::vector<std::pair<std::filesystem::path, std::vector<TTracePoints>>> cas = {
        {sauvages / "traces-et-segments.gpx", {{{0, 5}, 2}, {{5, 7}, 1}}},
        {sauvages / "segments.gpx", {{{0, 2}, 2}, {{2, 4}, 1}}},
        {sauvages / "routes.gpx", {{{0, 3}, 2}}},
        {sauvages / "balises-espacees.gpx", {{{0, 3}, 1}}},
        {std::filesystem::path(DONNEES_TEST) / "deux-traces.gpx", {{{0, 4}, 2}, {{4, 8}, 1}}},
    };
    for (const auto& [fichier, traces] : cas) {
        SCOPED_TRACE(fichier.filename().string());
        const TDossierTemporaire dossier;
        TSansSuivi recepteur;
        (void)lireTrace(dossier.ecrit("t.gpx", litFichier(fichier)), recepteur);
        EXPECT_EQ(tracesAvecPoints(*trace, listePoints->points.size()), traces);
        for (std::size_t i = 0; i < listePoints->points.size(); ++i) {
            EXPECT_TRUE(traceDuPoint(traces, i).points.contient(i)) << i;
        }
    }
}

// A new start in either of two tracks, each with its name, description and extensions, and a
// waypoint written inside the second: the track that holds the start is turned round alone, with
// its times recomputed from its own first time and the median of its own steps; the other one,
// and all that stands outside them, is written as it was.
TEST(FichiersSauvages, ANewStartTurnsItsOwnTrackRoundAndKeepsTheOthers) {
    const std::string octets = litFichier(std::filesystem::path(DONNEES_TEST) / "deux-traces.gpx");
    const std::optional<TNoeud> lu = arbreXml(octets);
    ASSERT_TRUE(lu.has_value());
    const auto heure = [](const char* hms) { return std::string("2024-06-01T") + hms + "Z"; };
    const std::vector<std::string> matin = {heure("08:00:00"), heure("08:01:00"), heure("08:03:00"),
                                            heure("08:04:00")};
    const std::vector<std::string> apresMidi = {heure("14:00:00"), heure("14:00:10"),
                                                heure("14:00:20"), heure("14:00:30")};
    const auto suivies = [](std::vector<std::string> a, const std::vector<std::string>& b) {
        a.insert(a.end(), b.begin(), b.end());
        return a;
    };
    struct TCas {
        std::size_t k;
        // Every time of the output with times recomputed, in file order.
        std::vector<std::string> heures;
    };
    const std::vector<TCas> cas = {
        // The steps of the first track: 60, 120 and 60 s; its added step lasts 60 s.
        {0, suivies({heure("08:00:00"), heure("08:01:00"), heure("08:03:00"), heure("08:04:00"),
                     heure("08:05:00")},
                    apresMidi)},
        {2, suivies({heure("08:00:00"), heure("08:01:00"), heure("08:02:00"), heure("08:03:00"),
                     heure("08:05:00")},
                    apresMidi)},
        // Those of the second, 10 s each: the gap of six hours between the tracks is no step.
        {5, suivies(matin, {heure("14:00:00"), heure("14:00:10"), heure("14:00:20"),
                            heure("14:00:30"), heure("14:00:40")})},
        {7, suivies(matin, {heure("14:00:00"), heure("14:00:10"), heure("14:00:20"),
                            heure("14:00:30"), heure("14:00:40")})},
    };
    for (const TCas& c : cas) {
        SCOPED_TRACE(c.k);
        const TDossierTemporaire dossier;
        const std::string entree = dossier.ecrit("deux-traces.gpx", octets);
        TSansSuivi recepteur;
        ASSERT_EQ(lireTrace(entree, recepteur), 8);
        verifieBoucle(entree, *lu, c.k, false);
        verifieBoucle(entree, *lu, c.k, true);

        const std::string libelle = listePoints->points[c.k].nom();
        ASSERT_EQ(changeOrigine({.nomFichier = entree,
                                 .libelle = libelle,
                                 .indexChoisi = static_cast<int>(c.k),
                                 .heures = THeures::recalculer},
                                listePoints, trace),
                  messageSucces(nomSortie(entree, "_DEP_" + libelle)));
        const std::string sortie = litFichier(nomSortie(entree, "_DEP_" + libelle));
        EXPECT_EQ(heuresEcrites(sortie), c.heures);
        for (const char* garde : {"<name>Parking</name>", "<name>Source</name>", "<name>Matin",
                                  "<desc>Un segment", "Blue", "Red", "<gpxx:x>1"}) {
            EXPECT_TRUE(contient(sortie, garde)) << garde;
        }
    }
}

// Points within one another, or in groups of different kinds, cannot be rewritten into a
// well-formed file that keeps each element where it was: both actions refuse and write nothing.
TEST(FichiersSauvages, PointsWhereNoPointBelongsAreRefusedWithWhere) {
    for (const auto& [fixture, points, malPlaces, cause] : refus()) {
        SCOPED_TRACE(fixture);
        const TDossierTemporaire dossier;
        const std::string octets = litFichier(sauvages / fixture);
        ASSERT_TRUE(bienForme(octets));
        const std::string entree = dossier.ecrit("t.gpx", octets);
        TSansSuivi recepteur;
        ASSERT_EQ(lireTrace(entree, recepteur), points);
        ASSERT_TRUE(trace->malPlaces.has_value());
        EXPECT_EQ(*trace->malPlaces, malPlaces);
        EXPECT_EQ(inverseOrdre(entree, THeures::recalculer, listePoints, trace),
                  messageEchecCreation(nomSortie(entree, "_INV"), cause));
        EXPECT_EQ(changeOrigine({.nomFichier = entree, .libelle = "1", .indexChoisi = 0},
                                listePoints, trace),
                  messageEchecCreation(nomSortie(entree, "_DEP_1"), cause));
        EXPECT_EQ(listeDossier(dossier.chemin()), "t.gpx");
    }
}

// Every real file of the shared corpus, when it is there: both actions give a well-formed
// output for every well-formed input that holds points, and the outputs hold what they must.
TEST(FichiersSauvages, EveryCorpusFileGivesWellFormedOutputs) {
    const std::filesystem::path corpus = CORPUS;
    if (!std::filesystem::is_directory(corpus)) {
        GTEST_SKIP() << "no corpus at " << corpus;
    }
    // Counts the files that got as far as being rewritten, so that a folder where all are passed
    // over fails at the end and does not pass for want of work.
    int lus = 0;
    for (const auto& entree : std::filesystem::directory_iterator(corpus)) {
        if (entree.path().extension() != ".gpx") {
            continue;
        }
        SCOPED_TRACE(entree.path().filename().string());
        const TDossierTemporaire dossier;
        const std::string octets = litFichier(entree.path());
        const std::string copie = dossier.ecrit(entree.path().filename().string(), octets);
        TSansSuivi recepteur;
        try {
            // Fewer than two points would leave `sorties` without the second point it starts the
            // loop from.
            if (lireTrace(copie, recepteur) < 2) {
                continue;
            }
        } catch (const ETraceInvalide&) {
            continue;
        }
        ++lus;
        const auto [inversion, boucle] = sorties(copie);
        // An input that is not well-formed still has to give two successful outputs, which
        // `sorties` expects, but nothing is asked of their structure.
        if (bienForme(octets)) {
            EXPECT_TRUE(bienForme(inversion));
            EXPECT_TRUE(bienForme(boucle));
            verifieStructure(copie, octets);
        }
    }
    EXPECT_GT(lus, 0);
}

// Only the times of the track that a new start turns round count: a planned track without
// times beside a ride neither keeps the ride's times from being recomputed nor gets a note; one
// whose times are partial gets the note for its own point.
TEST(FichiersSauvages, ANewStartChecksTheTimesOfItsOwnTrack) {
    const auto point = [](const char* lat, const char* heure) {
        return std::string("<trkpt lat=\"") + lat + "\" lon=\"5\">" +
               (*heure != 0 ? std::string("<time>2024-06-01T") + heure + "Z</time>" : "") +
               "</trkpt>";
    };
    const std::string balade = "<gpx><trk><trkseg>" + point("45", "08:00:00") +
                               point("45.01", "08:00:30") + point("45.0001", "08:01:00") +
                               "</trkseg></trk><trk><trkseg>";
    const std::string prevue = balade + point("46", "") + point("46.01", "") +
                               point("46.0001", "") + "</trkseg></trk></gpx>";
    const std::string partielle = balade + point("46", "") + point("46.01", "09:00:00") +
                                  point("46.0001", "") + "</trkseg></trk></gpx>";
    struct TCas {
        const std::string* texte;
        std::size_t k;
        std::string note;
        std::vector<std::string> heures; // in file order
    };
    const std::string ride = "2024-06-01T08:00:";
    const std::vector<TCas> cas = {
        {&prevue,
         1,
         "",
         {ride + "00Z", ride + "30Z", "2024-06-01T08:01:00Z", "2024-06-01T08:01:30Z"}},
        {&prevue, 4, "", {ride + "00Z", ride + "30Z", "2024-06-01T08:01:00Z"}},
        {&partielle,
         4,
         noteHeuresIllisibles(4),
         {ride + "00Z", ride + "30Z", "2024-06-01T08:01:00Z", "2024-06-01T09:00:00Z",
          "2024-06-01T09:00:00Z"}},
    };
    for (const TCas& c : cas) {
        SCOPED_TRACE(c.k);
        const TDossierTemporaire dossier;
        const std::string entree = dossier.ecrit("t.gpx", *c.texte);
        TSansSuivi recepteur;
        ASSERT_EQ(lireTrace(entree, recepteur), 6);
        const std::string libelle = listePoints->points[c.k].nom();
        const TMessage message = changeOrigine({.nomFichier = entree,
                                                .libelle = libelle,
                                                .indexChoisi = static_cast<int>(c.k),
                                                .heures = THeures::recalculer},
                                               listePoints, trace);
        EXPECT_EQ(message.genre, TGenreMessage::information) << message.texte;
        EXPECT_EQ(message.note, c.note);
        const std::string sortie = litFichier(nomSortie(entree, "_DEP_" + libelle));
        EXPECT_EQ(heuresEcrites(sortie), c.heures);
    }
}

// The output written by two threads in lots of `parLot` points, the times as chosen; the
// reversal, or the loop from a point either way.
std::string ecritParLots(const std::filesystem::path& sortie, THeures choix,
                         std::optional<TDepartBoucle> depart, std::size_t parLot) {
    TEcritureHeures heures(
        choix, *listePoints, depart.has_value(),
        depart ? traceDuPoint(tracesAvecPoints(*trace, listePoints->points.size()), depart->index)
                     .points
               : tousLesPoints);
    (void)avecRepli(heures, [&] {
        return genereFichier(sortie.string(), 0644, [&](TFichierSortie& fichier) {
            return depart ? ecritBoucle(fichier, *listePoints, *trace, *depart, heures, {}, parLot)
                          : ecritInverse(fichier, *listePoints, *trace, heures, {}, parLot);
        });
    });
    return litFichier(sortie);
}

// Written by two threads, a lot of points each in turn, both outputs of every file hold byte for
// byte what one thread writes, times kept or recomputed: the fixtures, the wild files, and the
// corpus when it is there.
TEST(FichiersSauvages, TwoThreadsWriteWhatOneWrites) {
    std::vector<std::filesystem::path> fichiers;
    for (const std::filesystem::path& dossier :
         {std::filesystem::path(DONNEES_TEST), sauvages, std::filesystem::path(CORPUS)}) {
        if (std::filesystem::is_directory(dossier)) {
            for (const auto& entree : std::filesystem::directory_iterator(dossier)) {
                if (entree.path().extension() == ".gpx") {
                    fichiers.push_back(entree.path());
                }
            }
        }
    }
    const TDossierTemporaire dossier;
    const std::filesystem::path sortie = dossier.chemin() / "sortie.gpx";
    for (const std::filesystem::path& fichier : fichiers) {
        SCOPED_TRACE(fichier.string());
        TSansSuivi recepteur;
        try {
            (void)lireTrace(dossier.ecrit("entree.gpx", litFichier(fichier)), recepteur);
        } catch (const ETraceInvalide&) {
            continue;
        }
        if (trace->malPlaces) {
            continue;
        }
        const std::size_t milieu = listePoints->points.size() / 2;
        for (const THeures choix : {THeures::garder, THeures::recalculer}) {
            for (const std::optional<TDepartBoucle> depart :
                 {std::optional<TDepartBoucle>(), std::optional(TDepartBoucle{milieu, false}),
                  std::optional(TDepartBoucle{milieu, true})}) {
                const std::string seul = ecritParLots(sortie, choix, depart, SIZE_MAX);
                for (const std::size_t parLot : {1, 3}) {
                    ASSERT_EQ(ecritParLots(sortie, choix, depart, parLot), seul) << parLot;
                }
            }
        }
    }
}

} // namespace
