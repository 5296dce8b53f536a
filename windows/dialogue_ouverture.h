#pragma once

#include <QFileDialog>
#include <QString>

#include <optional>

// The open-file dialog of the open action; tests put a stand-in in its place.
class TDialogueOuverture {
public:
    // Shows the dialog, modal, open on `dossier`; the full path of the chosen file, or nothing
    // when cancelled.
    virtual std::optional<QString> demande(QWidget* parent, const QString& dossier) = 0;

protected:
    ~TDialogueOuverture() = default;
};

// A file dialog that keeps its last name and filter for the whole run. Its list's columns
// take the width their contents need, the name's the rest, in a dialog sized for them.
class TDialogueOuvertureQt final : public TDialogueOuverture {
public:
    TDialogueOuvertureQt();
    std::optional<QString> demande(QWidget* parent, const QString& dossier) override;
    // The dialog as demande() shows it on a screen of available area `disponible`, not yet
    // shown, nor over any window.
    QFileDialog& prepare(const QString& dossier, QRect disponible);

private:
    QFileDialog dialogue_;
    QString dernierNom_;
};

// Where the dialog opens for the name in the field: that file's folder when the folder exists,
// else the user's home folder; never the folder the program happens to run from.
[[nodiscard]] QString dossierDepart(const QString& nomDansChamp);

// The open dialog's size for a font and a screen's available area: room for its side panel and
// its list's four columns, within most of the area.
[[nodiscard]] QSize tailleDialogueOuverture(const QFontMetrics& mesures, QRect disponible);
