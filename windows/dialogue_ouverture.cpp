#include "windows/dialogue_ouverture.h"

TDialogueOuvertureQt::TDialogueOuvertureQt() {
    dialogue_.setAcceptMode(QFileDialog::AcceptOpen);
    dialogue_.setFileMode(QFileDialog::AnyFile);
    dialogue_.setDefaultSuffix(QStringLiteral("gpx"));
    // The last parenthesised group of a filter is its pattern; with the details hidden the
    // entries read "GPX (*.gpx)" and "Tous fichiers".
    dialogue_.setNameFilters(
        {QStringLiteral("GPX (*.gpx) (*.gpx)"), QStringLiteral("Tous fichiers (*)")});
    dialogue_.setOption(QFileDialog::HideNameFilterDetails);
}

std::optional<QString> TDialogueOuvertureQt::demande(QWidget* parent) {
    dialogue_.setParent(parent, dialogue_.windowFlags());
    dialogue_.selectFile(dernierNom_);
    if (dialogue_.exec() != QDialog::Accepted || dialogue_.selectedFiles().isEmpty()) {
        return std::nullopt;
    }
    dernierNom_ = dialogue_.selectedFiles().constFirst();
    return dernierNom_;
}
