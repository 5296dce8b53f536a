#pragma once

#include <QFontMetrics>
#include <QLineEdit>
#include <QString>

// The file field: while it does not have the focus, a path too long for it shows with its
// start elided, so that the file's name always reads whole; with the focus, the path as typed.
class TChampFichier : public QLineEdit {
    Q_OBJECT

public:
    explicit TChampFichier(QWidget* parent);

    // Room for a name of some twenty-five characters.
    [[nodiscard]] QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* evenement) override;
};

// What a field `largeur` pixels wide shows of `chemin`: the whole path when it fits, else "…"
// and as many of its last folders as fit before the name, down to "…/" and the name alone; a
// name too long even alone is elided in its middle, its start and its extension kept.
[[nodiscard]] QString texteChampFichier(const QString& chemin, const QFontMetrics& mesures,
                                        int largeur);
