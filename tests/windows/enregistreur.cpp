#include "tests/windows/enregistreur.h"

#include "windows/attente_chargement.h"

void TEnregistreurBoites::erreur(std::string_view texte) {
    enregistre(QStringLiteral("erreur"), QStringLiteral("Erreur"),
               QString::fromUtf8(texte.data(), static_cast<qsizetype>(texte.size())));
}

void TEnregistreurBoites::information(std::string_view texte) {
    enregistre(QStringLiteral("information"), QStringLiteral("Information"),
               QString::fromUtf8(texte.data(), static_cast<qsizetype>(texte.size())));
}

void TEnregistreurBoites::echecNonTraite(const QString& titre, const QString& texte) {
    enregistre(QStringLiteral("echec"), titre, texte);
}

void TEnregistreurBoites::enregistre(const QString& genre, const QString& titre,
                                     const QString& texte) {
    boites.push_back({genre, titre, texte, Form2 != nullptr && Form2->isVisible()});
}
