#include "windows/liste_editable.h"

#include <QAbstractItemView>
#include <QLineEdit>
#include <QScreen>
#include <QScrollBar>

#include <algorithm>

TListeEditable::TListeEditable(QWidget* parent, const QStringList& entrees)
    : QComboBox(parent), recherche_([this](const QString& texte) {
          return findText(texte, Qt::MatchExactly | Qt::MatchCaseSensitive);
      }) {
    // The entries go in first: a list measures them as it becomes editable, and entries added
    // later leave it the width of an empty list until it is shown, after the steps were laid
    // out.
    addItems(entrees);
    setEditable(true);
    setInsertPolicy(QComboBox::NoInsert);
    setCompleter(nullptr);
    setFrame(true);
    connect(this, &QComboBox::activated, this, [this](int index) {
        // Enter in the text part also "activates" the entry Qt still holds as current, though
        // the text may no longer be its text.
        index_ = itemText(index) == currentText() ? index : recherche_(currentText());
        emit change();
    });
    connect(lineEdit(), &QLineEdit::textEdited, this, [this](const QString& texte) {
        index_ = recherche_(texte);
        emit change();
    });
}

void TListeEditable::choisit(int index) {
    setCurrentIndex(index);
    index_ = currentIndex();
}

void TListeEditable::renouvelle(const std::function<void()>& modification) {
    const QString texte = currentText();
    const int avant = index_;
    const bool tape = index_ < 0 || itemText(index_) != texte;
    modification();
    if (tape) {
        lineEdit()->setText(texte);
        index_ = recherche_(texte);
    } else {
        setCurrentIndex(index_);
        lineEdit()->setText(itemText(index_));
    }
    if (index_ != avant) {
        emit change();
    }
}

// A list as wide as the box would cut the longer texts short: each entry given is measured as
// the list draws it, with room for the list's frame and its scroll bar.
void TListeEditable::showPopup() {
    if (entreesLarges_) {
        QAbstractItemView* const liste = view();
        int largeur = 0;
        for (const int ligne : entreesLarges_()) {
            largeur = std::max(
                largeur, liste->sizeHintForIndex(model()->index(ligne, modelColumn())).width());
        }
        largeur += 2 * liste->frameWidth() + liste->verticalScrollBar()->sizeHint().width();
        liste->setMinimumWidth(std::min(largeur, screen()->availableGeometry().width()));
    }
    QComboBox::showPopup();
}
