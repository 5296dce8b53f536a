#include "vue/dessin_carte.h"

bool peintTuiles(QPainter& peintre, const TCadrage& cadrage, const TTuilesVisibles& tuiles,
                 const TFournisseurTuiles& fond) {
    peintre.setRenderHint(QPainter::SmoothPixmapTransform);
    const double cote = tuiles.cote * cadrage.echelle();
    bool montree = false;
    for (const TTuilePlacee& placee : tuiles.placees) {
        if (const std::optional<TImageTuile> image = fond.imageOuPlusGrossiere(placee.tuile)) {
            peintre.drawPixmap(QRectF(cadrage.pixel(placee.coin), QSizeF(cote, cote)),
                               *image->image, image->source);
            montree = true;
        }
    }
    return montree;
}
