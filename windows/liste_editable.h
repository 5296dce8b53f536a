#pragma once

#include <QComboBox>

// An editable drop-down list whose text and selected entry are separate values, as in the
// window's design: picking an entry puts its text into the text part; typing changes the text
// and selects the entry that it then matches exactly, or none. Typing never adds an entry.
class TListeEditable : public QComboBox {
    Q_OBJECT

public:
    explicit TListeEditable(QWidget* parent);

    [[nodiscard]] int indexChoisi() const { return index_; } // -1 when none
    [[nodiscard]] QString texte() const { return currentText(); }
    void choisit(int index);

signals:
    // The user picked an entry or changed the text.
    void change();

private:
    int index_ = -1;
};
