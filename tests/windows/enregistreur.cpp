/*
 * Turns each box the program would show into an entry of `boites`, so that a test can read it
 * afterwards and nothing waits for a user. The box methods all pass through `enregistre`. A test
 * sets `reponse` and `ouvreDossier` before the action that raises the box.
 */
#include "tests/windows/enregistreur.h"

#include "windows/attente_chargement.h"

void TEnregistreurBoites::erreur(std::string_view texte) {
    // A string_view need not end in a null, so its length is passed along.
    enregistre(QStringLiteral("erreur"), QStringLiteral("Erreur"),
               QString::fromUtf8(texte.data(), static_cast<qsizetype>(texte.size())));
}

void TEnregistreurBoites::information(std::string_view texte) {
    enregistre(QStringLiteral("information"), QStringLiteral("Information"),
               QString::fromUtf8(texte.data(), static_cast<qsizetype>(texte.size())));
}

void TEnregistreurBoites::informationEtDossier(std::string_view texte, const QUrl& dossier) {
    enregistre(QStringLiteral("information"), QStringLiteral("Information"),
               QString::fromUtf8(texte.data(), static_cast<qsizetype>(texte.size())),
               {QStringLiteral("OK"), QStringLiteral("Ouvrir le dossier")});
    if (ouvreDossier) {
        dossiersMontres << dossier.toLocalFile();
    }
}

void TEnregistreurBoites::echecNonTraite(const QString& titre, const QString& texte) {
    enregistre(QStringLiteral("echec"), titre, texte);
}

bool TEnregistreurBoites::confirme(const QString& titre, const QString& texte, const QString& oui,
                                   const QString& non) {
    // Recorded before the answer is given, so a refused question is listed too.
    enregistre(QStringLiteral("question"), titre, texte, {oui, non});
    return reponse;
}

void TEnregistreurBoites::enregistre(const QString& genre, const QString& titre,
                                     const QString& texte, const QStringList& boutons) {
    boites.push_back({genre, titre, texte, boutons, Form2 != nullptr && Form2->isVisible()});
}
