#include "windows/dialogue_ouverture.h"

#include <QDir>
#include <QFileInfo>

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

std::optional<QString> TDialogueOuvertureQt::demande(QWidget* parent, const QString& dossier) {
    dialogue_.setParent(parent, dialogue_.windowFlags());
    dialogue_.setDirectory(dossier);
    // The last name chosen stays selected while the dialog opens where it was found.
    dialogue_.selectFile(QFileInfo(dernierNom_).absolutePath() == dossier
                             ? QFileInfo(dernierNom_).fileName()
                             : QString());
    if (dialogue_.exec() != QDialog::Accepted || dialogue_.selectedFiles().isEmpty()) {
        return std::nullopt;
    }
    dernierNom_ = dialogue_.selectedFiles().constFirst();
    return dernierNom_;
}

QString dossierDepart(const QString& nomDansChamp) {
    if (!nomDansChamp.trimmed().isEmpty()) {
        const QFileInfo fichier(nomDansChamp);
        if (fichier.absoluteDir().exists()) {
            return fichier.absolutePath();
        }
    }
    return QDir::homePath();
}
