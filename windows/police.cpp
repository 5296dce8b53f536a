#include "windows/police.h"

QFont policeFenetre() {
    const QString famille = QStringLiteral("MS Sans Serif");
    // Where it is missing, a face of about the same widths keeps the texts within the sizes
    // the window was designed for; the system's default sans face is much wider.
    QFont::insertSubstitutions(famille,
                               {QStringLiteral("Microsoft Sans Serif"), QStringLiteral("Arial"),
                                QStringLiteral("Liberation Sans"), QStringLiteral("Nimbus Sans"),
                                QStringLiteral("Helvetica")});
    QFont police(famille);
    police.setPointSize(8);
    police.setStyleHint(QFont::SansSerif);
    return police;
}

QFont enGras(QFont police, int points) {
    police.setBold(true);
    if (points > 0) {
        police.setPointSize(points);
    }
    return police;
}
