#include "windows/unit1.h"

#include "geometrie/boucle.h"
#include "rewrite/actions.h"
#include "rewrite/messages.h"
#include "track/lecture.h"
#include "track/traces_points.h"
#include "track/valeurs_point.h"
#include "vue/textes_vue.h"
#include "windows/attente_chargement.h"
#include "windows/depot.h"
#include "windows/placement.h"
#include "windows/police.h"
#include "windows/reglages.h"

#include <QDropEvent>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QListView>
#include <QMimeData>
#include <QMouseEvent>
#include <QScreen>
#include <QSignalBlocker>
#include <QWindow>

#include <algorithm>

namespace {

// The designed place and size, the smallest the window takes, and the least it opens at where
// the screen has room: room for the track beside the five steps. The sizes are outer ones,
// frame included. The designed height grew by two check box rows, for cbHeures and cbNommer,
// which pushed the execute button down.
constexpr QPoint coinDessine(275, 247);
constexpr QSize tailleExterieure(686, 374);
constexpr QSize tailleOuverture(1100, 560);
// The track view stands right of the steps, clear of the point count that grows to its right.
constexpr int gaucheVue = 600;
constexpr int margeVue = 8;

// The actions of the list, in its order.
constexpr int actionOrigine = 0;
constexpr int actionInversion = 1;
constexpr int actionOrigineInversee = 2;

// A file name as the system's file functions take it.
std::string octetsNom(const QString& nom) {
    return QFile::encodeName(nom).toStdString();
}

// Steps 2 and 3 of the read: the main window takes no input and the loading window counts.
class TSuiviLecture : public TRecepteurLecture {
public:
    TSuiviLecture(TForm1& principale, TForm2& chargement)
        : principale_(principale), chargement_(chargement) {}

    void debutLecture() override {
        principale_.setEnabled(false);
        chargement_.montreComptage();
    }
    void pointTrouve(std::int32_t n) override { chargement_.afficheNombre(n); }

private:
    TForm1& principale_;
    TForm2& chargement_;
};

// The question before a new start on a track that is not a loop.
QString questionHorsBoucle(double ecart) {
    return QStringLiteral(
               "Cette trace n'est pas une boucle\u00A0: son départ et son arrivée sont à ") +
           texteDistanceInsecable(ecart) +
           QStringLiteral(" l'un de l'autre.\nLe fichier écrit ira en ligne droite de l'arrivée à "
                          "l'ancien départ.");
}

// The question before an output takes the place of a file of its name.
QString questionRemplacement(const QString& nomSortie) {
    return QStringLiteral("Le fichier ") + nomSortie +
           QStringLiteral(" existe déjà. Le remplacer\u00A0?");
}

// The tracks of the file read, as the view shows a new start in each.
std::vector<TVueTrace::TTraceDuFichier> tracesDuFichier(const TListePoints& points,
                                                        const TTrace& autour) {
    std::vector<TVueTrace::TTraceDuFichier> traces;
    for (const TTracePoints& t : tracesAvecPoints(autour, points.points.size())) {
        traces.push_back({t.points, QString::fromStdString(noteSegments(t.segments))});
    }
    return traces;
}

} // namespace

TForm1::TForm1(TServicesFenetre services) : services_(services), libelles_(this) {
    Form1 = this;
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("Vireloup ...  V0.6"));
    setFont(policeFenetre());
    move(coinDessine);
    resize(tailleExterieure);
    creeEtape1();
    creeEtapes2Et3();
    creeEtape4();
    creeEtape5();
    creeVue();
    fixeOrdreClavier();
    relie();
    protege(services_.boites, [this] { FormCreate(); });
    restaurePlace();
}

// The global names a window that exists, or none.
TForm1::~TForm1() {
    if (Form1 == this) {
        Form1 = nullptr;
    }
}

void TForm1::creeEtape1() {
    const QFont gras = enGras(font());
    Label5 =
        placeLabel(this, "Label5", QStringLiteral("1/ Choisir le fichier trace "), 8, 40, gras);
    Edit1 = place(new QLineEdit(this), "Edit1", 248, 40, 177, 21);
    FileOpen1 = new QAction(QStringLiteral("&Ouvrir ..."), this);
    FileOpen1->setObjectName(QStringLiteral("FileOpen1"));
    FileOpen1->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_O));
    FileOpen1->setShortcutContext(Qt::WindowShortcut);
    addAction(FileOpen1);
    Button1 = place(new QPushButton(FileOpen1->text(), this), "Button1", 464, 40, 73, 17);
}

void TForm1::creeEtapes2Et3() {
    const QFont gras = enGras(font());
    Label3 = placeLabel(this, "Label3", QStringLiteral("2/ Lire le fichier trace"), 8, 80, gras);
    Button3 = place(new QPushButton(QStringLiteral("Lire"), this), "Button3", 248, 72, 73, 17);
    Label6 = placeLabel(this, "Label6", QStringLiteral("3/ Choisir une action"), 8, 112, gras);
    cbOpe = place(new TListeEditable(this), "cbOpe", 248, 112, 177, 21);
    cbOpe->addItems({QStringLiteral("changer l'origine"),
                     QStringLiteral("inverser l'ordre des points"),
                     QStringLiteral("changer l'origine et inverser")});
    cbOpe->choisit(actionOrigine);
    Label1 =
        placeLabel(this, "Label1", QStringLiteral("Votre trace comporte :  "), 464, 120, font());
    nbPoints = placeLabel(this, "nbPoints", QString(), 584, 120, gras);
}

void TForm1::creeEtape4() {
    pnChgOrg = place(new QWidget(this), "pnChgOrg", 0, 136, 593, 49);
    Label7 = placeLabel(pnChgOrg, "Label7", QStringLiteral("4/ Choisir un nouveau point de départ"),
                        8, 8, enGras(font()));
    cbPoints = place(new TListeEditable(pnChgOrg), "cbPoints", 248, 8, 201, 21);
    // A million labels: the list must neither measure them all nor give each row its own size.
    cbPoints->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    auto* vue = new QListView(cbPoints);
    vue->setUniformItemSizes(true);
    cbPoints->setView(vue);
    cbPoints->setModel(&libelles_);
    cbPoints->fixeRecherche(
        [this](const QString& texte) { return libelles_.entreeDuTexte(texte); });
    cbPoints->choisit(-1);
}

void TForm1::creeEtape5() {
    Label2 = placeLabel(this, "Label2", QStringLiteral("5/ Options"), 8, 200, enGras(font()));
    cbTime = place(new QCheckBox(QStringLiteral("Supprimer les tags <time>"), this), "cbTime", 248,
                   200, 145, 17);
    cbTime->setChecked(true);
    cbBound = place(new QCheckBox(QStringLiteral("Supprimer les tags <bound>"), this), "cbBound",
                    248, 224, 161, 17);
    cbBound->setChecked(true);
    cbHeures =
        place(new QCheckBox(QStringLiteral("Recalculer les heures dans le nouvel ordre"), this),
              "cbHeures", 248, 248, 233, 17);
    cbHeures->setChecked(true);
    cbNommer = place(new QCheckBox(QStringLiteral("Nommer la trace d'après l'action"), this),
                     "cbNommer", 248, 272, 185, 17);
    // The fallback face can be a little wider than the designed one: a box never cuts its text.
    for (QCheckBox* boite : {cbTime, cbBound, cbHeures, cbNommer}) {
        boite->resize(std::max(boite->width(), boite->sizeHint().width()), boite->height());
    }
    Button2 = place(new QPushButton(QStringLiteral("Exécuter l'action"), this), "Button2", 280, 304,
                    137, 25);
    Button2->setFont(enGras(font(), 10));
}

void TForm1::creeVue() {
    vueTrace = new TVueTrace(this, services_.construisGeometrie);
    placeVue();
    if (!services_.cacheCarte.isEmpty()) {
        creeCarte();
    }
}

// The map's source and switch come from the settings; a bad source is said in the view, never
// in a box.
void TForm1::creeCarte() {
    auto* fond = new TFournisseurTuiles(services_.cacheCarte, this);
    const QString modele = lisSourceCarte(services_.reglages);
    const std::optional<TSourceTuiles> source = TSourceTuiles::lis(modele);
    fond->fixeSource(source,
                     QStringLiteral("Carte indisponible\u00A0: source de tuiles invalide (") +
                         modele + QStringLiteral(")"));
    vueTrace->fixeFond(fond, lisCarteActive(services_.reglages));
    TBoites& boites = services_.boites;
    connect(vueTrace, &TVueTrace::carteActivee, this, [this, &boites](bool active) {
        protege(boites, [this, active] { ecritCarteActive(services_.reglages, active); });
    });
}

void TForm1::placeVue() {
    const int gauche = std::max(gaucheVue, nbPoints->geometry().right() + margeVue);
    vueTrace->setGeometry(gauche, margeVue, std::max(0, width() - gauche - margeVue),
                          std::max(0, height() - 2 * margeVue));
}

void TForm1::resizeEvent(QResizeEvent* evenement) {
    QWidget::resizeEvent(evenement);
    placeVue();
    ajusteAuCadre();
}

void TForm1::fixeOrdreClavier() {
    // Enter presses the button that has the focus, and only that one.
    for (QPushButton* bouton : {Button1, Button2, Button3}) {
        bouton->setAutoDefault(true);
    }
    // The view comes last, so that the designed order stays as it is.
    const QList<QWidget*> ordre = {Edit1,  Button1, Button2,  Button3,  cbOpe,   cbPoints,
                                   cbTime, cbBound, cbHeures, cbNommer, vueTrace};
    for (qsizetype i = 0; i + 1 < ordre.size(); ++i) {
        setTabOrder(ordre[i], ordre[i + 1]);
    }
    Edit1->setFocus();
}

void TForm1::relie() {
    TBoites& boites = services_.boites;
    // A failed write of the settings is shown from within the field's change, and whatever
    // changed the field carries on.
    connect(Edit1, &QLineEdit::textChanged, this,
            [this, &boites] { protege(boites, [this] { Edit1Change(); }); });
    connect(FileOpen1, &QAction::triggered, this,
            [this, &boites] { protege(boites, [this] { executeFileOpen1(); }); });
    connect(Button1, &QPushButton::clicked, FileOpen1, &QAction::trigger);
    connect(Button3, &QPushButton::clicked, this,
            [this, &boites] { protege(boites, [this] { Button3Click(); }); });
    // Enter in the field reads the file it names, as the read button does.
    connect(Edit1, &QLineEdit::returnPressed, Button3, &QPushButton::click);
    connect(Button2, &QPushButton::clicked, this,
            [this, &boites] { protege(boites, [this] { Button2Click(); }); });
    connect(cbOpe, &TListeEditable::change, this,
            [this, &boites] { protege(boites, [this] { cbOpeChange(); }); });
    connect(cbTime, &QCheckBox::toggled, this, &TForm1::activeOptions);
    connect(cbNommer, &QCheckBox::toggled, this, [this, &boites](bool nomme) {
        protege(boites, [this, nomme] { ecritNommeTrace(services_.reglages, nomme); });
    });
    // A point picked on the view is picked in the list, and the other way round.
    connect(vueTrace, &TVueTrace::pointChoisi, cbPoints, &TListeEditable::choisit);
    connect(cbPoints, &TListeEditable::change, this, [this] { vueTrace->choisit(pointChoisi()); });
    // The points' entries say their kilometre once the view has measured the track.
    connect(vueTrace, &TVueTrace::geometrieConstruite, this,
            [this](const std::shared_ptr<const TGeometrie>& geometrie) {
                cbPoints->renouvelle([&] { libelles_.fixeGeometrie(geometrie); });
            });
}

int TForm1::pointChoisi() const {
    return libelles_.pointDeLEntree(cbPoints->indexChoisi());
}

void TForm1::FormCreate() {
    // A remembered name changes the empty field, so it is written straight back.
    Edit1->setText(lisDernierFichier(services_.reglages, Edit1->text()));
    // Read back without being written again.
    const QSignalBlocker silence(cbNommer);
    cbNommer->setChecked(lisNommeTrace(services_.reglages));
    setAcceptDrops(true);
    pnChgOrg->show();
    activeOptions();
}

void TForm1::Edit1Change() {
    oublieTrace();
    ecritDernierFichier(services_.reglages, Edit1->text());
}

// The track read belongs to the file named in the field: once the field names another file,
// or a read fails, the track is forgotten, so that no action writes one file's points under
// another file's name.
void TForm1::oublieTrace() {
    vueTrace->oublie();
    listePoints.reset();
    trace.reset();
    nbPoints->clear();
    nbPoints->adjustSize();
    placeVue();
    libelles_.recharge(nullptr);
    cbPoints->choisit(-1);
    traceSansHeure_ = false;
    activeOptions();
}

void TForm1::executeFileOpen1() {
    if (const std::optional<QString> nom =
            services_.dialogue.demande(this, dossierDepart(Edit1->text()))) {
        FileOpen1Accept(*nom);
    }
}

// The file chosen is read at once: choosing it says which file to work on.
void TForm1::FileOpen1Accept(const QString& nomFichier) {
    Edit1->setText(nomFichier);
    Button3Click();
}

void TForm1::Button3Click() {
    const std::string chemin = octetsNom(Edit1->text());
    TSuiviLecture suivi(*this, services_.chargement);
    // The window comes back whatever happens, a fault of the program included.
    const std::unique_ptr<TForm1, void (*)(TForm1*)> finLecture(
        this, [](TForm1* fenetre) { fenetre->termineLecture(); });
    // The view's background work reads the points that a successful read replaces.
    vueTrace->suspend();
    try {
        const std::int32_t nombre = lireTrace(chemin, suivi);
        // The chooser before the view: the view's geometry, once built, gives the chooser's
        // entries their kilometres, and the loading window lets it arrive.
        libelles_.recharge(&*listePoints, trace->waypoints);
        cbPoints->choisit(libelles_.rowCount() > 0 ? 0 : -1);
        // Then the view, so that its geometry is built while the rest of the window follows.
        vueTrace->montre(*listePoints, tracesDuFichier(*listePoints, *trace), trace->waypoints);
        vueTrace->choisit(pointChoisi());
        services_.chargement.afficheNombreFinal(nombre);
        nbPoints->setText(QString::number(nombre) + QStringLiteral(" points"));
        nbPoints->adjustSize();
        placeVue();
        traceSansHeure_ = aucuneHeure(listePoints->points);
        activeOptions();
    } catch (const std::exception&) {
        oublieTrace();
        services_.boites.erreur(messageEchecLecture(chemin, causeEchecLecture()));
    }
}

void TForm1::termineLecture() {
    services_.chargement.hide();
    setEnabled(true);
    repaint();
    show();
    raise();
    activateWindow();
}

TNomTrace TForm1::nomTrace() const {
    return cbNommer->isChecked() ? TNomTrace::ditLAction : TNomTrace::inchange;
}

// The loop runs the other way when that action is chosen; the rest is the change of start's.
void TForm1::chgOrgTrace() {
    const THeures heures = cbTime->isChecked()     ? THeures::supprimer
                           : cbHeures->isChecked() ? THeures::recalculer
                                                   : THeures::garder;
    // A point chosen by its kilometre or by a waypoint names the output by its own label.
    const int choisi = pointChoisi();
    const TEntreesChgOrg entrees{
        .nomFichier = octetsNom(Edit1->text()),
        .libelle = choisi >= 0 ? listePoints->points[static_cast<std::size_t>(choisi)].nom()
                               : cbPoints->texte().toStdString(),
        .indexChoisi = choisi,
        .heures = heures,
        .supprimeBounds = cbBound->isChecked(),
        .inverse = cbOpe->indexChoisi() == actionOrigineInversee,
        .nomTrace = nomTrace()};
    if (const std::optional<TMessage> refus = refusChangeOrigine(entrees, listePoints, trace)) {
        services_.boites.montre(*refus);
        return;
    }
    if (confirmeHorsBoucle(static_cast<std::size_t>(entrees.indexChoisi)) &&
        confirmeRemplacement(nomSortieChgOrg(entrees))) {
        services_.boites.montre(changeOrigine(entrees, listePoints, trace));
    }
}

// A new start on a track that is not a loop joins its end to its old start in a straight
// line: written only once the user has said so.
bool TForm1::confirmeHorsBoucle(std::size_t depart) {
    const TPlagePoints boucle =
        traceDuPoint(tracesAvecPoints(*trace, listePoints->points.size()), depart).points;
    const std::optional<double> ecart = ecartBoucle(listePoints->points, boucle);
    return !ecart || estBoucle(*ecart) ||
           services_.boites.confirme(QStringLiteral("Confirmation"), questionHorsBoucle(*ecart),
                                     QStringLiteral("Écrire quand même"),
                                     QStringLiteral("Annuler"));
}

// An output replaces whatever bears its name, a link included: an earlier output the user
// may have edited or copied to a device, so it goes only once the user has said so.
bool TForm1::confirmeRemplacement(const std::string& nomSortie) {
    const QString nom = QFile::decodeName(QByteArray::fromStdString(nomSortie));
    const QFileInfo sortie(nom);
    return (!sortie.exists() && !sortie.isSymLink()) ||
           services_.boites.confirme(QStringLiteral("Confirmation"), questionRemplacement(nom),
                                     QStringLiteral("Remplacer"), QStringLiteral("Annuler"));
}

// The reversal writes every line: the time and bounds boxes play no part in it.
void TForm1::chgSensTrace() {
    const std::string nomFichier = octetsNom(Edit1->text());
    if (const std::optional<TMessage> refus = refusInverseOrdre(nomFichier, listePoints, trace)) {
        services_.boites.montre(*refus);
        return;
    }
    if (confirmeRemplacement(nomSortieInverse(nomFichier))) {
        const THeures heures = cbHeures->isChecked() ? THeures::recalculer : THeures::garder;
        services_.boites.montre(inverseOrdre(nomFichier, heures, listePoints, trace, nomTrace()));
    }
}

void TForm1::Button2Click() {
    const int action = cbOpe->indexChoisi();
    if (action == actionOrigine || action == actionOrigineInversee) {
        chgOrgTrace();
    } else if (action == actionInversion) {
        chgSensTrace();
    }
}

void TForm1::cbOpeChange() {
    const int action = cbOpe->indexChoisi();
    if (action == actionOrigine || action == actionOrigineInversee) {
        pnChgOrg->show();
        vueTrace->fixeMode(action == actionOrigine ? TVueTrace::TMode::origine
                                                   : TVueTrace::TMode::origineInversee);
    } else if (action == actionInversion) {
        pnChgOrg->hide();
        vueTrace->fixeMode(TVueTrace::TMode::inversion);
    }
    activeOptions();
}

// Only the boxes that the chosen action reads take input; each keeps its state for when the
// user comes back to an action that reads it. A typed action name that runs nothing leaves
// them as they were. A track read without any time has none to recompute.
void TForm1::activeOptions() {
    const bool origine = !pnChgOrg->isHidden();
    cbTime->setEnabled(origine);
    cbBound->setEnabled(origine);
    cbHeures->setEnabled(!traceSansHeure_ && (!origine || !cbTime->isChecked()));
}

// The window opens where it was left, or at three quarters of the screen; either way its
// frame lies inside the screen's available area. The frame is only a guess until the window
// manager has put one around the window: once it is known, the window is placed again.
void TForm1::restaurePlace() {
    const std::optional<TPlaceFenetre> memorisee = lisPlaceFenetre(services_.reglages);
    const QScreen* const ecranMemorise =
        memorisee ? QGuiApplication::screenAt(memorisee->interieur.center()) : nullptr;
    const QScreen* const ecran = ecranMemorise != nullptr ? ecranMemorise : screen();
    ecran_ = ecran->availableGeometry();
    if (memorisee) {
        interieurMemorise_ = memorisee->interieur;
    }
    placeDansEcran();
    if (memorisee && memorisee->maximisee) {
        setWindowState(windowState() | Qt::WindowMaximized);
    }
}

// Asked of the platform's window rather than taken from frameGeometry(), which keeps the
// margins it saw when the window was shown, before the window manager framed it.
QMargins TForm1::cadre() const {
    const QWindow* const fenetre = windowHandle();
    const QMargins connu = fenetre != nullptr ? fenetre->frameMargins() : QMargins();
    return connu.isNull() ? cadreProbable : connu;
}

void TForm1::placeDansEcran() {
    cadreUtilise_ = cadre();
    const QSize marges(cadreUtilise_.left() + cadreUtilise_.right(),
                       cadreUtilise_.top() + cadreUtilise_.bottom());
    setMinimumSize(tailleExterieure.boundedTo(ecran_.size()) - marges);
    const QRect voulu = interieurMemorise_
                            ? interieurMemorise_->marginsAdded(cadreUtilise_)
                            : rectangleOuverture(ecran_, coinDessine, tailleOuverture);
    setGeometry(dansEcran(voulu, ecran_).marginsRemoved(cadreUtilise_));
}

// Placed again when the window manager's frame turns out other than the one it was placed
// with; a maximised window is the window manager's to place.
void TForm1::ajusteAuCadre() {
    if ((windowState() & (Qt::WindowMaximized | Qt::WindowMinimized | Qt::WindowFullScreen)) == 0 &&
        cadre() != cadreUtilise_) {
        placeDansEcran();
    }
}

void TForm1::moveEvent(QMoveEvent* evenement) {
    QWidget::moveEvent(evenement);
    ajusteAuCadre();
}

// A window manager frames the window before it first activates it, without moving the window
// as Qt sees it: the first activation is when the frame is known.
void TForm1::changeEvent(QEvent* evenement) {
    QWidget::changeEvent(evenement);
    if (evenement->type() == QEvent::ActivationChange) {
        ajusteAuCadre();
    }
}

// The place is remembered as the user leaves the window; a maximised window remembers the
// place it comes back to.
void TForm1::closeEvent(QCloseEvent* evenement) {
    const bool normale = (windowState() & (Qt::WindowMaximized | Qt::WindowMinimized)) == 0;
    const TPlaceFenetre place{.interieur = normale ? geometry() : normalGeometry(),
                              .maximisee = isMaximized()};
    protege(services_.boites, [this, &place] { ecritPlaceFenetre(services_.reglages, place); });
    QWidget::closeEvent(evenement);
}

bool TForm1::surFond(QPoint position) const {
    return rect().contains(position) && childAt(position) == nullptr;
}

// A left click on the bare background runs the open action, as Button1 does; a click on a
// label or on the visible panel does nothing.
void TForm1::mousePressEvent(QMouseEvent* evenement) {
    clicSurFond_ =
        evenement->button() == Qt::LeftButton && surFond(evenement->position().toPoint());
    QWidget::mousePressEvent(evenement);
}

void TForm1::dragEnterEvent(QDragEnterEvent* evenement) {
    if (evenement->mimeData()->hasUrls()) {
        evenement->acceptProposedAction();
    }
}

// Only the first file of a drop counts.
void TForm1::dropEvent(QDropEvent* evenement) {
    const QList<QUrl> fichiers = evenement->mimeData()->urls();
    if (fichiers.isEmpty()) {
        return;
    }
    evenement->acceptProposedAction();
    prendEtLit(fichiers.constFirst().toLocalFile());
}

// The read waits for the event loop: a drop is over, and the file manager that sent it free,
// before the loading window and the read's boxes come; a file given at start waits for the
// window to show.
void TForm1::prendEtLit(const QString& nom) {
    if (!nomDeposeAccepte(nom)) {
        services_.boites.erreur(messageDepotRefuse.toStdString());
        return;
    }
    Edit1->setText(nom);
    QMetaObject::invokeMethod(
        this, [this] { protege(services_.boites, [this] { Button3Click(); }); },
        Qt::QueuedConnection);
}

void TForm1::ouvreFichierDonne(const QString& argument) {
    prendEtLit(QFileInfo(argument).absoluteFilePath());
}

void TForm1::mouseReleaseEvent(QMouseEvent* evenement) {
    const bool clic = clicSurFond_ && evenement->button() == Qt::LeftButton &&
                      surFond(evenement->position().toPoint());
    clicSurFond_ = false;
    if (clic) {
        FileOpen1->trigger();
    }
    QWidget::mouseReleaseEvent(evenement);
}
