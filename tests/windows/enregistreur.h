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
        QStringList boutons;    // a question's, the answer yes first
        bool chargementVisible; // the loading window was shown behind the box
    };

    void erreur(std::string_view texte) override;
    void information(std::string_view texte) override;
    void echecNonTraite(const QString& titre, const QString& texte) override;
    bool confirme(const QString& titre, const QString& texte, const QString& oui,
                  const QString& non) override;

    std::vector<TBoite> boites;
    bool reponse = false; // to every question: no, as the box's default button says

private:
    void enregistre(const QString& genre, const QString& titre, const QString& texte,
                    const QStringList& boutons = {});
};

// Stands in for the open-file dialog: counts the times it is shown and answers a set name.
class TDialogueSimule final : public TDialogueOuverture {
public:
    std::optional<QString> demande(QWidget*) override {
        ++fois;
        return reponse;
    }

    int fois = 0;
    std::optional<QString> reponse;
};
