// The points' times in the outputs: recomputed so that they run forward in the order written,
// each in its own form, or written as they are with a note when they cannot be.
#include "rewrite/actions.h"
#include "rewrite/heures_recalculees.h"
#include "rewrite/nom_sortie.h"
#include "tests/support/fichiers.h"
#include "track/heure_xml.h"
#include "track/lecture.h"
#include "track/recherche.h"

#include <gtest/gtest.h>

#include <random>
#include <regex>
#include <string>
#include <vector>

namespace {

// Point indexes start at 0, so -1 can share the `action` argument with them and still mean a
// reversal.
constexpr int inversion = -1;
// Texts built by texteTrace carry this time before the first point. The expected lists start with
// it, which checks that recomputing or leaving out the points' times does not touch the header.
const std::string heureEnTete = "2000-01-01T00:00:00Z";

// A track whose points hold these inner lines, with a time of its own in the header; every
// element named with `prefixe` ("ns2:"), as a file that binds the GPX namespace to one writes.
std::string texteTrace(const std::vector<std::string>& points, const std::string& prefixe = "") {
    const std::string p = prefixe;
    const std::string declaration = p.empty() ? ""
                                              : " xmlns:" + p.substr(0, p.size() - 1) +
                                                    "=\"http://www.topografix.com/GPX/1/1\"";
    std::string texte = "<?xml version=\"1.0\"?>\n<" + p + "gpx" + declaration + ">\n<" + p +
                        "metadata><" + p + "time>" + heureEnTete + "</" + p + "time></" + p +
                        "metadata>\n<" + p + "trk><" + p + "trkseg>\n";
    for (std::size_t i = 0; i < points.size(); ++i) {
        texte += "<" + p + "trkpt lat=\"45." + std::to_string(i) + "\" lon=\"5.7\">\n" + points[i] +
                 "\n</" + p + "trkpt>\n";
    }
    return texte + "</" + p + "trkseg></" + p + "trk>\n</" + p + "gpx>\n";
}

std::string pointAvecHeure(const std::string& heure) {
    return "<ele>200</ele>\n<time>" + heure + "</time>";
}

// The values of the time elements of a text, with the prefix "ns2:" or none, in their order,
// without the blanks around them.
std::vector<std::string> heures(const std::string& texte) {
    static const std::regex element(R"(<((?:ns2:)?)time>\s*([^<]*?)\s*</\1time>)");
    std::vector<std::string> valeurs;
    for (auto trouve = std::sregex_iterator(texte.begin(), texte.end(), element);
         trouve != std::sregex_iterator(); ++trouve) {
        valeurs.push_back((*trouve)[2]);
    }
    return valeurs;
}

struct TSortie {
    TMessage message;
    std::string octets;
};

// Reads the track and writes it back: reversed, or from the point `action`, the other way when
// `inverse`.
TSortie ecrit(const TDossierTemporaire& dossier, const std::string& texte, int action,
              THeures choix, bool inverse = false) {
    const std::string entree = dossier.ecrit("tour.gpx", texte);
    TSansSuivi recepteur;
    (void)lireTrace(entree, recepteur);
    if (action == inversion) {
        const TMessage message = inverseOrdre(entree, choix, listePoints, trace);
        return {message, litFichier(nomSortie(entree, "_INV"))};
    }
    const std::string libelle = listePoints->points[static_cast<std::size_t>(action)].nom();
    const TMessage message = changeOrigine({.nomFichier = entree,
                                            .libelle = libelle,
                                            .indexChoisi = action,
                                            .heures = choix,
                                            .supprimeBounds = true,
                                            .inverse = inverse},
                                           listePoints, trace);
    return {message, litFichier(nomSortie(entree, "_DEP_" + libelle + (inverse ? "_INV" : "")))};
}

struct CasHeures {
    std::string nom;
    std::vector<std::string> points; // the points' inner lines
    int action;                      // inversion, or the index of the new start
    THeures choix;
    std::vector<std::string> attendues; // the points' times in the output
    std::string note;
    std::string dansLaSortie = {}; // bytes the output holds
    std::string prefixe = {};      // of every element of the file
};

TEST(Heures, AreRecomputedInTheOrderWrittenEachInItsOwnForm) {
    const std::string illisible = "Heures gardées telles quelles\u00A0: le point ";
    const auto avec = [](std::vector<std::string> heures) {
        std::vector<std::string> points;
        for (const std::string& heure : heures) {
            points.push_back(pointAvecHeure(heure));
        }
        return points;
    };
    const std::vector<CasHeures> cas = {
        {"seconds only",
         avec({"2024-06-01T10:00:00Z", "2024-06-01T10:00:05Z", "2024-06-01T10:00:15Z"}),
         inversion,
         THeures::recalculer,
         {"2024-06-01T10:00:00Z", "2024-06-01T10:00:10Z", "2024-06-01T10:00:15Z"},
         ""},
        {"fractions of three digits",
         avec({"2024-06-01T10:00:00.000Z", "2024-06-01T10:00:00.250Z", "2024-06-01T10:00:01.000Z"}),
         inversion,
         THeures::recalculer,
         {"2024-06-01T10:00:00.000Z", "2024-06-01T10:00:00.750Z", "2024-06-01T10:00:01.000Z"},
         ""},
        {"offsets, each point keeping its own",
         avec({"2024-06-01T10:00:00+02:00", "2024-06-01T10:00:30+02:00", "2024-06-01T08:01:00Z"}),
         inversion,
         THeures::recalculer,
         {"2024-06-01T08:00:00Z", "2024-06-01T10:00:30+02:00", "2024-06-01T10:01:00+02:00"},
         ""},
        {"a negative offset and no zone, across a new year",
         avec({"2024-12-31T23:59:00-05:00", "2025-01-01T05:00:30Z", "2025-01-01T05:01:00"}),
         inversion,
         THeures::recalculer,
         {"2025-01-01T04:59:00", "2025-01-01T04:59:30Z", "2025-01-01T00:01:00-05:00"},
         ""},
        // A value keeps its own form where it writes the new time exactly, or takes the
        // fraction digits it needs: never rounded, so that the first time is the input's and
        // no step lasts nothing unless the input's does.
        {"fewer fraction digits take those they need",
         avec({"2024-06-01T10:00:00.5Z", "2024-06-01T10:00:01Z", "2024-06-01T10:00:01.2Z"}),
         inversion,
         THeures::recalculer,
         {"2024-06-01T10:00:00.5Z", "2024-06-01T10:00:00.7Z", "2024-06-01T10:00:01.2Z"},
         ""},
        {"the first time read, with more digits than the last point writes",
         avec({"2024-06-01T10:00:00.524Z", "2024-06-01T10:00:00.9Z", "2024-06-01T10:00:01.2Z"}),
         inversion,
         THeures::recalculer,
         {"2024-06-01T10:00:00.524Z", "2024-06-01T10:00:00.824Z", "2024-06-01T10:00:01.200Z"},
         ""},
        {"times with and without fractions, no step lasting nothing",
         avec({"2024-06-01T10:00:00Z", "2024-06-01T10:00:00.5Z", "2024-06-01T10:00:01Z",
               "2024-06-01T10:00:01.5Z", "2024-06-01T10:00:01.5Z"}),
         inversion,
         THeures::recalculer,
         {"2024-06-01T10:00:00.0Z", "2024-06-01T10:00:00.0Z", "2024-06-01T10:00:00.5Z",
          "2024-06-01T10:00:01.0Z", "2024-06-01T10:00:01.5Z"},
         ""},
        {"fractions and offsets from a new start, the added step a fraction",
         avec({"2024-06-01T12:00:00+02:00", "2024-06-01T10:00:00.25Z", "2024-06-01T12:00:01+02:00",
               "2024-06-01T10:00:01.5Z"}),
         1,
         THeures::recalculer,
         {"2024-06-01T10:00:00.00Z", "2024-06-01T12:00:00.75+02:00", "2024-06-01T10:00:01.25Z",
          "2024-06-01T12:00:01.75+02:00", "2024-06-01T10:00:02.00Z"},
         ""},
        {"a time further into its point than a point keeps a distance",
         {pointAvecHeure("2024-06-01T10:00:00Z"),
          "<desc>" + std::string(70000, 'x') + "</desc>\n" + pointAvecHeure("2024-06-01T10:00:05Z"),
          pointAvecHeure("2024-06-01T10:00:15Z")},
         inversion,
         THeures::recalculer,
         {"2024-06-01T10:00:00Z", "2024-06-01T10:00:10Z", "2024-06-01T10:00:15Z"},
         ""},
        {"a point without time",
         {pointAvecHeure("2024-06-01T10:00:00Z"), "<ele>200</ele>",
          pointAvecHeure("2024-06-01T10:00:10Z")},
         inversion,
         THeures::recalculer,
         {"2024-06-01T10:00:10Z", "2024-06-01T10:00:00Z"},
         illisible + "2 n'a pas d'heure lisible."},
        {"an unreadable time",
         avec({"2024-06-01T10:00:00Z", "2024-06-01T10:00:05Z", "2024-06-31T10:00:15Z"}),
         inversion,
         THeures::recalculer,
         {"2024-06-31T10:00:15Z", "2024-06-01T10:00:05Z", "2024-06-01T10:00:00Z"},
         illisible + "3 n'a pas d'heure lisible."},
        {"two times in one point",
         {pointAvecHeure("2024-06-01T10:00:00Z") + "\n<time>2024-06-01T10:00:01Z</time>",
          pointAvecHeure("2024-06-01T10:00:10Z")},
         1,
         THeures::recalculer,
         {"2024-06-01T10:00:10Z", "2024-06-01T10:00:00Z", "2024-06-01T10:00:01Z",
          "2024-06-01T10:00:10Z"},
         illisible + "1 n'a pas d'heure lisible."},
        {"times beyond the years a value writes",
         avec({"9999-12-31T00:00:00Z", "0001-01-01T00:00:00Z", "9999-12-31T00:00:00Z"}),
         inversion,
         THeures::recalculer,
         {"9999-12-31T00:00:00Z", "0001-01-01T00:00:00Z", "9999-12-31T00:00:00Z"},
         "Heures gardées telles quelles\u00A0: recalculées, elles sortiraient des années 1 à "
         "9999."},
        {"a first point without time before others with one",
         {"<ele>200</ele>", pointAvecHeure("2024-06-01T10:00:00Z")},
         inversion,
         THeures::recalculer,
         {"2024-06-01T10:00:00Z"},
         illisible + "1 n'a pas d'heure lisible."},
        {"no time that reads",
         {"<time>hier</time>", "<time>demain</time>"},
         1,
         THeures::recalculer,
         {"demain", "hier", "demain"},
         illisible + "1 n'a pas d'heure lisible."},
        // A route, a planned track: nothing to recompute, nothing to say.
        {"no time at all, reversed",
         {"<ele>200</ele>", "", "<ele>210</ele>"},
         inversion,
         THeures::recalculer,
         {},
         ""},
        {"no time at all, from a new start",
         {"<ele>200</ele>", "<name>b</name>"},
         1,
         THeures::recalculer,
         {},
         ""},
        {"times with the point's own prefix, reversed",
         {"<ns2:ele>200</ns2:ele>\n<ns2:time>2024-06-01T10:00:00Z</ns2:time>",
          "<ns2:time>2024-06-01T10:00:05Z</ns2:time>",
          "<ns2:time>2024-06-01T10:00:15Z</ns2:time>\n<x:time>ailleurs</x:time>"},
         inversion,
         THeures::recalculer,
         {"2024-06-01T10:00:00Z", "2024-06-01T10:00:10Z", "2024-06-01T10:00:15Z"},
         "",
         "<ns2:time>2024-06-01T10:00:00Z</ns2:time>\r\n<x:time>ailleurs</x:time>",
         "ns2:"},
        {"times with the point's own prefix or none, from a new start",
         {"<ns2:time>2024-06-01T10:00:00Z</ns2:time>", "<time>2024-06-01T10:00:05Z</time>",
          "<ns2:time>2024-06-01T10:00:15Z</ns2:time>"},
         2,
         THeures::recalculer,
         {"2024-06-01T10:00:00Z", "2024-06-01T10:00:05Z", "2024-06-01T10:00:10Z",
          "2024-06-01T10:00:20Z"},
         "",
         "",
         "ns2:"},
        {"a prefixed time and an unprefixed one are two",
         {"<ns2:time>2024-06-01T10:00:00Z</ns2:time>\n<time>2024-06-01T10:00:00Z</time>",
          "<ns2:time>2024-06-01T10:00:05Z</ns2:time>"},
         inversion,
         THeures::recalculer,
         {"2024-06-01T10:00:05Z", "2024-06-01T10:00:00Z", "2024-06-01T10:00:00Z"},
         illisible + "1 n'a pas d'heure lisible.",
         "",
         "ns2:"},
        {"one point reversed",
         avec({"2024-06-01T10:00:00Z"}),
         inversion,
         THeures::recalculer,
         {"2024-06-01T10:00:00Z"},
         ""},
        {"one point, written twice from itself",
         avec({"2024-06-01T10:00:00Z"}),
         0,
         THeures::recalculer,
         {"2024-06-01T10:00:00Z", "2024-06-01T10:00:00Z"},
         ""},
        {"two points from the second",
         avec({"2024-06-01T10:00:00Z", "2024-06-01T10:00:04Z"}),
         1,
         THeures::recalculer,
         {"2024-06-01T10:00:00Z", "2024-06-01T10:00:04Z", "2024-06-01T10:00:08Z"},
         ""},
        // Steps of 1, 5, 2 and 1 s: the added step lasts the lower of the two middle ones.
        {"from the third point, the added step lasting the median",
         avec({"2024-06-01T10:00:00Z", "2024-06-01T10:00:01Z", "2024-06-01T10:00:06Z",
               "2024-06-01T10:00:08Z", "2024-06-01T10:00:09Z"}),
         2,
         THeures::recalculer,
         {"2024-06-01T10:00:00Z", "2024-06-01T10:00:02Z", "2024-06-01T10:00:03Z",
          "2024-06-01T10:00:04Z", "2024-06-01T10:00:05Z", "2024-06-01T10:00:10Z"},
         ""},
        {"a time element spread over lines",
         {"<time>\n  2024-06-01T10:00:00Z\n</time>", "<time>\n  2024-06-01T10:00:20Z\n</time>"},
         inversion,
         THeures::recalculer,
         {"2024-06-01T10:00:00Z", "2024-06-01T10:00:20Z"},
         "",
         "<time>\r\n  2024-06-01T10:00:20Z\r\n</time>\r\n</trkpt>\r\n</trkseg>"},
        {"kept as they are",
         avec({"2024-06-01T10:00:00Z", "2024-06-01T10:00:05Z"}),
         inversion,
         THeures::garder,
         {"2024-06-01T10:00:05Z", "2024-06-01T10:00:00Z"},
         ""},
        {"left out, a time element spread over lines included",
         {"<time>\n  2024-06-01T10:00:00Z\n</time>", pointAvecHeure("2024-06-01T10:00:20Z")},
         inversion,
         THeures::supprimer,
         {},
         ""},
        {"left out from a new start, unreadable or not",
         {"<time>x</time>", pointAvecHeure("2024-06-01T10:00:20Z")},
         1,
         THeures::supprimer,
         {},
         ""},
    };
    for (const CasHeures& cas1 : cas) {
        SCOPED_TRACE(cas1.nom);
        const TDossierTemporaire dossier;
        const auto [message, octets] =
            ecrit(dossier, texteTrace(cas1.points, cas1.prefixe), cas1.action, cas1.choix);
        EXPECT_EQ(message.genre, TGenreMessage::information) << message.texte;
        EXPECT_EQ(message.note, cas1.note);
        std::vector<std::string> attendues = {heureEnTete};
        attendues.insert(attendues.end(), cas1.attendues.begin(), cas1.attendues.end());
        EXPECT_EQ(heures(octets), attendues);
        EXPECT_TRUE(contient(octets, cas1.dansLaSortie)) << octets;
    }
}

// A new start the other way runs forward too, by the reversal's rule applied to its order: the
// first point written gets the track's first time, each next one the duration of that step in
// the input, the step from the track's first point to its last the median. Steps of 60, 120
// and 420 s, whose median is 120 s.
TEST(Heures, ANewStartTheOtherWayRunsForwardFromTheFirstTime) {
    const std::vector<std::string> points = {
        pointAvecHeure("2024-06-01T10:00:00Z"), pointAvecHeure("2024-06-01T10:01:00Z"),
        pointAvecHeure("2024-06-01T10:03:00Z"), pointAvecHeure("2024-06-01T10:10:00Z")};
    struct CasInverse {
        int depart;
        THeures choix;
        std::vector<std::string> attendues; // the times written, in their order
    };
    const std::vector<CasInverse> cas = {
        // 3 2 1 4 3
        {2, THeures::recalculer, {"10:00:00", "10:02:00", "10:03:00", "10:05:00", "10:12:00"}},
        // 1 4 3 2 1: the added step comes first
        {0, THeures::recalculer, {"10:00:00", "10:02:00", "10:09:00", "10:11:00", "10:12:00"}},
        // 4 3 2 1 4: and last
        {3, THeures::recalculer, {"10:00:00", "10:07:00", "10:09:00", "10:10:00", "10:12:00"}},
        {2, THeures::garder, {"10:03:00", "10:01:00", "10:00:00", "10:10:00", "10:03:00"}},
        {2, THeures::supprimer, {}},
    };
    for (const auto& [depart, choix, attendues] : cas) {
        SCOPED_TRACE(std::to_string(depart) + " " + std::to_string(static_cast<int>(choix)));
        const TDossierTemporaire dossier;
        const auto [message, octets] = ecrit(dossier, texteTrace(points), depart, choix, true);
        EXPECT_EQ(message, messageSucces((dossier.chemin() /
                                          ("tour_DEP_" + std::to_string(depart + 1) + "_INV.gpx"))
                                             .string()));
        std::vector<std::string> heuresAttendues = {heureEnTete};
        for (const std::string& heure : attendues) {
            heuresAttendues.push_back("2024-06-01T" + heure + "Z");
        }
        EXPECT_EQ(heures(octets), heuresAttendues);
    }
}

// A reversal reads its times as it writes them: one that cannot be recomputed, met far into a
// long track by either writing thread, ends that output, and the times are written as they are
// with the note that a check of every time beforehand gives, nothing else left in the folder.
TEST(Heures, ALongReversalThatMeetsAnUnrecomputableTimeKeepsTheTimesWithItsNote) {
    // The reversal writes the last point first. Index 20000 is therefore reached after 9,999
    // points and index 9000 after 20,999, so writing is well under way when the fault is met.
    constexpr std::size_t nombre = 30000;
    struct CasLong {
        const char* nom;
        std::size_t point; // the point that holds the fault
        // Placed as it is inside the time element, so a value that closes the element and opens
        // another gives a point with two times.
        std::string heure; // its time, in place of one a second after the one before
        std::string note;
    };
    const std::vector<CasLong> cas = {
        {"a time that cannot be read", 9000, "hier", noteHeuresIllisibles(9001)},
        {"a time read twice", 20000, "2024-06-01T10:00:00Z</time><time>2024-06-01T10:00:00Z",
         noteHeuresIllisibles(20001)},
        // Written forward, the step to the year 9999 and back leaves the years a value writes.
        {"a step that leaves the years", 15000, "9999-12-31T00:00:00Z", noteHeuresHorsLimites()},
    };
    for (const CasLong& cas1 : cas) {
        SCOPED_TRACE(cas1.nom);
        std::vector<std::string> points;
        TTemps instant{1'717'236'000, 0};
        for (std::size_t i = 0; i < nombre; ++i) {
            std::string valeur;
            ASSERT_TRUE(ecritHeureXml(valeur, instant, {.zone = TFormeHeure::TZone::utc}));
            points.push_back(pointAvecHeure(i == cas1.point ? cas1.heure : valeur));
            instant = instant + TTemps{1, 0};
        }
        const TDossierTemporaire dossier;
        const std::string texte = texteTrace(points);
        // The output with the times kept serves as the reference. It goes first and is held in
        // memory, because the second call writes tour_INV.gpx again.
        const TSortie gardees = ecrit(dossier, texte, inversion, THeures::garder);
        const TSortie recalculees = ecrit(dossier, texte, inversion, THeures::recalculer);
        EXPECT_EQ(recalculees.message.genre, TGenreMessage::information);
        EXPECT_EQ(recalculees.message.note, cas1.note);
        EXPECT_TRUE(recalculees.octets == gardees.octets);
        // The input and one output: an output given up halfway must leave no file of its own
        // behind.
        EXPECT_EQ(listeDossier(dossier.chemin()), "tour.gpx tour_INV.gpx");
    }
}

TEST(Heures, ANoteGoesWithASuccessOnlyAndUnderItsTextInTheBox) {
    class TBoiteRetenue : public TBoitesMessage {
    public:
        void erreur(std::string_view texte) override { vue = "erreur: " + std::string(texte); }
        void information(std::string_view texte) override { vue = std::string(texte); }
        std::string vue;
    } boite;
    const TDossierTemporaire dossier;
    const std::string texte = texteTrace({"<time>hier</time>"});
    const std::string entree = dossier.ecrit("tour.gpx", texte);
    TSansSuivi recepteur;
    (void)lireTrace(entree, recepteur);
    const TMessage reussite = inverseOrdre(entree, THeures::recalculer, listePoints, trace);
    boite.montre(reussite);
    EXPECT_EQ(boite.vue, messageSucces(nomSortie(entree, "_INV")).texte +
                             "\nHeures gardées telles quelles\u00A0: le point 1 n'a pas d'heure "
                             "lisible.");
    const std::string ailleurs = (dossier.chemin() / "absent" / "tour.gpx").string();
    EXPECT_EQ(inverseOrdre(ailleurs, THeures::recalculer, listePoints, trace),
              messageEchecCreation(nomSortie(ailleurs, "_INV"),
                                   "Le dossier de destination n'existe pas."));
}

// Random tracks, in one form or in mixed ones, with times that run forward or back and forth.
class TTraceAleatoire {
public:
    // The generator is borrowed and must outlive this object. Draws made here move it on, so
    // successive tracks differ while a fixed seed gives the same series again.
    explicit TTraceAleatoire(std::mt19937& alea) : alea_(alea) {}

    // The track's text; its times as read go to `instants`.
    std::string genere(bool formesMelees, bool enAvant, std::vector<TTemps>& instants) {
        using TZone = TFormeHeure::TZone;
        const std::vector<TFormeHeure> formes = {
            {},
            {.chiffres = 3, .zone = TZone::utc},
            {.chiffres = 1, .zone = TZone::plus, .minutesDecalage = 120},
            {.chiffres = 9, .zone = TZone::moins, .minutesDecalage = 330}};
        const TFormeHeure formeDeLaTrace = formes[entre<std::size_t>(0, 3)];
        const std::size_t nombre = entre<std::size_t>(1, 40);
        TTemps instant{entre<std::int64_t>(946684800, 1893456000), 0};
        std::vector<std::string> points;
        instants.clear();
        for (std::size_t i = 0; i < nombre; ++i) {
            const TFormeHeure forme =
                formesMelees ? formes[entre<std::size_t>(0, 3)] : formeDeLaTrace;
            // Some steps last nothing, as when a GPS writes the same second twice.
            const TTemps pas = entre(0, 5) == 0 ? TTemps{}
                                                : TTemps{entre<std::int64_t>(0, 300),
                                                         entre<std::uint32_t>(0, 999) * 1'000'000};
            // The longest step back is 301 s, 300 drawn and 1 added below, so the bound of 400
            // keeps the seconds positive.
            const bool recule = !enAvant && entre(0, 2) == 0 && instant.secondes > 400;
            // Going back takes one second more and sets the fraction to that of the step, so no
            // nanoseconds are subtracted: from 1000 s, a step of 2.250 s gives 997.250 s. As the
            // fraction stays below one second, the result is before the instant it starts from.
            instant =
                recule ? TTemps{instant.secondes - pas.secondes - 1, pas.nanos} : instant + pas;
            // Cut to the digits the form can write, so `instants` holds what a reader finds in the
            // text. With mixed forms this can take a forward track back: 10.7 s plus 0.1 s becomes
            // 10 s in a form that writes no fraction.
            instant = arrondiVersLeBas(instant, forme.chiffres);
            std::string valeur;
            // EXPECT and not ASSERT, since ASSERT returns without a value and this method returns
            // a string.
            EXPECT_TRUE(ecritHeureXml(valeur, instant, forme));
            instants.push_back(instant);
            points.push_back(pointAvecHeure(valeur));
        }
        return texteTrace(points);
    }

    // `taille` must be at least 1: for 0 the subtraction wraps round to the largest size. Tracks
    // from `genere` have 1 to 40 points.
    std::size_t indexAuHasard(std::size_t taille) { return entre<std::size_t>(0, taille - 1); }

private:
    template <typename T> T entre(T min, T max) {
        return std::uniform_int_distribution<T>(min, max)(alea_);
    }
    // The unit starts at a second and loses a zero for each digit: 3 digits give 1,000,000 ns, and
    // 123,456,789 becomes 123,000,000. With no digits the whole fraction goes; with 9 the unit is
    // 1 and nothing changes. Stopping at 1 keeps the remainder from dividing by zero.
    static TTemps arrondiVersLeBas(TTemps instant, std::uint16_t chiffres) {
        std::uint32_t unite = 1'000'000'000;
        for (std::uint16_t i = 0; i < chiffres && unite > 1; ++i) {
            unite /= 10;
        }
        return {instant.secondes, instant.nanos - instant.nanos % unite};
    }

    std::mt19937& alea_;
};

std::vector<TTemps> instantsLus(const std::string& octets) {
    std::vector<TTemps> instants;
    const std::vector<std::string> valeurs = heures(octets);
    // Starts at 1 to step over the header's time, so the result has one instant per time written
    // in the points.
    for (std::size_t i = 1; i < valeurs.size(); ++i) {
        const std::optional<THeureXml> heure = litHeureXml(valeurs[i]);
        EXPECT_TRUE(heure.has_value()) << valeurs[i];
        // A value that cannot be read still takes a place, so the later instants stay lined up
        // with their points.
        instants.push_back(heure ? heure->instant : TTemps{});
    }
    return instants;
}

// A list of n instants gives n - 1 durations, and a single instant gives none. `ecart` is used for
// the size of a step: the test below compares an input that goes back with outputs that run
// forward.
std::vector<TTemps> pas(const std::vector<TTemps>& instants) {
    std::vector<TTemps> durees;
    for (std::size_t i = 1; i < instants.size(); ++i) {
        durees.push_back(ecart(instants[i - 1], instants[i]));
    }
    return durees;
}

TEST(Heures, RecomputedTimesNeverGoBackAndKeepTheInputsSteps) {
    std::mt19937 alea(19);
    TTraceAleatoire generateur(alea);
    const TDossierTemporaire dossier;
    for (int tour = 0; tour < 100; ++tour) {
        SCOPED_TRACE(tour);
        const bool formesMelees = tour % 4 == 0;
        const bool enAvant = tour % 3 != 0;
        std::vector<TTemps> entree;
        const std::string texte = generateur.genere(formesMelees, enAvant, entree);
        const std::vector<TTemps> pasEntree = pas(entree);

        const std::vector<TTemps> inverses =
            instantsLus(ecrit(dossier, texte, inversion, THeures::recalculer).octets);
        const std::size_t depart = generateur.indexAuHasard(entree.size());
        const std::vector<TTemps> boucle = instantsLus(
            ecrit(dossier, texte, static_cast<int>(depart), THeures::recalculer).octets);
        ASSERT_EQ(inverses.size(), entree.size());
        ASSERT_EQ(boucle.size(), entree.size() + 1);
        // Whatever the forms, the first time and every step are exactly the input's.
        EXPECT_TRUE(std::is_sorted(inverses.begin(), inverses.end()));
        EXPECT_TRUE(std::is_sorted(boucle.begin(), boucle.end()));
        EXPECT_EQ(inverses.front(), entree.front());
        std::vector<TTemps> pasInverses = pas(inverses);
        std::reverse(pasInverses.begin(), pasInverses.end());
        EXPECT_EQ(pasInverses, pasEntree);
        // (Mixed forms may write a time a little before the one before it, cut to fewer digits.)
        if (std::is_sorted(entree.begin(), entree.end())) {
            EXPECT_EQ(inverses.back(), entree.back());
        }
        // From the start: the steps from there to the end, the added one, then those up to it.
        EXPECT_EQ(boucle.front(), entree.front());
        const std::vector<TTemps> pasBoucle = pas(boucle);
        const auto avant = static_cast<std::ptrdiff_t>(entree.size() - 1 - depart);
        EXPECT_TRUE(std::equal(pasBoucle.begin(), pasBoucle.begin() + avant,
                               pasEntree.begin() + static_cast<std::ptrdiff_t>(depart)));
        EXPECT_TRUE(std::equal(pasBoucle.begin() + avant + 1, pasBoucle.end(), pasEntree.begin()));
        std::vector<TTemps> tries = pasEntree;
        std::sort(tries.begin(), tries.end());
        EXPECT_EQ(pasBoucle[static_cast<std::size_t>(avant)],
                  tries.empty() ? TTemps{} : tries[(tries.size() - 1) / 2]);
    }
}

// A long track is written by two threads in lots: a value that takes more fraction digits than
// its own form has, at any lot's edge, keeps the first time and every step of the input, for
// both actions. Whole seconds and halves alternate, each step lasting 1.5 s.
TEST(Heures, ALongTrackOfMixedFormsKeepsItsStepsAcrossTheLots) {
    constexpr std::size_t nombre = 30000;
    std::vector<std::string> points;
    std::vector<TTemps> entree;
    TTemps instant{1'717'236'000, 0};
    for (std::size_t i = 0; i < nombre; ++i) {
        std::string valeur;
        const TFormeHeure forme{.chiffres = static_cast<std::uint16_t>(i % 2),
                                .zone = TFormeHeure::TZone::utc};
        ASSERT_TRUE(ecritHeureXml(valeur, instant, forme));
        points.push_back(pointAvecHeure(valeur));
        entree.push_back(instant);
        instant = instant + TTemps{1, 500'000'000};
    }
    const TDossierTemporaire dossier;
    const std::string texte = texteTrace(points);
    const TSortie inverse = ecrit(dossier, texte, inversion, THeures::recalculer);
    const TSortie boucle = ecrit(dossier, texte, 12345, THeures::recalculer);
    EXPECT_EQ(inverse.message.note, "");
    EXPECT_EQ(boucle.message.note, "");
    const std::vector<TTemps> inverses = instantsLus(inverse.octets);
    const std::vector<TTemps> bouclees = instantsLus(boucle.octets);
    ASSERT_EQ(inverses.size(), nombre);
    ASSERT_EQ(bouclees.size(), nombre + 1);
    EXPECT_EQ(inverses.front(), entree.front());
    EXPECT_EQ(inverses.back(), entree.back());
    EXPECT_EQ(bouclees.front(), entree.front());
    // Every step lasts 1.5 s, the one a new start adds too: it lasts the median.
    for (const auto* sortie : {&inverses, &bouclees}) {
        const std::vector<TTemps> durees = pas(*sortie);
        EXPECT_TRUE(std::all_of(durees.begin(), durees.end(), [](TTemps duree) {
            return duree == TTemps{1, 500'000'000};
        }));
    }
}

// A long track's times are read in two halves at once: what they give is what one reading in
// order gives, whichever half holds a point without a time, and the step between the halves
// counts as any other (steps of 5 s, then 1 s: the median is the step between them).
TEST(Heures, ALongTracksTimesReadInTwoHalvesAreThoseOfOneReading) {
    constexpr std::size_t nombre = std::size_t{1} << 17;
    constexpr std::size_t milieu = nombre / 2;
    const TDossierTemporaire dossier;
    struct CasLong {
        std::int64_t debut; // the first time, in seconds from 1970
        std::int64_t pont;  // the step between the halves, back in time when negative
        std::vector<std::size_t> sansHeure; // the points whose time cannot be read
        // The lowest index among the points without a readable time, whichever half holds it;
        // empty when all can be read.
        std::optional<std::size_t> attendu;
        std::int64_t mediane; // of the steps' durations
        bool horsLimites;
    };
    // Average length of a year in seconds. From 1970, 30 years start the track in 2000; 7000 start
    // it near 8970, and a step of 3000 counted forward then reaches about 11970.
    constexpr std::int64_t annee = 31'556'952;
    // Of the 131,071 steps, 65,535 last 5 s, 65,535 last 1 s and one joins the halves. Sorted,
    // position 65,535 holds the joining step when it lasts 3 s, and the first of the 5 s steps
    // when it lasts longer. Leaving that step out would move the median to 1 s.
    const std::vector<CasLong> cas = {
        {30 * annee, 3, {}, std::nullopt, 3, false},
        {30 * annee, 3, {milieu + 5, nombre - 1}, milieu + 5, 0, false},
        {30 * annee, 3, {3, milieu + 5}, 3, 0, false},
        {30 * annee, 3000 * annee, {}, std::nullopt, 5, false},
        // Written forward, the step back of three thousand years leaves the year 9999.
        {7000 * annee, -3000 * annee, {}, std::nullopt, 5, true},
    };
    const TFormeHeure utc{.zone = TFormeHeure::TZone::utc};
    for (const auto& [debut, pont, sansHeure, attendu, mediane, horsLimites] : cas) {
        SCOPED_TRACE(testing::PrintToString(sansHeure) + " from " + std::to_string(debut));
        std::vector<TTemps> instants = {{debut, 0}};
        std::string texte = "<gpx><trk><trkseg>\n";
        for (std::size_t i = 0; i < nombre; ++i) {
            if (i > 0) {
                const std::int64_t duree = i < milieu ? 5 : i == milieu ? pont : 1;
                instants.push_back(instants.back() + TTemps{duree, 0});
            }
            std::string valeur;
            ASSERT_TRUE(ecritHeureXml(valeur, instants[i], utc));
            if (std::find(sansHeure.begin(), sansHeure.end(), i) != sansHeure.end()) {
                valeur = "hier";
            }
            texte += "<trkpt lat=\"1\" lon=\"2\">\n<time>" + valeur + "</time>\n</trkpt>\n";
        }
        texte += "</trkseg></trk></gpx>\n";
        TSansSuivi recepteur;
        ASSERT_EQ(lireTrace(dossier.ecrit("long.gpx", texte), recepteur),
                  static_cast<std::int32_t>(nombre));
        const TBilanHeures bilan = bilanHeures(listePoints->points, true);
        EXPECT_EQ(bilan.pointSansHeure, attendu);
        if (attendu) {
            continue;
        }
        EXPECT_EQ(bilan.premiere, instants.front());
        EXPECT_EQ(bilan.pasAjoute, (TTemps{mediane, 0}));
        EXPECT_EQ(bilan.horsLimites, horsLimites);
        ASSERT_EQ(bilan.valeurs.size(), nombre);
        // The ends of both halves, where a value stored one place off would show.
        for (const std::size_t i : {std::size_t{0}, milieu - 1, milieu, nombre - 1}) {
            // The value is taken back from the point with its entry in `valeurs` and read again,
            // so an entry that belonged to another point would not give the instant expected here.
            const std::optional<THeureXml> lue =
                litHeureXml(valeurPlacee(listePoints->points[i], bilan.valeurs[i]));
            ASSERT_TRUE(lue.has_value());
            EXPECT_EQ(lue->instant, instants[i]) << i;
        }
    }
}

} // namespace
