#include "tests/support/trace_ecrite.h"

TTraceEcrite::TTraceEcrite(const std::vector<TPointEcrit>& ecrits) {
    for (const TPointEcrit& point : ecrits) {
        texte_ += "<trkpt lat=\"" + point.lat + "\" lon=\"" + point.lon + "\">" +
                  (point.ele.empty() ? "" : "<ele>" + point.ele + "</ele>") + "</trkpt>\n";
    }
    points_ = TPoints(texte_);
    std::size_t debut = 0;
    for (std::size_t i = 0; i < ecrits.size(); ++i) {
        const std::size_t fin = texte_.find('\n', debut);
        points_.ajoute(emplacementPoint(texte_, debut, litOuvrante(texte_, debut), fin));
        debut = fin + 1;
    }
}

std::string texteTrace(int nombre) {
    const auto deuxChiffres = [](int n) { return (n < 10 ? "0" : "") + std::to_string(n); };
    std::string texte = "<gpx>\r\n<trk>\r\n<trkseg>\r\n";
    for (int i = 0; i < nombre; ++i) {
        const int seconde = i % 86400;
        texte += "<trkpt lat=\"45." + std::to_string(i) + "\" lon=\"5.7\">\r\n<ele>" +
                 std::to_string(i % 1000) + "</ele>\r\n<time>2024-06-01T" +
                 deuxChiffres(seconde / 3600) + ":" + deuxChiffres(seconde / 60 % 60) + ":" +
                 deuxChiffres(seconde % 60) + "Z</time>\r\n</trkpt>\r\n";
    }
    return texte + "</trkseg>\r\n</trk>\r\n</gpx>\r\n";
}
