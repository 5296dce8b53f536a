#pragma once

#include "windows/boites.h"
#include "windows/dialogue_ouverture.h"

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

// Stands in for the boxes: records each one with what could be seen behind it.
class TEnregistreurBoites final : public TBoites {
public:
    struct TBoite {
        QString genre; // "erreur", "information", "echec" or "question"
        QString titre;
        QString texte;
        QStringList boutons;    // a question's, the answer yes first; a result's, OK first
        bool chargementVisible; // the loading window was shown behind the box
    };

    void erreur(std::string_view texte) override;
    void information(std::string_view texte) override;
    // Recorded as an information box with its two buttons; the folder is shown when
    // `ouvreDossier` says the user pressed "Ouvrir le dossier".
    void informationEtDossier(std::string_view texte, const QUrl& dossier) override;
    void echecNonTraite(const QString& titre, const QString& texte) override;
    bool confirme(const QString& titre, const QString& texte, const QString& oui,
                  const QString& non) override;

    std::vector<TBoite> boites;
    bool reponse = false; // to every question: no, as the box's default button says
    bool ouvreDossier = false;
    QStringList dossiersMontres; // the folders the file manager was asked to show

private:
    void enregistre(const QString& genre, const QString& titre, const QString& texte,
                    const QStringList& boutons = {});
};

// Stands in for the open-file dialog: counts the times it is shown, notes the folder it was
// to open on, and answers a set name.
class TDialogueSimule final : public TDialogueOuverture {
public:
    std::optional<QString> demande(QWidget*, const QString& dossierOuvert) override {
        ++fois;
        dossier = dossierOuvert;
        return reponse;
    }

    int fois = 0;
    QString dossier;
    std::optional<QString> reponse;
};
