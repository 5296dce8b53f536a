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
