#include "tests/support/fichiers.h"
#include "track/lecture.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

using namespace std::string_literals;
using TRaison = ETraceInvalide::TRaison;

const std::string gpx = "<?xml version=\"1.0\"?>\n<gpx>\n<trk><trkseg>\n"
                        "<trkpt lat=\"45.1\" lon=\"5.7\"><name>Col</name></trkpt>\n"
                        "<trkpt lat=\"45.2\" lon=\"5.8\"/>\n"
                        "</trkseg></trk>\n</gpx>\n";

// The ASCII text written with characters of `largeur` bytes, most significant first or last.
std::string elargi(std::string_view ascii, std::size_t largeur, bool grosBoutiste) {
    std::string texte;
    for (const char octet : ascii) {
        std::string caractere(largeur, '\0');
        caractere[grosBoutiste ? largeur - 1 : 0] = octet;
        texte += caractere;
    }
    return texte;
}

// A tar archive of one file as tar writes it: a 512-byte header (the name, then NUL-padded
// fields and "ustar"), the file's bytes, and NUL bytes up to the next 512 and two empty blocks.
std::string archiveTar(std::string_view nom, std::string_view contenu) {
    std::string entete(512, '\0');
    entete.replace(0, nom.size(), nom);
    entete.replace(100, 7, "0000644");
    entete.replace(257, 5, "ustar");
    const std::size_t bourrage = (512 - contenu.size() % 512) % 512 + 1024;
    return entete + std::string(contenu) + std::string(bourrage, '\0');
}

struct CasTexte {
    const char* nom;
    std::string octets;
    std::optional<TRaison> refus; // none: the file is read, with its two points
};

// A file that is no text the reader can take is refused with what it is, whatever it holds;
// the encodings that keep ASCII as it is are read as before.
TEST(TexteRefuse, WhatIsNoGpxTextIsRefusedWithItsCause) {
    const std::string latin1 = "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>\n<gpx>\n"
                               "<trkpt lat=\"1\" lon=\"2\"><name>Pr\xE9s</name></trkpt>\n"
                               "<trkpt lat=\"3\" lon=\"4\"/>\n</gpx>\n";
    const std::vector<CasTexte> cas = {
        {"UTF-8", gpx, std::nullopt},
        {"UTF-8 with its byte order mark", "\xEF\xBB\xBF" + gpx, std::nullopt},
        {"Latin-1", latin1, std::nullopt},
        {"a NUL inside a point is one of its bytes",
         "<gpx>\n<trkpt lat=\"1\" lon=\"2\"><name>a\0b</name></trkpt>\n<trkpt lat=\"3\" "
         "lon=\"4\"/>\n</gpx>"s,
         std::nullopt},
        {"NUL bytes past a Ctrl-Z are past the input's end", gpx + "\x1A" + std::string(64, '\0'),
         std::nullopt},
        {"a tar archive of a track", archiveTar("trace.gpx", gpx), TRaison::pasUnTexte},
        {"a tar archive cut inside a point",
         archiveTar("trace.gpx", gpx.substr(0, gpx.find("</trkpt>"))), TRaison::pasUnTexte},
        {"NUL bytes in the footer alone", gpx + std::string(3, '\0'), TRaison::pasUnTexte},
        {"a NUL byte in the header alone", "<gpx>\0\n"s + gpx.substr(gpx.find("<trk>")),
         TRaison::pasUnTexte},
        {"NUL bytes in a file without points (an image)", "\xFF\xD8\xFF\xE0\0\x10JFIF\0"s,
         TRaison::pasUnTexte},
        {"gzip", "\x1F\x8B\x08\x00\0\0\0\0\0\x03\xB3\xB1\xAF\xC8\xCD"s, TRaison::compresse},
        // A zip entry stored without compression holds the track's bytes as they are.
        {"zip, the track stored", "PK\x03\x04\x0A\0\0\0\0\0"s + gpx + "PK\x01\x02",
         TRaison::compresse},
        {"bzip2", "BZh91AY&SY\x4E\xEC\xE8\x36"s, TRaison::compresse},
        {"xz",
         "\xFD"
         "7zXZ\0\0\x04\xE6\xD6\xB4\x46"s,
         TRaison::compresse},
        {"UTF-16 LE with its byte order mark", "\xFF\xFE" + elargi(gpx, 2, false), TRaison::utf16},
        {"UTF-16 BE with its byte order mark", "\xFE\xFF" + elargi(gpx, 2, true), TRaison::utf16},
        {"UTF-16 LE without a mark", elargi(gpx, 2, false), TRaison::utf16},
        {"UTF-16 BE without a mark", elargi(gpx, 2, true), TRaison::utf16},
        {"UTF-16 starting with a line end", elargi("\r\n" + gpx, 2, false), TRaison::utf16},
        {"UTF-32 LE with its byte order mark", "\xFF\xFE\0\0"s + elargi(gpx, 4, false),
         TRaison::utf32},
        {"UTF-32 BE without a mark", elargi(gpx, 4, true), TRaison::utf32},
    };
    const TDossierTemporaire dossier;
    for (const auto& [nom, octets, refus] : cas) {
        SCOPED_TRACE(nom);
        const std::string chemin = dossier.ecrit("t.gpx", octets);
        TSansSuivi suivi;
        if (!refus) {
            EXPECT_EQ(lisDocument(chemin, suivi).points.points.size(), 2U);
            continue;
        }
        try {
            (void)lisDocument(chemin, suivi);
            ADD_FAILURE() << "read";
        } catch (const ETraceInvalide& echec) {
            EXPECT_EQ(echec.raison(), *refus) << echec.what();
        }
    }
}

} // namespace
