#pragma once

#include <QFileDialog>
#include <QString>

#include <optional>

// The open-file dialog of the open action; tests put a stand-in in its place.
class TDialogueOuverture {
public:
    // Shows the dialog, modal; the full path of the chosen file, or nothing when cancelled.
    virtual std::optional<QString> demande(QWidget* parent) = 0;

protected:
    ~TDialogueOuverture() = default;
};

// A file dialog that keeps its last folder, name and filter for the whole run.
class TDialogueOuvertureQt final : public TDialogueOuverture {
public:
    TDialogueOuvertureQt();
    std::optional<QString> demande(QWidget* parent) override;

private:
    QFileDialog dialogue_;
    QString dernierNom_;
};
