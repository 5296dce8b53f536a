#include "windows/unit1.h"
#include "langue_qt/texte_traduit.h"

#include "geometrie/boucle.h"
#include "rewrite/actions.h"
#include "rewrite/messages.h"
#include "track/lecture.h"
#include "track/traces_points.h"
#include "track/valeurs_point.h"
#include "vue/textes_vue.h"
#include "windows/attente_chargement.h"
#include "windows/champ_fichier.h"
#include "windows/depot.h"
#include "windows/noms_systeme.h"
#include "windows/placement.h"
#include "windows/police.h"
#include "windows/reglages.h"

#include <QDir>
#include <QDropEvent>
#include <QFileInfo>
#include <QGuiApplication>
#include <QListView>
#include <QMimeData>
#include <QMouseEvent>
#include <QScreen>
#include <QSignalBlocker>
#include <QWindow>

#include <algorithm>
#include <array>

namespace {

// Around the view, and the least width it keeps in the smallest window.
constexpr int margeVue = 8;
constexpr int vueMinimale = 160;
// The widest count the field of points says: the most points a track can have.

// The starting point list has room for a point name of this many characters.
constexpr int caracteresPoint = 20;

// The actions of the list, in its order.
constexpr int actionOrigine = 0;
constexpr int actionInversion = 1;
constexpr int actionOrigineInversee = 2;

// Steps 2 and 3 of the read: the main window takes no input and the loading window counts.
class TSuiviLecture : public TRecepteurLecture {
public:
    TSuiviLecture(TForm1& principale, TForm2& chargement)
        : principale_(principale), chargement_(chargement) {}

    void debutLecture() override {
        principale_.setEnabled(false);
        chargement_.montreComptage(principale_.frameGeometry());
    }
    void pointTrouve(std::int32_t n) override { chargement_.afficheNombre(n); }

private:
    TForm1& principale_;
    TForm2& chargement_;
};

// The question before a new start on a track that is not a loop.
QString questionHorsBoucle(double ecart) {
    return texteTraduit("Cette trace n'est pas une boucle\u00A0: son départ et son arrivée sont "
                        "à %1 l'un de l'autre.\nLe fichier écrit ira en ligne droite de "
                        "l'arrivée à l'ancien départ.")
        .arg(texteDistanceInsecable(ecart));
}

// "1 234 points" beside "Votre trace comporte".
QString textePoints(const QString& nombre) {
    return texteTraduit("%1 points").arg(nombre);
}

// The question before an output takes the place of a file of its name.
QString questionRemplacement(const QString& nomSortie) {
    return texteTraduit("Le fichier %1 existe déjà. Le remplacer\u00A0?").arg(nomSortie);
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

// The screen a place was kept on: by its name, else the one under its middle; none when it is
// gone.
const QScreen* ecranMemorise(const TPlaceFenetre& place) {
    for (const QScreen* ecran : QGuiApplication::screens()) {
        if (!place.ecran.isEmpty() && ecran->name() == place.ecran) {
            return ecran;
        }
    }
    return QGuiApplication::screenAt(place.interieur.center());
}

} // namespace

TForm1::TForm1(TServicesFenetre services) : services_(services), libelles_(this) {
    Form1 = this;
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("Vireloup ...  V0.6"));
    setFont(policeFenetre());
    creeSeparation();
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

// The steps on one side of a handle, the view on the other; the steps' controls take their
// places whenever the column changes width.
void TForm1::creeSeparation() {
    separation_ = nomme(new QSplitter(this), "separation");
    separation_->setChildrenCollapsible(false);
    etapes_ = nomme(new QWidget(separation_), "etapes");
    separation_->addWidget(etapes_);
    separation_->setStretchFactor(1, 1);
    etapes_->installEventFilter(this);
    connect(separation_, &QSplitter::splitterMoved, this, [this] {
        if (separation_->orientation() == Qt::Horizontal && separation_->width() > 0) {
            partEtapes_ = static_cast<double>(etapes_->width()) / separation_->width();
        }
    });
}

void TForm1::creeEtape1() {
    const QFont gras = enGras(font());
    Label5 = creeLabel(etapes_, "Label5", texteTraduit("1/ Choisir le fichier trace "), gras);
    Edit1 = nomme(new TChampFichier(etapes_), "Edit1");
    FileOpen1 = new QAction(texteTraduit("&Ouvrir ..."), this);
    FileOpen1->setObjectName(QStringLiteral("FileOpen1"));
    FileOpen1->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_O));
    FileOpen1->setShortcutContext(Qt::WindowShortcut);
    addAction(FileOpen1);
    Button1 = nomme(new QPushButton(FileOpen1->text(), etapes_), "Button1");
}

void TForm1::creeEtapes2Et3() {
    const QFont gras = enGras(font());
    Label3 = creeLabel(etapes_, "Label3", texteTraduit("2/ Lire le fichier trace"), gras);
    Button3 = nomme(new QPushButton(texteTraduit("Lire"), etapes_), "Button3");
    Label6 = creeLabel(etapes_, "Label6", texteTraduit("3/ Choisir une action"), gras);
    cbOpe = nomme(new TListeEditable(etapes_, {texteTraduit("changer l'origine"),
                                               texteTraduit("inverser l'ordre des points"),
                                               texteTraduit("changer l'origine et inverser")}),
                  "cbOpe");
    cbOpe->choisit(actionOrigine);
    Label1 = creeLabel(etapes_, "Label1", texteTraduit("Votre trace comporte :  "), font());
    nbPoints = creeLabel(etapes_, "nbPoints", QString(), gras);
}

void TForm1::creeEtape4() {
    pnChgOrg = nomme(new QWidget(etapes_), "pnChgOrg");
    Label7 = creeLabel(pnChgOrg, "Label7", texteTraduit("4/ Choisir un nouveau point de départ"),
                       enGras(font()));
    cbPoints = nomme(new TListeEditable(pnChgOrg, {}), "cbPoints");
    // A million labels: the list must neither measure them all nor give each row its own size.
    cbPoints->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    cbPoints->setMinimumContentsLength(caracteresPoint);
    auto* vue = new QListView(cbPoints);
    vue->setUniformItemSizes(true);
    cbPoints->setView(vue);
    cbPoints->setModel(&libelles_);
    cbPoints->fixeRecherche(
        [this](const QString& texte) { return libelles_.entreeDuTexte(texte); });
    cbPoints->fixeEntreesLarges([this] { return libelles_.entreesLesPlusLongues(); });
    cbPoints->choisit(-1);
}

void TForm1::creeEtape5() {
    Label2 = creeLabel(etapes_, "Label2", texteTraduit("5/ Options"), enGras(font()));
    cbTime = nomme(new QCheckBox(texteTraduit("Supprimer les tags <time>"), etapes_), "cbTime");
    cbTime->setChecked(true);
    cbBound = nomme(new QCheckBox(texteTraduit("Supprimer les tags <bound>"), etapes_), "cbBound");
    cbBound->setChecked(true);
    cbHeures =
        nomme(new QCheckBox(texteTraduit("Recalculer les heures dans le nouvel ordre"), etapes_),
              "cbHeures");
    cbHeures->setChecked(true);
    cbNommer =
        nomme(new QCheckBox(texteTraduit("Nommer la trace d'après l'action"), etapes_), "cbNommer");
    cbIndications =
        nomme(new QCheckBox(texteTraduit("Supprimer les indications de direction"), etapes_),
              "cbIndications");
    Button2 = nomme(new QPushButton(texteTraduit("Exécuter l'action"), etapes_), "Button2");
    Button2->setFont(enGras(font(), 10));
    // A title longer than its column wraps rather than being cut.
    for (QLabel* titre : {Label5, Label3, Label6, Label7, Label2}) {
        titre->setWordWrap(true);
        titre->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    }
}

void TForm1::creeVue() {
    vueTrace = new TVueTrace(separation_, services_.construisGeometrie);
    separation_->addWidget(vueTrace);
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
    fond->fixeSource(
        source,
        texteTraduit("Carte indisponible\u00A0: source de tuiles invalide (%1)").arg(modele));
    vueTrace->fixeFond(fond, lisCarteActive(services_.reglages));
    TBoites& boites = services_.boites;
    connect(vueTrace, &TVueTrace::carteActivee, this, [this, &boites](bool active) {
        protege(boites, [this, active] { ecritCarteActive(services_.reglages, active); });
    });
}

TMesuresEtapes TForm1::mesuresEtapes() const {
    const auto hauteurLigne = [](const QWidget* controle) {
        return controle->fontMetrics().height();
    };
    return {
        .titres = Label5->fontMetrics(),
        .textes = {Label5->text(), Label3->text(), Label6->text(), Label7->text(), Label2->text()},
        .champ = QSize(Edit1->minimumSizeHint().width(), Edit1->sizeHint().height()),
        .ouvrir = Button1->sizeHint(),
        .lire = Button3->sizeHint(),
        .action = cbOpe->sizeHint(),
        .compte = QSize(Label1->sizeHint().width(), hauteurLigne(Label1)),
        // Room for the widest count, so that a read never widens the steps.
        .nombre = QSize(
            nbPoints->fontMetrics().horizontalAdvance(textePoints(QStringLiteral("2147483647"))),
            hauteurLigne(nbPoints)),
        .points = cbPoints->sizeHint(),
        .options = {cbTime->sizeHint(), cbBound->sizeHint(), cbHeures->sizeHint(),
                    cbNommer->sizeHint(), cbIndications->sizeHint()},
        .executer = Button2->sizeHint()};
}

TBesoinsFenetre TForm1::besoins(int largeur) const {
    const TMesuresEtapes mesures = mesuresEtapes();
    const int pliees = largeurEtapesPliees(mesures);
    const int cote = largeurEtapesCote(mesures);
    return {.etapesPliees = pliees,
            .etapesCote = cote,
            .hauteurEtapesPliees = placeEtapes(pliees, mesures).hauteur,
            .hauteurEtapesDessus = placeEtapes(largeur, mesures).hauteur,
            .vue = vueTrace->tailleUtilisable(),
            .poignee = separation_->handleWidth()};
}

void TForm1::partageFenetre() {
    const QRect zone = rect().marginsRemoved(QMargins(0, margeVue, margeVue, margeVue));
    const TBesoinsFenetre b = besoins(zone.width() - margeVue);
    const TPartage p = partage(zone.size(), b, partEtapes_);
    separation_->setOrientation(p.superposes ? Qt::Vertical : Qt::Horizontal);
    separation_->setGeometry(p.superposes ? zone.adjusted(margeVue, 0, 0, 0) : zone);
    // Beside the view, the handle moves between the narrowest steps and a usable view; over it,
    // the steps are as high as they need.
    if (p.superposes) {
        etapes_->setMinimumSize(0, p.etapes);
        etapes_->setMaximumSize(QWIDGETSIZE_MAX, p.etapes);
    } else {
        const int etroites = etapesPlusEtroites(zone.size(), b);
        etapes_->setMinimumSize(etroites, 0);
        etapes_->setMaximumSize(std::max(etroites, zone.width() - b.poignee - b.vue.width()),
                                QWIDGETSIZE_MAX);
    }
    separation_->setSizes({p.etapes, p.vue});
}

void TForm1::disposeEtapes() {
    const TPlacesEtapes places = placeEtapes(etapes_->width(), mesuresEtapes());
    const std::array<QLabel*, nombreEtapes> titres = {Label5, Label3, Label6, Label7, Label2};
    for (std::size_t i = 0; i < titres.size(); ++i) {
        titres[i]->setGeometry(places.titres[i]);
    }
    Edit1->setGeometry(places.champ);
    Button1->setGeometry(places.ouvrir);
    Button3->setGeometry(places.lire);
    cbOpe->setGeometry(places.action);
    Label1->setGeometry(places.compte);
    nbPoints->setGeometry(places.nombre);
    pnChgOrg->setGeometry(places.panneau);
    cbPoints->setGeometry(places.points);
    const std::array<QCheckBox*, nombreOptions> options = {cbTime, cbBound, cbHeures, cbNommer,
                                                           cbIndications};
    for (std::size_t i = 0; i < options.size(); ++i) {
        options[i]->setGeometry(places.options[i]);
    }
    Button2->setGeometry(places.executer);
}

// The folded steps beside a view of `vue`, as high as the higher of both.
QSize TForm1::tailleEtapesPlieesEt(QSize vue) const {
    const TMesuresEtapes mesures = mesuresEtapes();
    const int pliees = largeurEtapesPliees(mesures);
    return {pliees + separation_->handleWidth() + vue.width() + margeVue,
            std::max(placeEtapes(pliees, mesures).hauteur, vue.height()) + 2 * margeVue};
}

QSize TForm1::tailleMinimale() const {
    return tailleEtapesPlieesEt({vueMinimale, 0});
}

bool TForm1::eventFilter(QObject* objet, QEvent* evenement) {
    if (objet == etapes_ && evenement->type() == QEvent::Resize) {
        disposeEtapes();
    }
    return QWidget::eventFilter(objet, evenement);
}

void TForm1::resizeEvent(QResizeEvent* evenement) {
    QWidget::resizeEvent(evenement);
    partageFenetre();
    ajusteAuCadre();
}

void TForm1::fixeOrdreClavier() {
    // Enter presses the button that has the focus, and only that one.
    for (QPushButton* bouton : {Button1, Button2, Button3}) {
        bouton->setAutoDefault(true);
    }
    // The view comes last, so that the designed order stays as it is.
    const QList<QWidget*> ordre = {Edit1,  Button1, Button2,  Button3,  cbOpe,         cbPoints,
                                   cbTime, cbBound, cbHeures, cbNommer, cbIndications, vueTrace};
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
    connect(cbIndications, &QCheckBox::toggled, this, [this, &boites](bool supprime) {
        protege(boites,
                [this, supprime] { ecritSupprimeIndications(services_.reglages, supprime); });
    });
    // A point picked on the view is picked in the list, and the other way round.
    connect(vueTrace, &TVueTrace::pointChoisi, cbPoints, &TListeEditable::choisit);
    connect(cbPoints, &TListeEditable::change, this, [this] { vueTrace->choisit(pointChoisi()); });
    // The points' entries say their kilometre once the view has measured the track.
    connect(vueTrace, &TVueTrace::geometrieConstruite, this,
            [this](const std::shared_ptr<const TGeometrie>& geometrie) {
                const std::vector<TPlagePoints> segments =
                    segmentsDuFichier(*trace, listePoints->points.size());
                auto lue = std::make_shared<const TSerieProfil>(
                    serieProfil(listePoints->points, *geometrie,
                                parcours(segments, {.action = TAction::lecture})));
                cbPoints->renouvelle([&] { libelles_.fixeSerie(std::move(lue)); });
            });
}

int TForm1::pointChoisi() const {
    return libelles_.pointDeLEntree(cbPoints->indexChoisi());
}

void TForm1::FormCreate() {
    // A remembered name changes the empty field, so it is written straight back.
    Edit1->setText(lisDernierFichier(services_.reglages, Edit1->text()));
    // Read back without being written again.
    for (const auto& [boite, cochee] :
         {std::pair{cbNommer, lisNommeTrace(services_.reglages)},
          {cbIndications, lisSupprimeIndications(services_.reglages)}}) {
        const QSignalBlocker silence(boite);
        boite->setChecked(cochee);
    }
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
    afficheNom(nomFichier);
    Button3Click();
}

// Qt's dialog, drops and paths write "/" on every system: the field, and every message on the
// file, show the name as the system writes it ("C:\Traces\tour.gpx" on Windows).
void TForm1::afficheNom(const QString& nom) {
    Edit1->setText(QDir::toNativeSeparators(nom));
}

void TForm1::Button3Click() {
    const std::string chemin = nomSysteme(Edit1->text());
    focusLecture_ = focusWidget();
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
        vueTrace->montre(*listePoints, tracesDuFichier(*listePoints, *trace),
                         segmentsDuFichier(*trace, listePoints->points.size()), trace->waypoints);
        vueTrace->choisit(pointChoisi());
        services_.chargement.afficheNombreFinal(nombre);
        nbPoints->setText(textePoints(QString::number(nombre)));
        traceSansHeure_ = aucuneHeure(listePoints->points);
        activeOptions();
    } catch (const std::exception&) {
        oublieTrace();
        services_.boites.erreur(messageEchecLecture(chemin, causeEchecLecture()));
    }
}

// The window, disabled during the read, lost its focus: the control that had it takes it
// again, so that the keyboard goes on from where it was on every system, not only where the
// window manager gives the focus back to the first control.
void TForm1::termineLecture() {
    services_.chargement.hide();
    setEnabled(true);
    repaint();
    show();
    raise();
    activateWindow();
    if (focusLecture_ != nullptr) {
        focusLecture_->setFocus();
    }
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
        .nomFichier = nomSysteme(Edit1->text()),
        .libelle = choisi >= 0 ? listePoints->points[static_cast<std::size_t>(choisi)].nom()
                               : cbPoints->texte().toStdString(),
        .indexChoisi = choisi,
        .heures = heures,
        .supprimeBounds = cbBound->isChecked(),
        .inverse = cbOpe->indexChoisi() == actionOrigineInversee,
        .nomTrace = nomTrace(),
        .indications = choixIndications()};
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
           services_.boites.confirme(texteTraduit("Confirmation"), questionHorsBoucle(*ecart),
                                     texteTraduit("Écrire quand même"), texteTraduit("Annuler"));
}

// An output replaces whatever bears its name, a link included: an earlier output the user
// may have edited or copied to a device, so it goes only once the user has said so. A folder
// is never replaced: the write fails and says so, with nothing to ask first.
bool TForm1::confirmeRemplacement(const std::string& nomSortie) {
    const QString nom = nomAffiche(nomSortie);
    const QFileInfo sortie(nom);
    const bool dossier = sortie.isDir() && !sortie.isSymLink();
    return dossier || (!sortie.exists() && !sortie.isSymLink()) ||
           services_.boites.confirme(texteTraduit("Confirmation"), questionRemplacement(nom),
                                     texteTraduit("Remplacer"), texteTraduit("Annuler"));
}

// The window mends the turn instructions for the ride written, or leaves them out.
TIndications TForm1::choixIndications() const {
    return cbIndications->isChecked() ? TIndications::supprimer : TIndications::retourner;
}

// The reversal writes every line: the time and bounds boxes play no part in it.
void TForm1::chgSensTrace() {
    const std::string nomFichier = nomSysteme(Edit1->text());
    if (const std::optional<TMessage> refus = refusInverseOrdre(nomFichier, listePoints, trace)) {
        services_.boites.montre(*refus);
        return;
    }
    if (confirmeRemplacement(nomSortieInverse(nomFichier))) {
        const THeures heures = cbHeures->isChecked() ? THeures::recalculer : THeures::garder;
        services_.boites.montre(
            inverseOrdre(nomFichier, heures, listePoints, trace, nomTrace(), choixIndications()));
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
        vueTrace->fixeAction(action == actionOrigine ? TAction::origine : TAction::origineInversee);
    } else if (action == actionInversion) {
        pnChgOrg->hide();
        vueTrace->fixeAction(TAction::inversion);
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

// The window opens where it was left, or at three quarters of the screen in its middle; either
// way its frame lies inside the screen's available area. A place kept in shares of its screen
// takes the same share of that screen now, whatever its scale. The frame is only a guess until
// the window manager has put one around the window: once it is known, the window is placed
// again.
void TForm1::restaurePlace() {
    const std::optional<TPlaceFenetre> memorisee = lisPlaceFenetre(services_.reglages);
    const QScreen* ecran = memorisee ? ecranMemorise(*memorisee) : nullptr;
    if (ecran == nullptr) {
        ecran = screen();
    }
    ecran_ = ecran->availableGeometry();
    if (memorisee) {
        interieurMemorise_ =
            memorisee->part ? depuisPartEcran(*memorisee->part, ecran_) : memorisee->interieur;
        // The same share of a screen of another size or scale may leave the map too small to
        // use, where the user left it usable; a size the user chose on this screen stays.
        if (interieurMemorise_->size() != memorisee->interieur.size()) {
            interieurMemorise_->setSize(interieurMemorise_->size().expandedTo(
                tailleEtapesPlieesEt(vueTrace->tailleUtilisable())));
        }
        partEtapes_ = memorisee->partEtapes;
    }
    placeDansEcran();
    if (memorisee && memorisee->maximisee) {
        setWindowState(windowState() | Qt::WindowMaximized);
    }
}

QMargins TForm1::cadre() const {
    return cadreFenetre(windowHandle());
}

void TForm1::placeDansEcran() {
    cadreUtilise_ = cadre();
    const QSize marges(cadreUtilise_.left() + cadreUtilise_.right(),
                       cadreUtilise_.top() + cadreUtilise_.bottom());
    setMinimumSize(tailleMinimale().boundedTo(ecran_.size() - marges));
    const QRect voulu = interieurMemorise_ ? interieurMemorise_->marginsAdded(cadreUtilise_)
                                           : rectangleOuverture(ecran_);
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
    const QRect interieur = normale ? geometry() : normalGeometry();
    const QScreen* const ecran = screen();
    const TPlaceFenetre place{.interieur = interieur,
                              .ecran = ecran->name(),
                              .part = partEcran(interieur, ecran->availableGeometry()),
                              .maximisee = isMaximized(),
                              .partEtapes = partEtapes_};
    protege(services_.boites, [this, &place] { ecritPlaceFenetre(services_.reglages, place); });
    QWidget::closeEvent(evenement);
}

// The steps' column itself is background; its controls, its panel and the handle are not.
bool TForm1::surFond(QPoint position) const {
    const QWidget* const dessous = childAt(position);
    return rect().contains(position) &&
           (dessous == nullptr || dessous == etapes_ || dessous == separation_);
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
        services_.boites.erreur(messageDepotRefuse().toStdString());
        return;
    }
    afficheNom(nom);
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
