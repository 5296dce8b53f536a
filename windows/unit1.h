#pragma once

#include "indications/mendage.h"
#include "rewrite/actions.h"
#include "vue/vue_trace.h"
#include "windows/attente_chargement.h"
#include "windows/boites.h"
#include "windows/dialogue_ouverture.h"
#include "windows/disposition_etapes.h"
#include "windows/liste_editable.h"
#include "windows/modele_libelles.h"
#include "windows/partage_fenetre.h"

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QSplitter>
#include <QWidget>

#include <string>

// What the main window works with besides its own controls; tests replace them.
struct TServicesFenetre {
    TBoites& boites;
    TDialogueOuverture& dialogue;
    TForm2& chargement; // the loading window, shown while a file is read
    QString reglages;   // the settings file's path
    // Where map tiles are kept on disk; without one the view shows no map and asks no server.
    QString cacheCarte = {};
    // How the view builds the track's geometry.
    TConstructeurGeometrie construisGeometrie = &TGeometrie::construis;
};

// The main window: five numbered steps, from choosing a track file to running an action.
class TForm1 : public QWidget {
    Q_OBJECT

public:
    explicit TForm1(TServicesFenetre services);
    ~TForm1() override;
    TForm1(const TForm1&) = delete;
    TForm1& operator=(const TForm1&) = delete;

    QLabel* Label1;
    QLineEdit* Edit1;
    QPushButton* Button1;
    QPushButton* Button2;
    QAction* FileOpen1;
    QPushButton* Button3;
    QLabel* Label5;
    QLabel* Label3;
    QLabel* nbPoints;
    TListeEditable* cbOpe;
    QWidget* pnChgOrg;
    QLabel* Label6;
    QLabel* Label7;
    TListeEditable* cbPoints;
    QLabel* Label2;
    QCheckBox* cbTime;
    QCheckBox* cbBound;
    // Under the designed boxes: the points' times run forward in the output's order, the track
    // written is named after the action, and the outputs leave the turn instructions out (both
    // remembered).
    QCheckBox* cbHeures;
    QCheckBox* cbNommer;
    QCheckBox* cbIndications;
    // Beyond the five steps: the track, to see it and pick the new starting point on it.
    TVueTrace* vueTrace;

    void Edit1Change();
    void FileOpen1Accept(const QString& nomFichier);
    void FormCreate();
    void Button3Click();
    void chgOrgTrace();
    void chgSensTrace();
    void Button2Click();
    void cbOpeChange();

    // A file given on the command line (by a file manager's "Open with", say): it goes into
    // the field and is read as a dropped file is.
    void ouvreFichierDonne(const QString& argument);

    // The steps' column, and the handle between it and the view that the user may move.
    [[nodiscard]] QWidget* etapes() const { return etapes_; }
    [[nodiscard]] QSplitter* separation() const { return separation_; }
    // What the steps and the view need, at the window's font and scale, the steps over the
    // view taking `largeur`.
    [[nodiscard]] TMesuresEtapes mesuresEtapes() const;
    [[nodiscard]] TBesoinsFenetre besoins(int largeur) const;

protected:
    bool eventFilter(QObject* objet, QEvent* evenement) override;
    void moveEvent(QMoveEvent* evenement) override;
    void changeEvent(QEvent* evenement) override;
    void closeEvent(QCloseEvent* evenement) override;
    void resizeEvent(QResizeEvent* evenement) override;
    void mousePressEvent(QMouseEvent* evenement) override;
    void mouseReleaseEvent(QMouseEvent* evenement) override;
    void dragEnterEvent(QDragEnterEvent* evenement) override;
    void dropEvent(QDropEvent* evenement) override;

private:
    void creeSeparation();
    void creeEtape1();
    void creeEtapes2Et3();
    void creeEtape4();
    void creeEtape5();
    void creeVue();
    void creeCarte();
    // The steps and the view share the window; the steps' controls take their places.
    void partageFenetre();
    void disposeEtapes();
    [[nodiscard]] QSize tailleEtapesPlieesEt(QSize vue) const;
    [[nodiscard]] QSize tailleMinimale() const;
    void restaurePlace();
    void placeDansEcran();
    void ajusteAuCadre();
    [[nodiscard]] QMargins cadre() const;
    void fixeOrdreClavier();
    void relie();
    void activeOptions();
    void executeFileOpen1();
    void afficheNom(const QString& nom);
    void termineLecture();
    void oublieTrace();
    // What becomes of the name of the track written, as the naming box says.
    [[nodiscard]] TNomTrace nomTrace() const;
    [[nodiscard]] TIndications choixIndications() const;
    // Whether a new start at the point `depart` may be written.
    [[nodiscard]] bool confirmeHorsBoucle(std::size_t depart);
    // Whether an output may be written under `nomSortie`: asked when a file bears that name.
    [[nodiscard]] bool confirmeRemplacement(const std::string& nomSortie);
    // Takes a file name as a drop does, into the field to be read, or refused with the drop's
    // message.
    void prendEtLit(const QString& nom);
    [[nodiscard]] bool surFond(QPoint position) const;
    // The point that the starting point chooser stands for, -1 for none.
    [[nodiscard]] int pointChoisi() const;

    TServicesFenetre services_;
    TModeleLibelles libelles_;
    bool clicSurFond_ = false;
    bool traceSansHeure_ = false; // the track read holds no time element
    QRect ecran_;                 // the available area of the screen the window opens on
    std::optional<QRect> interieurMemorise_;
    QMargins cadreUtilise_;
    QSplitter* separation_ = nullptr;
    QWidget* etapes_ = nullptr;
    std::optional<double> partEtapes_; // the steps' share of the width, once the user chose it
    QPointer<QWidget> focusLecture_;   // the control that had the focus when a read began
};

// The main window of the running program.
inline TForm1* Form1 = nullptr;
