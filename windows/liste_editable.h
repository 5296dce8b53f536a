#pragma once

#include <QComboBox>

#include <functional>
#include <vector>

// An editable drop-down list whose text and selected entry are separate values, as in the
// window's design: picking an entry puts its text into the text part; typing changes the text
// and selects the entry that it then picks (by default the entry whose text it is exactly), or
// none. Typing never adds an entry.
class TListeEditable : public QComboBox {
    Q_OBJECT

public:
    // Which entry a typed text picks, -1 for none.
    using TRecherche = std::function<int(const QString& texte)>;

    // `entrees`: the list's own entries, for a list that has no model of its own.
    TListeEditable(QWidget* parent, const QStringList& entrees);

    [[nodiscard]] int indexChoisi() const { return index_; } // -1 when none
    [[nodiscard]] QString texte() const { return currentText(); }
    void choisit(int index);
    void fixeRecherche(TRecherche recherche) { recherche_ = std::move(recherche); }
    // The entries whose text can be the widest: the list opens wide enough for each of them,
    // though never wider than the screen. Without them it opens as wide as the box.
    using TEntreesLarges = std::function<std::vector<int>()>;
    void fixeEntreesLarges(TEntreesLarges entrees) { entreesLarges_ = std::move(entrees); }
    // The entries' texts change within `modification` (their model's data): the text part
    // follows the selected entry's new text, and a text the user typed stays as typed and
    // picks again among the new texts.
    void renouvelle(const std::function<void()>& modification);

    void showPopup() override;

signals:
    // The user picked an entry or changed the text, or the entry that a typed text picks
    // changed with the entries.
    void change();

private:
    int index_ = -1;
    TRecherche recherche_;
    TEntreesLarges entreesLarges_;
};
