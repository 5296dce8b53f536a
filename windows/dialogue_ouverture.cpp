#include "windows/dialogue_ouverture.h"

#include "langue_qt/texte_traduit.h"

#include <QDir>
#include <QFileInfo>
#include <QHeaderView>
#include <QScopeGuard>
#include <QScreen>
#include <QTreeView>

namespace {

// In average characters of the dialog's font: the side panel, a long file name, its size, its
// kind and its date, with the dialog's margins; and lines of the list with the fields under it.
constexpr int caracteresLargeur = 150;
constexpr int lignesHauteur = 30;
constexpr double partMaximale = 0.9; // of the screen's available area

} // namespace

TDialogueOuvertureQt::TDialogueOuvertureQt() {
    dialogue_.setAcceptMode(QFileDialog::AcceptOpen);
    dialogue_.setFileMode(QFileDialog::AnyFile);
    dialogue_.setDefaultSuffix(QStringLiteral("gpx"));
    // The last parenthesised group of a filter is its pattern; with the details hidden the
    // entries read "GPX (*.gpx)" and "Tous fichiers".
    dialogue_.setNameFilters(
        {QStringLiteral("GPX (*.gpx) (*.gpx)"), texteTraduit("Tous fichiers (*)")});
    dialogue_.setOption(QFileDialog::HideNameFilterDetails);
    // Qt's own dialog gives its columns the widths of a few sample texts: longer kinds, dates
    // and sizes were cut. The platform's dialog, where one is used, has no such list.
    if (auto* liste = dialogue_.findChild<QTreeView*>(QStringLiteral("treeView"))) {
        QHeaderView* entete = liste->header();
        entete->setStretchLastSection(false);
        entete->setSectionResizeMode(QHeaderView::ResizeToContents);
        entete->setSectionResizeMode(0, QHeaderView::Stretch);
    }
}

QFileDialog& TDialogueOuvertureQt::prepare(const QString& dossier, QRect disponible) {
    dialogue_.resize(tailleDialogueOuverture(dialogue_.fontMetrics(), disponible));
    dialogue_.setDirectory(dossier);
    // The last name chosen stays selected while the dialog opens where it was found.
    dialogue_.selectFile(QFileInfo(dernierNom_).absolutePath() == dossier
                             ? QFileInfo(dernierNom_).fileName()
                             : QString());
    return dialogue_;
}

// Over its window while it shows, and its own again once closed: the window, gone first at the
// end of the run, would delete it as one of its children, and then its owner would again.
std::optional<QString> TDialogueOuvertureQt::demande(QWidget* parent, const QString& dossier) {
    dialogue_.setParent(parent, dialogue_.windowFlags());
    const auto rendu =
        qScopeGuard([this] { dialogue_.setParent(nullptr, dialogue_.windowFlags()); });
    const QScreen* const ecran = parent != nullptr ? parent->screen() : dialogue_.screen();
    prepare(dossier, ecran->availableGeometry());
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

QSize tailleDialogueOuverture(const QFontMetrics& mesures, QRect disponible) {
    const QSize voulue(mesures.averageCharWidth() * caracteresLargeur,
                       mesures.lineSpacing() * lignesHauteur);
    return voulue.boundedTo((QSizeF(disponible.size()) * partMaximale).toSize());
}
