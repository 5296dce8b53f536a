// The turn instructions of routes, written for the ride of each output, as an XML reader finds
// them: where each stands, in which order, what it says, how far and how long to the next.
#include "rewrite/actions.h"
#include "rewrite/nom_sortie.h"
#include "tests/rewrite/arbre_xml.h"
#include "tests/support/fichiers.h"
#include "track/lecture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace {

const std::filesystem::path donnees = DONNEES_TEST;
const std::filesystem::path indications = donnees / "indications";

// The forms as an XML reader tells them apart in an output.
enum class TLecture { locus, waypoints, route, commentaire };

// One instruction of an output, whatever its form: what it says is the texts of its name,
// symbol, type and action number, or description, turn and angle, or the comment's command and
// junction, joined by "/".
struct TLue {
    double lat = 0;
    double lon = 0;
    std::string dit;
    std::optional<double> metres = {};
    std::optional<double> secondes = {};
    std::optional<long> index = {};
};

std::ostream& operator<<(std::ostream& flux, const TLue& lue) {
    flux << lue.lat << " " << lue.lon << " " << lue.dit;
    if (lue.metres) {
        flux << " " << *lue.metres << " m";
    }
    if (lue.secondes) {
        flux << " " << *lue.secondes << " s";
    }
    if (lue.index) {
        flux << " #" << *lue.index;
    }
    return flux;
}

// The text of the first element named `nom` among the node's descendants.
std::optional<std::string> texte(const TNoeud& noeud, const std::string& nom) {
    for (const TNoeud& enfant : noeud.enfants) {
        if (enfant.genre == TNoeud::TGenre::element && enfant.nom == nom) {
            return enfant.enfants.empty() ? std::string() : enfant.enfants.front().valeur;
        }
        if (std::optional<std::string> trouve = texte(enfant, nom)) {
            return trouve;
        }
    }
    return std::nullopt;
}

double attribut(const TNoeud& noeud, const std::string& nom) {
    const std::size_t p = noeud.valeur.find(" " + nom + "=");
    return std::stod(noeud.valeur.substr(p + nom.size() + 2));
}

std::optional<double> nombre(const std::optional<std::string>& texte) {
    return texte ? std::optional(std::stod(*texte)) : std::nullopt;
}

std::string joint(const std::vector<std::optional<std::string>>& textes) {
    std::string dit;
    for (const std::optional<std::string>& t : textes) {
        if (t) {
            dit += (dit.empty() ? "" : "/") + *t;
        }
    }
    return dit;
}

void elements(const TNoeud& noeud, const std::string& nom, std::vector<const TNoeud*>& trouves) {
    for (const TNoeud& enfant : noeud.enfants) {
        if (enfant.genre == TNoeud::TGenre::element && enfant.nom == nom) {
            trouves.push_back(&enfant);
        }
        elements(enfant, nom, trouves);
    }
}

// The comment's "$turn$" entries, their columns trimmed.
void entrees(const std::string& commentaire, std::vector<TLue>& lues) {
    for (std::size_t p = commentaire.find("$turn$"); p != std::string::npos;
         p = commentaire.find("$turn$", p + 1)) {
        std::istringstream colonnes(
            commentaire.substr(p + 6, commentaire.find('$', p + 6) - p - 6));
        std::vector<std::string> champs;
        for (std::string champ; std::getline(colonnes, champ, ';');) {
            champ.erase(0, champ.find_first_not_of(' '));
            champs.push_back(champ);
        }
        lues.push_back({.lat = std::stod(champs[3]),
                        .lon = std::stod(champs[2]),
                        .dit = champs[0] + "/" + champs[5],
                        .metres = std::stod(champs[4]),
                        .index = std::stol(champs[1])});
    }
}

std::vector<TLue> lues(const std::string& octets, TLecture lecture) {
    const std::optional<TNoeud> document = documentXml(octets);
    EXPECT_TRUE(document.has_value());
    std::vector<TLue> lues;
    if (!document) {
        return lues;
    }
    if (lecture == TLecture::commentaire) {
        for (const TNoeud& noeud : document->enfants) {
            if (noeud.genre == TNoeud::TGenre::commentaire) {
                entrees(noeud.valeur, lues);
            }
        }
        return lues;
    }
    std::vector<const TNoeud*> trouves;
    elements(*document, lecture == TLecture::route ? "rtept" : "wpt", trouves);
    for (const TNoeud* noeud : trouves) {
        const bool locus = texte(*noeud, "rtePointAction").has_value();
        if (lecture == TLecture::route) {
            lues.push_back({.lat = attribut(*noeud, "lat"),
                            .lon = attribut(*noeud, "lon"),
                            .dit = joint({texte(*noeud, "desc"), texte(*noeud, "turn"),
                                          texte(*noeud, "turn-angle")}),
                            .secondes = nombre(texte(*noeud, "time")),
                            .index = nombre(texte(*noeud, "offset"))});
        } else if (locus == (lecture == TLecture::locus)) {
            lues.push_back({.lat = attribut(*noeud, "lat"),
                            .lon = attribut(*noeud, "lon"),
                            .dit = joint({texte(*noeud, "name"), texte(*noeud, "sym"),
                                          texte(*noeud, "type"), texte(*noeud, "rtePointAction")}),
                            .metres = nombre(texte(*noeud, "rteDistance")),
                            .secondes = nombre(texte(*noeud, "rteTime"))});
        }
    }
    return lues;
}

// Positions as written, what each says exactly; distances within a metre, times within half a
// second (OsmAnd writes whole seconds).
void compare(const std::vector<TLue>& obtenues, const std::vector<TLue>& attendues) {
    ASSERT_EQ(obtenues.size(), attendues.size());
    for (std::size_t i = 0; i < obtenues.size(); ++i) {
        SCOPED_TRACE(i);
        const TLue& o = obtenues[i];
        const TLue& a = attendues[i];
        EXPECT_DOUBLE_EQ(o.lat, a.lat) << o;
        EXPECT_DOUBLE_EQ(o.lon, a.lon) << o;
        EXPECT_EQ(o.dit, a.dit) << o;
        EXPECT_EQ(o.index, a.index) << o;
        EXPECT_EQ(o.metres.has_value(), a.metres.has_value()) << o;
        if (o.metres && a.metres) {
            EXPECT_NEAR(*o.metres, *a.metres, 1) << o;
        }
        EXPECT_EQ(o.secondes.has_value(), a.secondes.has_value()) << o;
        if (o.secondes && a.secondes) {
            EXPECT_NEAR(*o.secondes, *a.secondes, 0.51) << o;
        }
    }
}

struct TAttendues {
    TLecture lecture;
    std::vector<TLue> lues;
};

struct CasIndications {
    std::filesystem::path fichier;
    std::optional<std::size_t> depart; // none: the reversal
    std::vector<TAttendues> attendues;
    std::string note;
    bool inverse = false; // the new start the other way
};

// The output of the case's action with the times kept as they are, its instructions
// recomputed; its message's note in `note`.
std::string sortie(const TDossierTemporaire& dossier, const std::filesystem::path& fichier,
                   std::optional<std::size_t> depart, TIndications choix, std::string& note,
                   bool inverse = false) {
    const std::string entree = dossier.ecrit(fichier.filename().string(), litFichier(fichier));
    TSansSuivi recepteur;
    EXPECT_GT(lireTrace(entree, recepteur), 1);
    if (!depart) {
        const TMessage message =
            inverseOrdre(entree, THeures::garder, listePoints, trace, TNomTrace::inchange, choix);
        EXPECT_EQ(message.genre, TGenreMessage::information) << message.texte;
        note = message.note;
        return litFichier(nomSortieInverse(entree));
    }
    const TEntreesChgOrg entrees{.nomFichier = entree,
                                 .libelle = listePoints->points[*depart].nom(),
                                 .indexChoisi = static_cast<int>(*depart),
                                 .heures = THeures::garder,
                                 .inverse = inverse,
                                 .indications = choix};
    const TMessage message = changeOrigine(entrees, listePoints, trace);
    EXPECT_EQ(message.genre, TGenreMessage::information) << message.texte;
    note = message.note;
    return litFichier(nomSortieChgOrg(entrees));
}

void verifie(const std::vector<CasIndications>& cas) {
    for (const CasIndications& c : cas) {
        SCOPED_TRACE(c.fichier.filename().string() + (c.depart ? " from a new start" : ""));
        const TDossierTemporaire dossier;
        std::string note;
        const std::string ecrit =
            sortie(dossier, c.fichier, c.depart, TIndications::retourner, note, c.inverse);
        for (const TAttendues& attendues : c.attendues) {
            SCOPED_TRACE(static_cast<int>(attendues.lecture));
            compare(lues(ecrit, attendues.lecture), attendues.lues);
        }
        EXPECT_EQ(note, c.note);
    }
}

// The Z route, right then left: 314.51 m east to its first junction (point 2), 222.39 m south
// to its second (point 4), 314.52 m east to its end; 667.18 m straight from its end back to its
// start. Its Locus waypoints give 40 s and 63 s to the next, its OsmAnd route 50 s from the
// start, 40 s and 63 s. Reversed, it is again a right then a left; each time to the next keeps
// its stretch's pace, the stretch that had no time its route's mean pace.
constexpr double premiere = 314.51;
constexpr double seconde = 222.39;
constexpr double couture = 667.18;
constexpr double allureLocus = 103 / (222.39 + 314.52);
constexpr double allureOsmand = 153 / (314.51 + 222.39 + 314.52);

TEST(Indications, TheZRouteReversedIsARightThenALeftInEachForm) {
    const TLue eglise{45.0005, 5.003, "Turn left at the church"};
    verifie({
        {indications / "z-locus.gpx",
         std::nullopt,
         {{TLecture::locus,
           {{44.998, 5.004, "right/7", seconde, 40},
            {45, 5.004, "left/4", premiere, premiere * allureLocus}}}},
         "2 indications de direction retournées"},
        {indications / "z-osmand.gpx",
         std::nullopt,
         {{TLecture::route,
           {{44.998, 5.008, "start", std::nullopt, 63, 0},
            {44.998, 5.004, "right/TR/90", std::nullopt, 40, 2},
            {45, 5.004, "left/TL/-90", std::nullopt, 50, 4},
            {45, 5, "destination", std::nullopt, 0, 6}}}},
         "2 indications de direction retournées"},
        {indications / "z-commentaire.gpx",
         std::nullopt,
         {{TLecture::commentaire,
           {{44.998, 5.004, "TR/6(90)6 (-90)2", seconde, std::nullopt, 2},
            {45, 5.004, "TL/6(-90)6 (90)6 (0)4", premiere, std::nullopt, 4}}}},
         "2 indications de direction retournées"},
        // The church's waypoint names a direction but is no instruction: it stays in its place.
        // The right's waypoint stands 4 m off the track: it is the right at point 2.
        {indications / "z-symboles.gpx",
         std::nullopt,
         {{TLecture::waypoints,
           {{44.998, 5.004, "Slight Right/TSLR"}, eglise, {45.00004, 5.004, "left/left/Left"}}}},
         "2 indications de direction retournées"},
    });
}

// From the point between the two junctions (3): the left comes first, and its distance runs
// over the seam; the right's, to the end of the ride. The route's start and end go to the new
// start.
TEST(Indications, TheZRouteFromANewStartInEachForm) {
    const double gaucheADroite = 314.52 + couture + premiere;
    const double droiteAFin = 111.19;
    const TLue eglise{45.0005, 5.003, "Turn left at the church"};
    verifie({
        {indications / "z-locus.gpx",
         3,
         {{TLecture::locus,
           {{44.998, 5.004, "left/4", gaucheADroite, 63 + (couture + premiere) * allureLocus},
            {45, 5.004, "right/7", droiteAFin, 40 * droiteAFin / seconde}}}},
         "2 indications de direction recalculées"},
        {indications / "z-osmand.gpx",
         3,
         {{TLecture::route,
           {{44.999, 5.004, "start", std::nullopt, 40 * 111.2 / seconde, 0},
            {44.998, 5.004, "left/TL/-90", std::nullopt, 63 + couture * allureOsmand + 50, 1},
            {45, 5.004, "right/TR/90", std::nullopt, 40 * droiteAFin / seconde, 6},
            {44.999, 5.004, "destination", std::nullopt, 0, 7}}}},
         "2 indications de direction recalculées"},
        {indications / "z-commentaire.gpx",
         3,
         {{TLecture::commentaire,
           {{44.998, 5.004, "TL/6(-90)6 (0)2", gaucheADroite, std::nullopt, 1},
            {45, 5.004, "TR/6(90)6 (0)6 (-90)4", droiteAFin, std::nullopt, 6}}}},
         "2 indications de direction recalculées"},
        {indications / "z-symboles.gpx",
         3,
         {{TLecture::waypoints,
           {{44.998, 5.004, "Slight Left/TSLL"}, eglise, {45.00004, 5.004, "right/right/Right"}}}},
         "2 indications de direction recalculées"},
    });
}

// From the same point the other way (to the start, then from the end): the right at point 2 comes
// first as a left, its distance over the seam; the left at point 4 comes last as a right.
TEST(Indications, TheZRouteFromANewStartTheOtherWayInEachForm) {
    const double gaucheADroite = premiere + couture + 314.52;
    const double droiteAFin = 111.19;
    const TLue eglise{45.0005, 5.003, "Turn left at the church"};
    const std::string note = "2 indications de direction retournées";
    verifie({
        {indications / "z-locus.gpx",
         3,
         {{TLecture::locus,
           {{45, 5.004, "left/4", gaucheADroite, 63 + (premiere + couture) * allureLocus},
            {44.998, 5.004, "right/7", droiteAFin, 40 * droiteAFin / seconde}}}},
         note,
         true},
        {indications / "z-osmand.gpx",
         3,
         {{TLecture::route,
           {{44.999, 5.004, "start", std::nullopt, 40 * 111.2 / seconde, 0},
            {45, 5.004, "left/TL/-90", std::nullopt, 50 + couture * allureOsmand + 63, 1},
            {44.998, 5.004, "right/TR/90", std::nullopt, 40 * droiteAFin / seconde, 6},
            {44.999, 5.004, "destination", std::nullopt, 0, 7}}}},
         note,
         true},
        {indications / "z-commentaire.gpx",
         3,
         {{TLecture::commentaire,
           {{45, 5.004, "TL/6(-90)6 (90)6 (0)4", gaucheADroite, std::nullopt, 1},
            {44.998, 5.004, "TR/6(90)6 (-90)2", droiteAFin, std::nullopt, 6}}}},
         note,
         true},
        {indications / "z-symboles.gpx",
         3,
         {{TLecture::waypoints,
           {{45.00004, 5.004, "left/left/Left"}, eglise, {44.998, 5.004, "Slight Right/TSLR"}}}},
         note,
         true},
    });
}

// The L route with a roundabout, every form in one file, the waypoints after the track: the
// roundabout's exit (point 2) is left out of the reversal, in each form, and the left (point 4)
// becomes a right whose next is the ride's end. A waypoint of type Left a kilometre off the
// track stands on no ride: it stays as it is. A new start keeps the exits.
TEST(Indications, TheLRouteWithARoundaboutEveryFormInOneFile) {
    const double jusquAuRondPoint = 314.51;
    const double rondPointAGauche = 314.51;
    const double gaucheAFin = 222.39;
    const double allureL = 85 / (rondPointAGauche + gaucheAFin);
    const double allureOsmandL = 131 / (jusquAuRondPoint + rondPointAGauche + gaucheAFin);
    const TLue loin{45.01, 5.008, "far/Left"};
    verifie({
        {indications / "l-rond-point.gpx",
         std::nullopt,
         {{TLecture::locus,
           {{45, 5.008, "right/7", jusquAuRondPoint + rondPointAGauche,
             45 + jusquAuRondPoint * allureL}}},
          {TLecture::waypoints, {loin, {45, 5.008, "right/right/Right"}}},
          {TLecture::route,
           {{45.002, 5.008, "start", std::nullopt, 40, 0},
            {45, 5.008, "right/TR/90", std::nullopt, 91, 2},
            {45, 5, "destination", std::nullopt, 0, 6}}},
          {TLecture::commentaire,
           {{45, 5.008, "TR/6(90)6 (-90)6", jusquAuRondPoint + rondPointAGauche, std::nullopt,
             2}}}},
         "4 indications de direction retournées, 4 sorties de rond-point retirées"},
        {indications / "l-rond-point.gpx",
         5,
         {{TLecture::locus,
           {{45, 5.004, "Take exit 2/28", rondPointAGauche, 45},
            {45, 5.008, "left/4", 111.19, 40 * 111.19 / gaucheAFin}}},
          {TLecture::waypoints,
           {{45, 5.004, "Take exit 2/rndb2/RNDB2"}, loin, {45, 5.008, "left/left/Left"}}},
          {TLecture::route,
           {{45.001, 5.008, "start", std::nullopt, 20 + couture * allureOsmandL + 46, 0},
            {45, 5.004, "Take exit 2/RNDB2/10", std::nullopt, 45, 4},
            {45, 5.008, "left/TL/-90", std::nullopt, 20, 6},
            {45.001, 5.008, "destination", std::nullopt, 0, 7}}},
          {TLecture::commentaire,
           {{45, 5.004, "RNDB2/6(10)6 (-80)4 (100)4", rondPointAGauche, std::nullopt, 4},
            {45, 5.008, "TL/6(-90)6 (0)6", 111.19, std::nullopt, 6}}}},
         "8 indications de direction recalculées"},
    });
}

// A figure of eight passes its crossing (points 1 and 5) twice: the waypoint of each pass, at
// one position, stands at its own pass, and the reversal meets the second one first.
TEST(Indications, ACrossingPassedTwice) {
    const double allure = 85 / (157.25 + 111.19 + 157.26 + 111.19 + 111.19);
    verifie({{indications / "huit-locus.gpx",
              std::nullopt,
              {{TLecture::locus,
                {{45, 5.002, "straight/1", 111.19, 15},
                 {45.001, 5.002, "right/7", 157.26, 20},
                 {45.001, 5.004, "right/7", 111.19, 15},
                 {45, 5.004, "right/7", 157.25, 20},
                 {45, 5.002, "straight/1", 157.25, 157.25 * allure}}}},
              "5 indications de direction retournées"}});
}

// The Z route cut in two segments between its points 3 and 4, 111.19 m apart: a reversal keeps
// them apart, and the gap counts for nothing; a new start joins them in a straight line, which
// counts, at the route's mean pace, as the straight line back to the start does.
TEST(Indications, SegmentsKeptApartOrJoined) {
    const double entre = 111.19;
    const double allure = 103 / (entre + 314.52);
    verifie({
        {indications / "segments-locus.gpx",
         std::nullopt,
         {{TLecture::locus,
           {{44.998, 5.004, "right/7", entre, 40},
            {45, 5.004, "left/4", premiere, premiere * allure}}}},
         "2 indications de direction retournées"},
        {indications / "segments-locus.gpx",
         1,
         {{TLecture::locus,
           {{45, 5.004, "right/7", entre + entre, 40 + entre * allure},
            {44.998, 5.004, "left/4", 314.52 + couture + 157.25,
             63 + (couture + 157.25) * allure}}}},
         "2 indications de direction recalculées"},
    });
}

// BRouter's own examples (its web client's tests), when the corpus is there: the Locus
// waypoints, the OsmAnd route, the comment block and the waypoints of "gpsies", reversed and
// from their fourth point (not a loop: the seam runs 224.26 m back to the start).
TEST(Indications, BRoutersExamplesThroughBothActions) {
    const std::filesystem::path corpus = CORPUS;
    if (!std::filesystem::exists(corpus / "nrenner-brouter-web__2-locus.gpx")) {
        GTEST_SKIP() << "no BRouter examples in " << corpus;
    }
    // Along the track: 88.01 m to the right (point 1), 137.81 m on to the left (point 5),
    // 89.63 m on to the end; Locus's times 24.91 s and 9.61 s, OsmAnd's 10, 25 and 10.
    const double avantDroite = 88.01;
    const double droiteAGauche = 137.81;
    const double gaucheAFin = 89.63;
    const double coutureB = 224.26;
    const double tDroite = 24.90994644165039;
    const double tGauche = 9.614852905273438;
    const double allure = (tDroite + tGauche) / (droiteAGauche + gaucheAFin);
    const TLue droite{49.488794, 8.468340, ""};
    const TLue gauche{49.488151, 8.469971, ""};
    const auto en = [](TLue lue, std::string dit, std::optional<double> metres,
                       std::optional<double> secondes, std::optional<long> index) {
        return TLue{lue.lat, lue.lon, std::move(dit), metres, secondes, index};
    };
    const std::string retournees = "2 indications de direction retournées";
    const std::string recalculees = "2 indications de direction recalculées";
    const double troisADroite = 122.01 - avantDroite;
    verifie({
        {corpus / "nrenner-brouter-web__2-locus.gpx",
         std::nullopt,
         {{TLecture::locus,
           {en(gauche, "right/7", droiteAGauche, tDroite, std::nullopt),
            en(droite, "left/4", avantDroite, avantDroite * allure, std::nullopt)}}},
         retournees},
        {corpus / "nrenner-brouter-web__2-locus.gpx",
         3,
         {{TLecture::locus,
           {en(gauche, "left/4", gaucheAFin + coutureB + avantDroite,
               tGauche + (coutureB + avantDroite) * allure, std::nullopt),
            en(droite, "right/7", troisADroite, tDroite * troisADroite / droiteAGauche,
               std::nullopt)}}},
         recalculees},
        {corpus / "nrenner-brouter-web__3-osmand.gpx",
         std::nullopt,
         {{TLecture::route,
           {{49.488842, 8.470610, "start", std::nullopt, 10, 0},
            en(gauche, "right/TR/90", std::nullopt, 25, 1),
            en(droite, "left/TL/-89", std::nullopt, 10, 5),
            {49.488115, 8.467714, "destination", std::nullopt, 0, 6}}}},
         retournees},
        {corpus / "nrenner-brouter-web__3-osmand.gpx",
         3,
         {{TLecture::route,
           {{49.488636, 8.468743, "start", std::nullopt, 18.83, 0},
            en(gauche, "left/TL/-90", std::nullopt, 51.99, 2),
            en(droite, "right/TR/89", std::nullopt, 6.17, 5),
            {49.488636, 8.468743, "destination", std::nullopt, 0, 7}}}},
         recalculees},
        {corpus / "nrenner-brouter-web__4-comment.gpx",
         std::nullopt,
         {{TLecture::commentaire,
           {en(gauche, "TR/6(89)6 (-91)6 (-2)6", droiteAGauche, std::nullopt, 1),
            en(droite, "TL/6(-90)6 (90)6 (1)2", avantDroite, std::nullopt, 5)}}},
         retournees},
        {corpus / "nrenner-brouter-web__4-comment.gpx",
         3,
         {{TLecture::commentaire,
           {en(gauche, "TL/6(-89)6 (0)6 (89)6", gaucheAFin + coutureB + avantDroite, std::nullopt,
               2),
            en(droite, "TR/6(90)6 (0)6 (-89)2", troisADroite, std::nullopt, 5)}}},
         recalculees},
        // Its route's own waypoints (from, via, to) and points of interest are no turns.
        {corpus / "nrenner-brouter-web__waypoints.gpx",
         std::nullopt,
         {{TLecture::waypoints,
           {{49.488909, 8.470671, "right/right/Right"},
            en(gauche, "right/right/Right", std::nullopt, std::nullopt, std::nullopt),
            en(droite, "left/left/Left", std::nullopt, std::nullopt, std::nullopt),
            {49.487399, 8.469279, "poi 1"},
            {49.489532, 8.469021, "poi 2"},
            {49.488117, 8.467712, "from/from"},
            {49.488394, 8.469354, "via1/via"},
            {49.488946, 8.470556, "via2/via"},
            {49.489176, 8.469982, "to/to"}}}},
         "3 indications de direction retournées"},
    });
}

// Left out, the instructions go whole (an OsmAnd route, a comment block), and nothing else: the
// church's waypoint, the points of interest and a turn's waypoint that stands on no ride stay.
TEST(Indications, LeftOutOnRequest) {
    struct TCas {
        std::filesystem::path fichier;
        std::vector<std::string> restants; // what the waypoints say, in order
        std::string note;
    };
    const std::vector<TCas> cas = {
        {indications / "z-locus.gpx", {}, "2 indications de direction supprimées"},
        {indications / "z-osmand.gpx", {}, "2 indications de direction supprimées"},
        {indications / "z-commentaire.gpx", {}, "2 indications de direction supprimées"},
        {indications / "z-symboles.gpx",
         {"Turn left at the church"},
         "2 indications de direction supprimées"},
        {indications / "l-rond-point.gpx", {"far/Left"}, "8 indications de direction supprimées"},
    };
    for (const TCas& c : cas) {
        for (const std::optional<std::size_t> depart : {std::optional<std::size_t>(), {3}}) {
            SCOPED_TRACE(c.fichier.filename().string() + (depart ? " from a new start" : ""));
            const TDossierTemporaire dossier;
            std::string note;
            const std::string ecrit =
                sortie(dossier, c.fichier, depart, TIndications::supprimer, note);
            EXPECT_EQ(note, c.note);
            EXPECT_TRUE(lues(ecrit, TLecture::locus).empty());
            EXPECT_TRUE(lues(ecrit, TLecture::route).empty());
            EXPECT_TRUE(lues(ecrit, TLecture::commentaire).empty());
            std::vector<std::string> restants;
            for (const TLue& lue : lues(ecrit, TLecture::waypoints)) {
                restants.push_back(lue.dit);
            }
            EXPECT_EQ(restants, c.restants);
            EXPECT_EQ(ecrit.find("<rte>"), std::string::npos);
            EXPECT_EQ(ecrit.find("turn-instruction"), std::string::npos);
            EXPECT_EQ(ecrit.find("\r\n \r\n"), std::string::npos) << "a blank line left";
        }
    }
}

// Kept, the instructions are written as any other text: the reversal and the loop that an XML
// reader expects of the file, element for element. A file without instructions gives the same
// bytes whatever the choice.
TEST(Indications, KeptAsTheyAreOrAbsent) {
    for (const char* fichier : {"z-locus.gpx", "z-osmand.gpx", "z-commentaire.gpx",
                                "z-symboles.gpx", "l-rond-point.gpx"}) {
        SCOPED_TRACE(fichier);
        const std::optional<TNoeud> lu = arbreXml(litFichier(indications / fichier));
        ASSERT_TRUE(lu.has_value());
        const TDossierTemporaire dossier;
        std::string note;
        const std::optional<TNoeud> inversion = arbreXml(
            sortie(dossier, indications / fichier, std::nullopt, TIndications::garder, note));
        ASSERT_TRUE(inversion.has_value());
        EXPECT_EQ(inversion->decrit(), inverse(*lu).decrit());
        EXPECT_EQ(note, "");
        const std::optional<TNoeud> loop =
            arbreXml(sortie(dossier, indications / fichier, 3, TIndications::garder, note));
        ASSERT_TRUE(loop.has_value());
        EXPECT_EQ(loop->decrit(), boucle(*lu, 3).decrit());
    }
    std::vector<std::filesystem::path> sansIndications;
    for (const std::filesystem::path& dossier : {donnees, donnees / "sauvages"}) {
        for (const auto& entree : std::filesystem::directory_iterator(dossier)) {
            if (entree.path().extension() == ".gpx") {
                sansIndications.push_back(entree.path());
            }
        }
    }
    ASSERT_FALSE(sansIndications.empty());
    for (const std::filesystem::path& fichier : sansIndications) {
        SCOPED_TRACE(fichier.filename().string());
        TSansSuivi recepteur;
        const TDossierTemporaire essai;
        try {
            if (lireTrace(essai.ecrit("t.gpx", litFichier(fichier)), recepteur) < 2 ||
                trace->malPlaces) {
                continue;
            }
        } catch (const ETraceInvalide&) {
            continue;
        }
        for (const std::optional<std::size_t> depart : {std::optional<std::size_t>(), {1}}) {
            const TDossierTemporaire dossier;
            std::string note;
            const std::string garde = sortie(dossier, fichier, depart, TIndications::garder, note);
            EXPECT_EQ(sortie(dossier, fichier, depart, TIndications::retourner, note), garde);
            EXPECT_EQ(note, "");
        }
    }
}

TEST(Indications, TheNoteSaysWhatWasDoneInFrench) {
    const std::vector<std::pair<TCompteIndications, std::string>> cas = {
        {{}, ""},
        {{.retournees = 1}, "1 indication de direction retournée"},
        {{.retournees = 12, .rondsPoints = 1},
         "12 indications de direction retournées, 1 sortie de rond-point retirée"},
        {{.rondsPoints = 2}, "2 sorties de rond-point retirées"},
        {{.recalculees = 1}, "1 indication de direction recalculée"},
        {{.supprimees = 3}, "3 indications de direction supprimées"},
    };
    for (const auto& [compte, note] : cas) {
        EXPECT_EQ(noteIndications(compte), note);
    }
}

} // namespace
