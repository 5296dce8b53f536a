/*
 * Writes the synthetic GPX track that the benchmarks read, as a header, one formatted block per
 * point and a footer. Both layouts go through the same code: for a single line, the line end and
 * the indentation become empty strings. Values depend on the point's index alone, so the same
 * arguments give the same bytes.
 */
#include "bench/generateur.h"

#include <cstdio>
#include <fstream>
#include <stdexcept>

void genereTrace(const std::string& chemin, std::int64_t nombrePoints, Disposition disposition) {
    const bool lignes = disposition == Disposition::unElementParLigne;
    const char* const fin = lignes ? "\r\n" : "";
    const auto retrait = [&](int n) { return lignes ? std::string(n, ' ') : std::string(); };
    std::ofstream sortie(chemin, std::ios::binary | std::ios::trunc);
    sortie << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>" << fin
           << "<gpx version=\"1.1\" creator=\"Vireloup bench\" "
              "xmlns=\"http://www.topografix.com/GPX/1/1\">"
           << fin << retrait(2) << "<trk>" << fin << retrait(4) << "<name>Synthetique</name>" << fin
           << retrait(4) << "<trkseg>" << fin;
    char ligne[256];
    for (std::int64_t i = 0; i < nombrePoints; ++i) {
        // Latitude stays in 45.0 to 45.099999 and longitude in 5.0 to 5.0909987. As they wrap at
        // different counts, a place comes back only after 700,000 points.
        const double lat = 45.0 + static_cast<double>(i % 100000) * 1e-6;
        const double lon = 5.0 + static_cast<double>(i % 70000) * 1.3e-6;
        const double ele = 200.0 + static_cast<double>(i % 5000) * 0.1;
        // The time wraps after a day, on the same date: i = 3661 gives 01:01:01 and i = 86400
        // gives 00:00:00 again.
        const std::int64_t s = i % 86400;
        // The value ranges fix the width of each number, so a point takes 133 characters when
        // indented and 97 on a single line, within `ligne`.
        std::snprintf(ligne, sizeof ligne,
                      "%s<trkpt lat=\"%.7f\" lon=\"%.7f\">%s%s<ele>%.1f</ele>%s"
                      "%s<time>2024-06-01T%02lld:%02lld:%02lldZ</time>%s%s</trkpt>%s",
                      retrait(6).c_str(), lat, lon, fin, retrait(8).c_str(), ele, fin,
                      retrait(8).c_str(), static_cast<long long>(s / 3600),
                      static_cast<long long>(s / 60 % 60), static_cast<long long>(s % 60), fin,
                      retrait(6).c_str(), fin);
        sortie << ligne;
    }
    sortie << retrait(4) << "</trkseg>" << fin << retrait(2) << "</trk>" << fin << "</gpx>" << fin;
    // Flushing first brings out errors still held in the buffer, which the destructor would
    // swallow. A failed open or an earlier failed write is caught here too, as the stream keeps
    // its error state.
    if (!sortie.flush()) {
        throw std::runtime_error("cannot write " + chemin);
    }
}
