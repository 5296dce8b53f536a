#include "windows/icone.h"

#include <QPainter>
#include <QPixmap>
#include <QSvgRenderer>

QIcon iconeVireloup() {
    // The drawing is compiled into a static library, whose resources exist only once the
    // program registers them.
    Q_INIT_RESOURCE(icone);
    QSvgRenderer dessin(QStringLiteral(":/vireloup.svg"));
    QIcon icone;
    for (const int cote : {16, 24, 32, 48, 64, 128, 256}) {
        QPixmap image(cote, cote);
        image.fill(Qt::transparent);
        QPainter peintre(&image);
        dessin.render(&peintre);
        peintre.end();
        icone.addPixmap(image);
    }
    return icone;
}
