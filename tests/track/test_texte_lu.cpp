#include "tests/support/fichiers.h"
#include "track/lecture.h"
#include "track/texte_lu.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// A track of some pages, so that a file cut short loses whole pages of its mapping.
std::string traceDePages() {
    std::string texte = "<gpx>\r\n<trk>\r\n<trkseg>\r\n";
    for (int i = 0; i < 2000; ++i) {
        texte += "<trkpt lat=\"45." + std::to_string(i) + "\" lon=\"5.7\">\r\n<ele>" +
                 std::to_string(i) + "</ele>\r\n</trkpt>\r\n";
    }
    return texte + "</trkseg>\r\n</trk>\r\n</gpx>\r\n";
}

// Every byte of the text, looked at once, as a writer would.
std::size_t somme(std::string_view texte) {
    std::size_t total = 0;
    for (const char octet : texte) {
        total += static_cast<unsigned char>(octet);
    }
    return total;
}

void raccourcit(const std::string& chemin, off_t taille) {
    ASSERT_EQ(::truncate(chemin.c_str(), taille), 0);
}

// A file cut short under its mapped bytes: reading them does not end the program, the pages
// past its new end read as zeros, and the text says that it is no longer the file's.
TEST(TexteLu, AFileCutShortWhileMappedReadsAsZerosAndIsNoLongerWhole) {
    const TDossierTemporaire dossier;
    const std::string octets = traceDePages();
    ASSERT_GT(octets.size(), 4U * 4096U);
    const std::string chemin = dossier.ecrit("t.gpx", octets);
    TFichierLu fichier(chemin);
    const std::shared_ptr<const TTexteLu> texte = fichier.lis();
    EXPECT_NO_THROW(texte->verifieInchange());
    raccourcit(chemin, 100);
    const std::string_view vue = texte->texte();
    EXPECT_EQ(vue.size(), octets.size());
    EXPECT_LT(somme(vue), somme(octets));
    EXPECT_EQ(vue.back(), '\0');
    EXPECT_EQ(vue.substr(0, 100), std::string_view(octets).substr(0, 100));
    try {
        texte->verifieEntier();
        ADD_FAILURE() << "a text read past its file's end passed for whole";
    } catch (const EInOutError& echec) {
        EXPECT_EQ(echec.code(), erreurFichierChange);
    }
}

// A file grown or written in place since it was read is no longer the one its document views;
// a file replaced under its name by another leaves the mapped one as it was.
TEST(TexteLu, KnowsWhetherTheFileChangedSinceItWasRead) {
    const std::string octets = traceDePages();
    struct Cas {
        const char* nom;
        void (*change)(const std::string& chemin);
        bool inchange;
    };
    const std::vector<Cas> cas = {
        {"left alone", [](const std::string&) {}, true},
        {"grown",
         [](const std::string& chemin) {
             const int fd = ::open(chemin.c_str(), O_WRONLY | O_APPEND);
             ASSERT_EQ(::write(fd, "<!-- -->", 8), 8);
             ::close(fd);
         },
         false},
        {"written in place, same size",
         [](const std::string& chemin) { ASSERT_TRUE(ecritEnPlace(chemin)); }, false},
        {"replaced by another file of its name",
         [](const std::string& chemin) {
             ecritFichier(chemin + ".nouveau", "<gpx/>");
             ASSERT_EQ(::rename((chemin + ".nouveau").c_str(), chemin.c_str()), 0);
         },
         true},
        {"removed", [](const std::string& chemin) { ASSERT_EQ(::unlink(chemin.c_str()), 0); },
         true},
    };
    for (const auto& [nom, change, inchange] : cas) {
        SCOPED_TRACE(nom);
        const TDossierTemporaire dossier;
        const std::string chemin = dossier.ecrit("t.gpx", octets);
        TFichierLu fichier(chemin);
        const std::shared_ptr<const TTexteLu> texte = fichier.lis();
        change(chemin);
        if (inchange) {
            EXPECT_NO_THROW(texte->verifieInchange());
            EXPECT_EQ(texte->texte(), octets);
        } else {
            EXPECT_THROW(texte->verifieInchange(), EInOutError);
        }
    }
}

// Past the number of files the guard answers for, a file is read into memory of the
// program's own instead of mapped: the same document, and one that no change can reach.
TEST(TexteLu, ReadsTheFileWhereItCannotMapIt) {
    const TDossierTemporaire dossier;
    const std::string octets = traceDePages();
    const std::string chemin = dossier.ecrit("t.gpx", octets);
    std::vector<std::shared_ptr<TTexteLu>> projetes;
    for (int i = 0; i < 64; ++i) {
        projetes.push_back(TFichierLu(chemin).lis());
    }
    TSansSuivi recepteur;
    const TDocument document = lisDocument(chemin, recepteur);
    EXPECT_EQ(document.trace.texte, octets);
    EXPECT_EQ(document.points.points.size(), 2000U);
    EXPECT_EQ(document.points.points[1999].lat(), "45.1999");
    raccourcit(chemin, 0);
    EXPECT_NO_THROW(document.trace.proprietaire->verifieInchange());
    EXPECT_EQ(document.trace.texte, octets);
}

} // namespace
