#pragma once

#include "rewrite/messages.h"

#include <QString>

#include <exception>
#include <functional>
#include <string_view>

#include <QMessageBox>
#include <QUrl>

#include <memory>

// Every box the program shows: the error and information boxes of its own handlers, a question
// before an action the user may not mean, and the default failure box for a failure that
// escaped a handler. The window uses TBoitesQt; tests put a recorder in its place.
class TBoites : public TBoitesMessage {
public:
    // A message about a file just written comes with a way to its folder.
    void montre(const TMessage& message) override;
    // The information box with a second button, "Ouvrir le dossier", that shows `dossier` in
    // the file manager.
    virtual void informationEtDossier(std::string_view texte, const QUrl& dossier) = 0;
    virtual void echecNonTraite(const QString& titre, const QString& texte) = 0;
    // Asks with two buttons, `oui` and `non`; true once the user pressed `oui`. Anything else
    // (`non`, Escape, the close box) answers no.
    [[nodiscard]] virtual bool confirme(const QString& titre, const QString& texte,
                                        const QString& oui, const QString& non) = 0;

protected:
    ~TBoites() = default;
};

// Modal boxes with one "OK" button, which Enter, Escape and the close box all press, and
// questions whose safe answer is the default.
class TBoitesQt final : public TBoites {
public:
    void erreur(std::string_view texte) override;
    void information(std::string_view texte) override;
    void informationEtDossier(std::string_view texte, const QUrl& dossier) override;
    void echecNonTraite(const QString& titre, const QString& texte) override;
    bool confirme(const QString& titre, const QString& texte, const QString& oui,
                  const QString& non) override;
};

// The question box of TBoitesQt::confirme: `oui` first, `non` the default button and Escape's.
[[nodiscard]] std::unique_ptr<QMessageBox> boiteQuestion(const QString& titre, const QString& texte,
                                                         const QString& oui, const QString& non);

// The box of TBoitesQt::informationEtDossier: "OK", the default button and Escape's, then
// "Ouvrir le dossier".
[[nodiscard]] std::unique_ptr<QMessageBox> boiteInformationEtDossier(const QString& texte);

// The folder of a file written, as the file manager is asked to show it: a local file URL,
// which no shell ever reads.
[[nodiscard]] QUrl dossierDuFichier(std::string_view nomFichier);

// The default failure box's text: the failure's message, with a full stop after a last
// character whose code is above that of the full stop (a letter or a digit, say).
[[nodiscard]] QString texteEchecNonTraite(const QString& message);

// The application's title: the program file's name without its folder and without everything
// from its first dot, every character after the first in lower case.
[[nodiscard]] QString titreApplication(const QString& cheminProgramme);

// Shows a failure that no handler caught in the default failure box.
void montreEchecNonTraite(TBoites& boites, const std::exception& echec);

// Runs a handler; a failure that escapes it goes to the default failure box, and the program
// goes on. Signals reach the window's handlers through this, so that no failure crosses Qt.
void protege(TBoites& boites, const std::function<void()>& gestionnaire);
