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

// A file dialog that keeps its last name and filter for the whole run.
class TDialogueOuvertureQt final : public TDialogueOuverture {
public:
    TDialogueOuvertureQt();
    std::optional<QString> demande(QWidget* parent, const QString& dossier) override;

private:
    QFileDialog dialogue_;
    QString dernierNom_;
};

// Where the dialog opens for the name in the field: that file's folder when the folder exists,
// else the user's home folder; never the folder the program happens to run from.
[[nodiscard]] QString dossierDepart(const QString& nomDansChamp);
