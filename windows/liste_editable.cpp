#include "windows/liste_editable.h"

#include <QLineEdit>

TListeEditable::TListeEditable(QWidget* parent) : QComboBox(parent) {
    setEditable(true);
    setInsertPolicy(QComboBox::NoInsert);
    setCompleter(nullptr);
    setFrame(true);
    connect(this, &QComboBox::activated, this, [this](int index) {
        // Enter in the text part also "activates" the entry Qt still holds as current, though
        // the text may no longer be its text.
        index_ = itemText(index) == currentText()
                     ? index
                     : findText(currentText(), Qt::MatchExactly | Qt::MatchCaseSensitive);
        emit change();
    });
    connect(lineEdit(), &QLineEdit::textEdited, this, [this](const QString& texte) {
        index_ = findText(texte, Qt::MatchExactly | Qt::MatchCaseSensitive);
        emit change();
    });
}

void TListeEditable::choisit(int index) {
    setCurrentIndex(index);
    index_ = currentIndex();
}
