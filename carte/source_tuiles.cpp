#include "carte/source_tuiles.h"

#include "langue_qt/texte_traduit.h"

std::optional<TSourceTuiles> TSourceTuiles::lis(const QString& modele) {
    const QUrl essai(QString(modele)
                         .replace(QStringLiteral("{z}"), QStringLiteral("0"))
                         .replace(QStringLiteral("{x}"), QStringLiteral("0"))
                         .replace(QStringLiteral("{y}"), QStringLiteral("0")),
                     QUrl::StrictMode);
    const bool complet = modele.contains(QStringLiteral("{z}")) &&
                         modele.contains(QStringLiteral("{x}")) &&
                         modele.contains(QStringLiteral("{y}"));
    const bool web =
        essai.scheme() == QStringLiteral("https") || essai.scheme() == QStringLiteral("http");
    if (!complet || !essai.isValid() || !web || essai.host().isEmpty()) {
        return std::nullopt;
    }
    return TSourceTuiles(modele);
}

QUrl TSourceTuiles::url(TTuile tuile) const {
    return {QString(modele_)
                .replace(QStringLiteral("{z}"), QString::number(tuile.z))
                .replace(QStringLiteral("{x}"), QString::number(tuile.x))
                .replace(QStringLiteral("{y}"), QString::number(tuile.y))};
}

QString TSourceTuiles::attribution() const {
    QString hote = url({}).host();
    if (hote == QStringLiteral("openstreetmap.org") ||
        hote.endsWith(QStringLiteral(".openstreetmap.org"))) {
        return texteTraduit("© les contributeurs d'OpenStreetMap");
    }
    return hote;
}
