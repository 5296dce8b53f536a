#pragma once

#include "windows/boites.h"
#include "windows/dialogue_ouverture.h"

#include <QString>

#include <optional>
#include <vector>

// Stands in for the boxes: records each one with what could be seen behind it.
class TEnregistreurBoites final : public TBoites {
public:
    struct TBoite {
        QString genre; // "erreur", "information" or "echec"
        QString titre;
        QString texte;
        bool chargementVisible; // the loading window was shown behind the box
    };

    void erreur(std::string_view texte) override;
    void information(std::string_view texte) override;
    void echecNonTraite(const QString& titre, const QString& texte) override;

    std::vector<TBoite> boites;

private:
    void enregistre(const QString& genre, const QString& titre, const QString& texte);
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
