#include "tests/support/fichiers.h"
#include "tests/windows/banc_fenetres.h"
#include "track/lecture.h"
#include "windows/application.h"
#include "windows/attente_chargement.h"
#include "windows/disposition_etapes.h"
#include "windows/unit1.h"

#include <QAbstractItemView>
#include <QDir>
#include <QFileDialog>
#include <QHeaderView>
#include <QLineEdit>
#include <QMessageBox>
#include <QMimeData>
#include <QPointer>
#include <QPushButton>
#include <QScopeGuard>
#include <QScreen>
#include <QScrollBar>
#include <QSettings>
#include <QStandardPaths>
#include <QTest>
#include <QTimer>
#include <QTreeView>
#include <QWheelEvent>

#include <atomic>
#include <chrono>
#include <memory>
#include <string>
#include <thread>

namespace {

// Fixtures to read lie directly in this folder; the outputs expected from them are under its
// "attendu" subfolder.
const std::filesystem::path donnees = DONNEES_TEST;

// Notes the loading window's showing and hiding, and whether the main window took input then.
class TTemoinChargement : public QObject {
public:
    // Watches without interfering: the base class returns false, so the event still reaches the
    // loading window. Form1 is read on each Show and Hide, so a main window must exist whenever
    // the watched window changes visibility.
    bool eventFilter(QObject* objet, QEvent* evenement) override {
        if (evenement->type() == QEvent::Show || evenement->type() == QEvent::Hide) {
            const bool montre = evenement->type() == QEvent::Show;
            QString trace = montre ? QStringLiteral("show") : QStringLiteral("hide");
            // Noted at the moment of the event. Seen on both the show and the hide, it tells that
            // the main window was disabled before the loading window came up and was still so when
            // it went.
            if (!Form1->isEnabled()) {
                trace += QStringLiteral(" (main disabled)");
            }
            evenements << trace;
        }
        return QObject::eventFilter(objet, evenement);
    }
    QStringList evenements;
};

// Throws from inside the delivery of an event, to see what the application object does with an
// exception that leaves a handler. It reacts to QEvent::User, which the test sends itself; other
// events get the usual handling.
class TExceptionAuDelivre : public QObject {
public:
    bool event(QEvent* evenement) override {
        if (evenement->type() == QEvent::User) {
            throw std::runtime_error("boom");
        }
        return QObject::event(evenement);
    }
};

// The points of the profile, in its order.
std::vector<std::size_t> indicesProfil(const TVueProfil& profil) {
    std::vector<std::size_t> indices;
    for (const TPointProfil& point : profil.serie().points) {
        indices.push_back(point.index);
    }
    return indices;
}

// Types `texte` key by key, as the user does: characters beyond ASCII too, which keyClicks
// does not type.
void tape(QWidget* champ, const QString& texte) {
    for (const QChar caractere : texte) {
        QTest::sendKeyEvent(QTest::Click, champ, Qt::Key_unknown, QString(caractere),
                            Qt::NoModifier);
    }
}

// While it holds, the window's geometry waits to be built: what the window shows before the
// track is measured stays in sight.
std::atomic<bool> geometrieRetenue = false;

std::optional<TGeometrie> construitUneFoisLibre(const TPoints& points, std::stop_token arret,
                                                std::size_t pas) {
    while (geometrieRetenue && !arret.stop_requested()) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return TGeometrie::construis(points, arret, pas);
}

// Picks an entry of a drop-down list as the user does.
void choisitEntree(TListeEditable* liste, int index) {
    // In a Qt combo box, setting the index from code does not emit activated, which is kept for
    // the user's own choice. It is emitted by hand, after the index is set, so that its handlers
    // find the new entry in place.
    liste->setCurrentIndex(index);
    emit liste->activated(index);
}

} // namespace

class TestFenetres : public TBancFenetres {
    Q_OBJECT

public:
    explicit TestFenetres(TEnregistreurBoites& boites) : TBancFenetres(boites) {}

private:
    std::unique_ptr<TDossierTemporaire> dossier_;
    // One folder for the whole run, unlike `dossier_`: the windows of every test are built on the
    // same settings path.
    TDossierTemporaire reglages_;
    // `init` installs it on the loading window it has just made. A test that calls `cree` again
    // gets a new loading window that this witness does not watch.
    TTemoinChargement temoin_;

    // Writes the fixture's bytes into this test's folder and returns the full path. The name given
    // matters, since outputs are named from it: "tour.gpx" leads to "tour_INV.gpx" or
    // "tour_DEP_Col.gpx".
    QString copie(const char* fixture, const char* nom) {
        return QString::fromStdString(dossier_->ecrit(nom, litFichier(donnees / fixture)));
    }
    // Replaces the whole field, then clicks the read button. The count, the chooser and the boxes
    // can be checked as soon as this returns; the view may draw later, so a test that needs pixels
    // waits for `vueTrace->pret()`.
    void lit(const QString& fichier) {
        form1_->Edit1->setText(fichier);
        QTest::mouseClick(form1_->Button3, Qt::LeftButton);
    }
    QStringList entreesChoix() const {
        QStringList entrees;
        for (int i = 0; i < form1_->cbPoints->count(); ++i) {
            entrees << form1_->cbPoints->itemText(i);
        }
        return entrees;
    }

    // The count, the chooser and the view are empty, and both actions say that nothing was
    // read, writing nothing.
    void verifieTraceOubliee() {
        QVERIFY(form1_->nbPoints->text().isEmpty());
        QCOMPARE(form1_->cbPoints->count(), 0);
        QCOMPARE(form1_->cbPoints->indexChoisi(), -1);
        QVERIFY(!form1_->vueTrace->dessinee());
        QVERIFY(form1_->vueTrace->boucle().texte.isEmpty());
        // Empty controls alone would not prove the track gone: the two globals must have let go of
        // it as well.
        QVERIFY(!listePoints && !trace);
        // Taken before the clicks and compared after them, so a file written under any name would
        // show.
        const std::string avant = listeDossier(dossier_->chemin());
        boites_.boites.clear();
        // With a yes ready, a question could not be what keeps the actions from writing.
        boites_.reponse = true;
        // 0 is the change of starting point, 1 the reversal. Each click must give its own refusal,
        // hence two boxes.
        for (const int action : {0, 1}) {
            choisitEntree(form1_->cbOpe, action);
            QTest::mouseClick(form1_->Button2, Qt::LeftButton);
        }
        QCOMPARE(boites_.boites.size(), 2U);
        for (const auto& boite : boites_.boites) {
            QCOMPARE(boite.texte, QStringLiteral("Vous devez d'abord lire un fichier trace !!"));
        }
        QCOMPARE(listeDossier(dossier_->chemin()), avant);
    }

private slots:
    void init() {
        geometrieRetenue = false;
        listePoints.reset();
        trace.reset();
        boites_.boites.clear();
        boites_.reponse = false;
        dialogue_ = {};
        dossier_ = std::make_unique<TDossierTemporaire>();
        cree(chemin(reglages_.chemin() / "vireloup.ini"));
        form2_->installEventFilter(&temoin_);
        temoin_.evenements.clear();
        form1_->show();
        QVERIFY(QTest::qWaitForWindowExposed(form1_.get()));
    }

    // A failed QCOMPARE only returns from the function it stands in, so this runs after a failed
    // test as well.
    void cleanup() { detruit(); }

    void windowFollowsItsDesign() {
        QCOMPARE(form1_->windowTitle(), QStringLiteral("Vireloup ...  V0.6"));
        // The controls stand where the steps' layout puts them, in the steps' column, left of
        // the view.
        const TPlacesEtapes places =
            placeEtapes(form1_->etapes()->width(), form1_->mesuresEtapes());
        const std::vector<std::pair<QWidget*, QRect>> attendues = {
            {form1_->Label5, places.titres[0]},    {form1_->Edit1, places.champ},
            {form1_->Button1, places.ouvrir},      {form1_->Label3, places.titres[1]},
            {form1_->Button3, places.lire},        {form1_->Label6, places.titres[2]},
            {form1_->cbOpe, places.action},        {form1_->Label1, places.compte},
            {form1_->nbPoints, places.nombre},     {form1_->pnChgOrg, places.panneau},
            {form1_->Label7, places.titres[3]},    {form1_->cbPoints, places.points},
            {form1_->Label2, places.titres[4]},    {form1_->cbTime, places.options[0]},
            {form1_->cbBound, places.options[1]},  {form1_->cbHeures, places.options[2]},
            {form1_->cbNommer, places.options[3]}, {form1_->cbIndications, places.options[4]},
            {form1_->Button2, places.executer}};
        for (const auto& [controle, rectangle] : attendues) {
            QCOMPARE(controle->geometry(), rectangle);
            QVERIFY(form1_->etapes()->isAncestorOf(controle));
        }
        QVERIFY(form1_->etapes()->geometry().right() < form1_->vueTrace->geometry().left());
        QCOMPARE(form1_->Label7->parentWidget(), form1_->pnChgOrg);
        QCOMPARE(form1_->Label5->text(), QStringLiteral("1/ Choisir le fichier trace "));
        QCOMPARE(form1_->Label1->text(), QStringLiteral("Votre trace comporte :  "));
        QCOMPARE(form1_->Button1->text(), QStringLiteral("&Ouvrir ..."));
        QCOMPARE(form1_->Button2->text(), QStringLiteral("Exécuter l'action"));
        QVERIFY(form1_->Label5->font().bold() && !form1_->Label1->font().bold());
        QCOMPARE(form1_->cbOpe->texte(), QStringLiteral("changer l'origine"));
        QCOMPARE(form1_->cbOpe->indexChoisi(), 0);
        QCOMPARE(form1_->cbPoints->count(), 0);
        QVERIFY(form1_->cbTime->isChecked() && form1_->cbBound->isChecked());
        QCOMPARE(form1_->cbHeures->text(),
                 QStringLiteral("Recalculer les heures dans le nouvel ordre"));
        QVERIFY(form1_->cbHeures->isChecked() && !form1_->cbHeures->isEnabled());
        QCOMPARE(form1_->cbNommer->text(), QStringLiteral("Nommer la trace d'après l'action"));
        QVERIFY(!form1_->cbNommer->isChecked() && form1_->cbNommer->isEnabled());
        QCOMPARE(form1_->cbIndications->text(),
                 QStringLiteral("Supprimer les indications de direction"));
        QVERIFY(!form1_->cbIndications->isChecked() && form1_->cbIndications->isEnabled());
        QVERIFY(form1_->pnChgOrg->isVisible());
        QVERIFY(form1_->nbPoints->text().isEmpty());
        QVERIFY(!form2_->isVisible());
        QCOMPARE(form2_->windowTitle(), QStringLiteral("Patience ..."));
        QCOMPARE(form2_->nbPoints->text(), QStringLiteral("nbPoints"));

        // Keyboard order: the execute button comes before the read button; the track view
        // comes after the designed controls.
        form1_->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(form1_.get()));
        form1_->Edit1->setFocus();
        QList<QWidget*> ordre;
        form1_->cbTime->setChecked(false);
        for (int i = 0; i < 12; ++i) {
            ordre << QApplication::focusWidget();
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        }
        QCOMPARE(ordre,
                 (QList<QWidget*>{form1_->Edit1, form1_->Button1, form1_->Button2, form1_->Button3,
                                  form1_->cbOpe, form1_->cbPoints, form1_->cbTime, form1_->cbBound,
                                  form1_->cbHeures, form1_->cbNommer, form1_->cbIndications,
                                  form1_->vueTrace}));
        QCOMPARE(QApplication::focusWidget(), form1_->Edit1);
    }

    // The icon is drawn from a resource of a static library, which exists only once
    // registered: without that, the image is empty.
    void theWindowHasTheProgramsIcon() {
        const QImage image = form1_->windowIcon().pixmap(32).toImage();
        QCOMPARE(image.size(), QSize(32, 32));
        // A pixmap of the right size can still be wholly transparent. One pixel with some opacity
        // is enough, and both loops stop at the first one found.
        bool visible = false;
        for (int y = 0; y < image.height() && !visible; ++y) {
            for (int x = 0; x < image.width() && !visible; ++x) {
                visible = qAlpha(image.pixel(x, y)) != 0;
            }
        }
        QVERIFY(visible);
    }

    void aSuccessfulReadFillsTheCountAndTheChooser() {
        lit(copie("trois-points.gpx", "tour.gpx"));
        QVERIFY(boites_.boites.empty());
        QCOMPARE(form1_->nbPoints->text(), QStringLiteral("3 points"));
        QTRY_COMPARE(entreesChoix(), (QStringList{"1 — km 0,0", "Col — km 13,6", "3 — km 27,2"}));
        QCOMPARE(form1_->cbPoints->indexChoisi(), 0);
        QCOMPARE(form1_->cbPoints->texte(), QStringLiteral("1 — km 0,0"));
        QCOMPARE(temoin_.evenements, (QStringList{"show (main disabled)", "hide (main disabled)"}));
        QCOMPARE(form2_->nbPoints->text(), QStringLiteral("3"));
        QVERIFY(form1_->isEnabled());

        lit(copie("un-point-lf.gpx", "autre.gpx"));
        QCOMPARE(form1_->nbPoints->text(), QStringLiteral("1 points"));
        QTRY_COMPARE(entreesChoix(), QStringList{"1 — km 0,0"});
    }

    // Each point's entry says where it lies along the track once the view has measured it; the
    // named waypoints follow, each with its nearest point. An entry chosen follows its new
    // text, a text typed meanwhile stays and picks again once the kilometres are known.
    void theChooserSaysWhereEachPointLiesAndOffersTheWaypoints() {
        cree(chemin(reglages_.chemin() / "vireloup.ini"), {}, &construitUneFoisLibre);
        form1_->show();
        geometrieRetenue = true;
        lit(copie("waypoints.gpx", "tour.gpx"));
        const QStringList waypoints = {"Gare SNCF — point 2, à 19 m", "Source — point 4, à 0 m",
                                       "Refuge — point 4, à 13,0 km", "Source — point 3, à 14 m",
                                       "Belvédère — point 5, à 14 m"};
        QCOMPARE(entreesChoix(), QStringList({"1", "2", "Col", "4", "5", "6"}) + waypoints);
        QCOMPARE(form1_->cbPoints->texte(), QStringLiteral("1"));
        geometrieRetenue = false;
        QTRY_VERIFY(form1_->vueTrace->pret());
        QCOMPARE(entreesChoix(), QStringList({"1 — km 0,0", "2 — km 2,6", "Col — km 5,2",
                                              "4 — km 8,6", "5 — km 12,5", "6 — km 15,9"}) +
                                     waypoints);
        QCOMPARE(form1_->cbPoints->texte(), QStringLiteral("1 — km 0,0"));
        QCOMPARE(form1_->cbPoints->indexChoisi(), 0);

        geometrieRetenue = true;
        lit(copie("waypoints.gpx", "autre.gpx"));
        form1_->cbPoints->lineEdit()->clear();
        QTest::keyClicks(form1_->cbPoints->lineEdit(), "km 8,6");
        QCOMPARE(form1_->cbPoints->indexChoisi(), -1);
        geometrieRetenue = false;
        QTRY_VERIFY(form1_->vueTrace->pret());
        QCOMPARE(form1_->cbPoints->texte(), QStringLiteral("km 8,6"));
        QCOMPARE(form1_->cbPoints->indexChoisi(), 3);
        QVERIFY(boites_.boites.empty());
    }

    // A waypoint's entry picks its nearest point on the view too, and the output is named by
    // that point's own label.
    void aWaypointEntryPicksItsNearestPoint() {
        lit(copie("waypoints.gpx", "waypoints.gpx"));
        QTRY_VERIFY(form1_->vueTrace->pret());
        choisitEntree(form1_->cbPoints, 6);
        QCOMPARE(form1_->cbPoints->texte(), QStringLiteral("Gare SNCF — point 2, à 19 m"));
        QCOMPARE(form1_->vueTrace->choisi(), 1);
        QTest::mouseClick(form1_->Button2, Qt::LeftButton);
        QCOMPARE(boites_.boites.size(), 1U); // a loop: no question
        QCOMPARE(boites_.boites[0].genre, QStringLiteral("information"));
        QCOMPARE(litFichier(dossier_->chemin() / "waypoints_DEP_2.gpx"),
                 litFichier(donnees / "attendu" / "waypoints_DEP_2.gpx"));
        // The second of two of one name stands for its own point.
        choisitEntree(form1_->cbPoints, 9);
        QCOMPARE(form1_->vueTrace->choisi(), 2);
    }

    // The list opens wide enough for a long label of a point amid others and for a waypoint's
    // entry, which adds its point and distance to its name: none is cut short.
    void theListOpensWideEnoughForEveryEntry() {
        lit(QString::fromStdString(dossier_->ecrit(
            "long.gpx", "<gpx>\n"
                        "<wpt lat=\"45.1101\" lon=\"5.7302\"><name>Belvédère du Grand Som, côté "
                        "col</name></wpt>\n"
                        "<trk><trkseg>\n"
                        "<trkpt lat=\"45.1000\" lon=\"5.7000\"/>\n"
                        "<trkpt lat=\"45.1100\" lon=\"5.7300\"><name>Col de la Croix de Fer "
                        "par la vieille route</name></trkpt>\n"
                        "<trkpt lat=\"45.1002\" lon=\"5.7000\"/>\n"
                        "</trkseg></trk></gpx>\n")));
        QTRY_VERIFY(form1_->vueTrace->pret());
        TListeEditable* const liste = form1_->cbPoints;
        liste->showPopup();
        QTRY_VERIFY(liste->view()->isVisible());
        const int place = liste->view()->viewport()->width();
        for (int ligne = 0; ligne < liste->count(); ++ligne) {
            const int largeur =
                liste->view()->sizeHintForIndex(liste->model()->index(ligne, 0)).width();
            QVERIFY2(largeur <= place, qPrintable(liste->itemText(ligne)));
        }
        liste->hidePopup();
    }

    void aTypedTextPicksAPointByLabelKilometreOrWaypoint_data() {
        QTest::addColumn<QString>("texte");
        QTest::addColumn<int>("point");
        QTest::addColumn<QString>("sortie"); // the file written, none: the box of a start
                                             // that is none of the list
        QTest::newRow("km first") << "km 5,2" << 2 << "tour_DEP_Col.gpx";
        QTest::newRow("km after") << "5,2 km" << 2 << "tour_DEP_Col.gpx";
        QTest::newRow("a decimal point") << "km 5.2" << 2 << "tour_DEP_Col.gpx";
        QTest::newRow("whole, without blanks") << "9km" << 3 << "tour_DEP_4.gpx";
        QTest::newRow("zero") << "KM 0" << 0 << "tour_DEP_1.gpx";
        QTest::newRow("the end") << "km 15,9" << 5 << "tour_DEP_6.gpx";
        QTest::newRow("beyond the end") << "km 16" << -1 << "";
        QTest::newRow("an entry's text") << "4 — km 8,6" << 3 << "tour_DEP_4.gpx";
        QTest::newRow("a label") << "Col" << 2 << "tour_DEP_Col.gpx";
        QTest::newRow("a number alone is a label") << "5" << 4 << "tour_DEP_5.gpx";
        QTest::newRow("a waypoint's name") << "Gare SNCF" << 1 << "tour_DEP_2.gpx";
        QTest::newRow("a waypoint's name beyond ASCII") << "Belvédère" << 4 << "tour_DEP_5.gpx";
        QTest::newRow("the first waypoint of a name") << "Source" << 3 << "tour_DEP_4.gpx";
        QTest::newRow("a waypoint's entry")
            << "Refuge — point 4, à 13,0 km" << 3 << "tour_DEP_4.gpx";
        QTest::newRow("nothing of the list") << "Sommet" << -1 << "";
    }

    void aTypedTextPicksAPointByLabelKilometreOrWaypoint() {
        QFETCH(QString, texte);
        QFETCH(int, point);
        QFETCH(QString, sortie);
        lit(copie("waypoints.gpx", "tour.gpx"));
        QTRY_VERIFY(form1_->vueTrace->pret());
        form1_->cbPoints->lineEdit()->clear();
        ::tape(form1_->cbPoints->lineEdit(), texte);
        QCOMPARE(form1_->vueTrace->choisi(), point);
        boites_.reponse = true;
        QTest::mouseClick(form1_->Button2, Qt::LeftButton);
        QCOMPARE(boites_.boites.size(), 1U);
        if (sortie.isEmpty()) {
            QCOMPARE(boites_.boites[0].texte,
                     QStringLiteral("Le nouveau point de départ n'est pas un point de la liste."));
            QCOMPARE(QString::fromStdString(listeDossier(dossier_->chemin())),
                     QStringLiteral("tour.gpx"));
        } else {
            QCOMPARE(boites_.boites[0].genre, QStringLiteral("information"));
            QCOMPARE(QString::fromStdString(listeDossier(dossier_->chemin())),
                     "tour.gpx " + sortie);
        }
    }

    void aClickOnTheTrackPicksTheNearestPoint() {
        lit(copie("trois-points.gpx", "tour.gpx"));
        TVueTrace* vue = form1_->vueTrace;
        QTRY_VERIFY(vue->pret());
        QCOMPARE(form1_->cbPoints->indexChoisi(), 0);
        // A few pixels beside the second point, on the line or off it.
        QTest::mouseClick(vue, Qt::LeftButton, {},
                          (vue->pixelDuPoint(1) + QPointF(3, -4)).toPoint());
        QCOMPARE(form1_->cbPoints->indexChoisi(), 1);
        QCOMPARE(form1_->cbPoints->texte(), QStringLiteral("Col — km 13,6"));
        QTest::mouseClick(vue, Qt::LeftButton, {}, QPoint(2, vue->height() / 2));
        QCOMPARE(form1_->cbPoints->indexChoisi(), 1);
        // The keyboard moves the chosen point, and the list moves the view's.
        QTest::keyClick(vue, Qt::Key_Right);
        QCOMPARE(form1_->cbPoints->indexChoisi(), 2);
        QCOMPARE(form1_->cbPoints->texte(), QStringLiteral("3 — km 27,2"));
        choisitEntree(form1_->cbPoints, 0);
        QTest::keyClick(vue, Qt::Key_Right);
        QCOMPARE(form1_->cbPoints->indexChoisi(), 1);
        QCOMPARE(dialogue_.fois, 0);
        QVERIFY(boites_.boites.empty());
    }

    // The profile under the map picks the new start as the map does, shows the point under
    // the mouse on the view's information line, and follows the action and the chosen start.
    void theProfilePicksLikeTheMapAndFollowsTheAction() {
        lit(copie("trois-points.gpx", "tour.gpx"));
        TVueTrace* vue = form1_->vueTrace;
        QTRY_VERIFY(vue->pret());
        TVueProfil* profil = vue->profil();
        QVERIFY(profil->isVisible());
        QCOMPARE(profil->serie().points.front().index, 0U);
        const QPoint col = profil->pixelDuPoint(1)->toPoint();
        QTest::mouseMove(profil, col);
        QCOMPARE(vue->texteInfo(),
                 QStringLiteral("Col — point 2 — 13,6 km — altitude 230 m — 2024-06-01T08:10:00Z"));
        QTest::mouseClick(profil, Qt::LeftButton, {}, col);
        QCOMPARE(form1_->cbPoints->indexChoisi(), 1);
        QCOMPARE(form1_->cbPoints->texte(), QStringLiteral("Col — km 13,6"));
        QCOMPARE(profil->serie().points.front().index, 1U);
        choisitEntree(form1_->cbPoints, 2);
        QCOMPARE(profil->serie().points.front().index, 2U);
        choisitEntree(form1_->cbOpe, 1);
        QCOMPARE(profil->serie().points.front().index, 2U);
        QCOMPARE(profil->serie().points.back().index, 0U);
        QCOMPARE(profil->serie().points.size(), 3U);
        choisitEntree(form1_->cbOpe, 0);
        QCOMPARE(profil->serie().points.size(), 4U);
        // The track forgotten with its file: no strip.
        form1_->Edit1->setText(QStringLiteral("autre.gpx"));
        QVERIFY(profil->isHidden());
    }

    // The first click of a double click picks a point; the double click gives the chosen
    // start back and fits the view.
    void aDoubleClickKeepsTheChosenStart() {
        lit(copie("trois-points.gpx", "tour.gpx"));
        TVueTrace* vue = form1_->vueTrace;
        QTRY_VERIFY(vue->pret());
        const QPoint ajuste = vue->pixelDuPoint(1).toPoint();
        QWheelEvent molette(QPointF(ajuste), vue->mapToGlobal(QPointF(ajuste)), {}, {0, 240},
                            Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(vue, &molette);
        const QPoint zoome = vue->pixelDuPoint(2).toPoint();
        QVERIFY(zoome != ajuste);
        QTest::mouseClick(vue, Qt::LeftButton, {}, zoome);
        QCOMPARE(form1_->cbPoints->indexChoisi(), 2);
        QTest::mouseDClick(vue, Qt::LeftButton, {}, zoome);
        QTest::mouseRelease(vue, Qt::LeftButton, {}, zoome);
        QCOMPARE(form1_->cbPoints->indexChoisi(), 0);
        QCOMPARE(form1_->cbPoints->texte(), QStringLiteral("1 — km 0,0"));
        QCOMPARE(vue->pixelDuPoint(1).toPoint(), ajuste);
        // A single click after it still picks.
        QTest::mouseClick(vue, Qt::LeftButton, {}, vue->pixelDuPoint(2).toPoint(), 500);
        QCOMPARE(form1_->cbPoints->indexChoisi(), 2);
    }

    void theViewSaysWhetherTheTrackIsALoop() {
        lit(copie("trois-points.gpx", "tour.gpx"));
        QTRY_VERIFY(form1_->vueTrace->pret());
        QCOMPARE(
            form1_->vueTrace->boucle().texte,
            QStringLiteral(
                "Attention\u00A0: départ et arrivée à 27,2\u00A0km — ce n'est pas une boucle"));
        QVERIFY(form1_->vueTrace->boucle().attention);
        QVERIFY(form1_->vueTrace->texteSegments().isEmpty());

        lit(QString::fromStdString(dossier_->ecrit(
            "boucle.gpx",
            "<trkseg><trkpt lat=\"45.1\" lon=\"5.7\"/><trkpt lat=\"45.11\" lon=\"5.71\"/>"
            "</trkseg><trkseg><trkpt lat=\"45.1003\" lon=\"5.7\"/></trkseg>")));
        QTRY_VERIFY(form1_->vueTrace->pret());
        QCOMPARE(form1_->vueTrace->boucle().texte,
                 QStringLiteral("Boucle\u00A0: départ et arrivée à 33\u00A0m"));
        QVERIFY(!form1_->vueTrace->boucle().attention);
        QCOMPARE(form1_->vueTrace->texteSegments(), QStringLiteral("2 segments réunis en un seul"));
        // The reversal keeps the segments apart: no note.
        choisitEntree(form1_->cbOpe, 1);
        QVERIFY(form1_->vueTrace->texteSegments().isEmpty());
        choisitEntree(form1_->cbOpe, 0);
        QVERIFY(boites_.boites.empty());
    }

    // A file of two tracks far apart, each a loop: a new start shows its own track's run on the
    // profile, with that track's figures, loop check and segments, and writes it without a
    // question; the reversal shows the whole file.
    // The chooser's kilometres count only what is ridden: a segment, and a track, start where
    // the one before ends, not across the 110 km between the two outings.
    void theChoosersKilometresLeaveOutTheGaps() {
        lit(copie("deux-traces.gpx", "sorties.gpx"));
        QTRY_VERIFY(form1_->vueTrace->pret());
        const QStringList entrees = entreesChoix();
        const auto km = [&entrees](int i) { return entrees[i].section(QStringLiteral(" — "), 1); };
        QCOMPARE(km(2), km(1)); // the second segment
        QCOMPARE(km(4), km(3)); // the second track
        QCOMPARE(km(7), QStringLiteral("km 8,5"));
    }

    void aNewStartShowsAndWritesItsOwnTrack() {
        lit(copie("deux-traces.gpx", "sorties.gpx"));
        TVueTrace* vue = form1_->vueTrace;
        QTRY_VERIFY(vue->pret());
        TVueProfil* profil = vue->profil();
        const auto indices = [profil] { return indicesProfil(*profil); };
        struct TCas {
            int depart;
            std::vector<std::size_t> indices;
            QString chiffres;
            QString boucle;
            QString segments;
        };
        const std::vector<TCas> cas = {
            {1,
             {1, 2, 3, 0, 1},
             // Measured in the order written: from 260 m down to 201 m, then up again.
             QStringLiteral("Parcours écrit\u00A0: Distance\u00A0: 4,9 km — D+\u00A0: 59 m — "
                            "D\u2212\u00A0: 59 m — Altitude\u00A0: 200 à 260 m"),
             QStringLiteral("Boucle\u00A0: départ et arrivée à 14\u00A0m"),
             QStringLiteral("2 segments réunis en un seul")},
            {5,
             {5, 6, 7, 4, 5},
             QStringLiteral("Parcours écrit\u00A0: Distance\u00A0: 4,9 km — D+\u00A0: 99 m — "
                            "D\u2212\u00A0: 99 m — Altitude\u00A0: 1\u00A0000 à 1\u00A0100 m"),
             QStringLiteral("Boucle\u00A0: départ et arrivée à 14\u00A0m"),
             QString()},
        };
        for (const TCas& c : cas) {
            choisitEntree(form1_->cbPoints, c.depart);
            QCOMPARE(indices(), c.indices);
            QVERIFY(profil->serie().fermeture().has_value());
            QCOMPARE(profil->texteChiffres(), c.chiffres);
            QCOMPARE(vue->boucle().texte, c.boucle);
            QCOMPARE(vue->texteSegments(), c.segments);
        }
        // A loop: written at once, the other track as it was.
        QTest::mouseClick(form1_->Button2, Qt::LeftButton);
        QCOMPARE(boites_.boites.size(), 1U);
        QCOMPARE(boites_.boites[0].genre, QStringLiteral("information"));
        QCOMPARE(litFichier(dossier_->chemin() / "sorties_DEP_Col.gpx"),
                 litFichier(donnees / "attendu" / "deux-traces_DEP_Col.gpx"));
        choisitEntree(form1_->cbOpe, 1);
        QCOMPARE(indices(), (std::vector<std::size_t>{7, 6, 5, 4, 3, 2, 1, 0}));
        // Only what is ridden: not the 110 km between the two tracks.
        QVERIFY(profil->texteChiffres().startsWith(
            QStringLiteral("Parcours écrit\u00A0: Distance\u00A0: 8,5 km — ")));
        QVERIFY(
            profil->texteChiffres().contains(QStringLiteral("Altitude\u00A0: 200 à 1\u00A0100 m")));
        QVERIFY(vue->boucle().attention);
        QVERIFY(vue->texteSegments().isEmpty());
    }

    // The third action: a new start the other way, in step 4's point and with step 5's options
    // as the change of start has them; the view's profile runs that way, from the chosen point
    // down to the track's first, then from its last; the same question on a track that is no
    // loop.
    void aNewStartTheOtherWayShowsAndWritesItsRide() {
        lit(copie("deux-traces.gpx", "sorties.gpx"));
        TVueTrace* vue = form1_->vueTrace;
        QTRY_VERIFY(vue->pret());
        TVueProfil* profil = vue->profil();
        choisitEntree(form1_->cbOpe, 2);
        QVERIFY(form1_->pnChgOrg->isVisible());
        QVERIFY(form1_->cbTime->isEnabled() && form1_->cbBound->isEnabled());
        choisitEntree(form1_->cbPoints, 5);
        QCOMPARE(indicesProfil(*profil), (std::vector<std::size_t>{5, 4, 7, 6, 5}));
        QVERIFY(profil->serie().fermeture().has_value());
        QCOMPARE(vue->boucle().texte,
                 QStringLiteral("Boucle\u00A0: départ et arrivée à 14\u00A0m"));
        choisitEntree(form1_->cbPoints, 1);
        QCOMPARE(vue->texteSegments(), QStringLiteral("2 segments réunis en un seul"));
        choisitEntree(form1_->cbPoints, 5);
        // A loop: written at once.
        QTest::mouseClick(form1_->Button2, Qt::LeftButton);
        QCOMPARE(boites_.boites.size(), 1U);
        QCOMPARE(boites_.boites[0].texte, "Le fichier " + chemin(dossier_->chemin()) +
                                              "/sorties_DEP_Col_INV.gpx a été généré avec succes");
        QCOMPARE(litFichier(dossier_->chemin() / "sorties_DEP_Col_INV.gpx"),
                 litFichier(donnees / "attendu" / "deux-traces_DEP_Col_INV.gpx"));

        // Times kept and recomputed, bounds kept, on a track that is no loop.
        lit(copie("trois-points.gpx", "tour.gpx"));
        QVERIFY(form1_->pnChgOrg->isVisible());
        choisitEntree(form1_->cbPoints, 1);
        QTest::mouseClick(form1_->cbTime, Qt::LeftButton, {}, QPoint(4, 8));
        QTest::mouseClick(form1_->cbBound, Qt::LeftButton, {}, QPoint(4, 8));
        QVERIFY(form1_->cbHeures->isEnabled() && form1_->cbHeures->isChecked());
        boites_.boites.clear();
        QTest::mouseClick(form1_->Button2, Qt::LeftButton);
        QCOMPARE(boites_.boites.size(), 1U);
        QCOMPARE(boites_.boites[0].genre, QStringLiteral("question"));
        QVERIFY(boites_.boites[0].texte.startsWith(
            QStringLiteral("Cette trace n'est pas une boucle\u00A0: son départ et son arrivée")));
        QCOMPARE(QString::fromStdString(listeDossier(dossier_->chemin())),
                 QStringLiteral("sorties.gpx sorties_DEP_Col_INV.gpx tour.gpx"));
        boites_.reponse = true;
        QTest::mouseClick(form1_->Button2, Qt::LeftButton);
        QCOMPARE(litFichier(dossier_->chemin() / "tour_DEP_Col_INV.gpx"),
                 litFichier(donnees / "attendu" / "heures-recalculees" /
                            "trois-points_DEP_Col_INV.gpx"));
    }

    // Ticked, the naming box makes each action name the track it writes after what it did.
    void theNamingBoxNamesTheTrackWritten() {
        QTest::mouseClick(form1_->cbNommer, Qt::LeftButton, {}, QPoint(4, 8));
        lit(copie("deux-traces.gpx", "deux-traces.gpx"));
        choisitEntree(form1_->cbOpe, 1);
        QTest::mouseClick(form1_->Button2, Qt::LeftButton);
        QCOMPARE(litFichier(dossier_->chemin() / "deux-traces_INV.gpx"),
                 litFichier(donnees / "attendu" / "noms" / "deux-traces_INV.gpx"));
        lit(copie("trois-points.gpx", "trois-points.gpx"));
        choisitEntree(form1_->cbOpe, 2);
        choisitEntree(form1_->cbPoints, 1);
        boites_.reponse = true; // the track is no loop: written all the same
        QTest::mouseClick(form1_->Button2, Qt::LeftButton);
        QCOMPARE(litFichier(dossier_->chemin() / "trois-points_DEP_Col_INV.gpx"),
                 litFichier(donnees / "attendu" / "noms" / "trois-points_DEP_Col_INV.gpx"));
        QTest::mouseClick(form1_->cbNommer, Qt::LeftButton, {}, QPoint(4, 8));
        QTest::mouseClick(form1_->Button2, Qt::LeftButton);
        QCOMPARE(litFichier(dossier_->chemin() / "trois-points_DEP_Col_INV.gpx"),
                 litFichier(donnees / "attendu" / "trois-points_DEP_Col_INV.gpx"));
    }

    // A file changed on the disk since its read gets its refusal before the question that its
    // changed bytes would ask, and a start typed in step 4 that is no point of the list gets a
    // box of its own that names no file.
    void aRefusalComesBeforeAnyQuestion() {
        const QString fichier = copie("trois-points.gpx", "tour.gpx");
        lit(fichier);
        QVERIFY(ecritEnPlace(fichier.toStdString()));
        boites_.reponse = true;
        QTest::mouseClick(form1_->Button2, Qt::LeftButton);
        QCOMPARE(boites_.boites.size(), 1U);
        QCOMPARE(boites_.boites[0].genre, QStringLiteral("erreur"));
        QCOMPARE(boites_.boites[0].texte, "Impossible de creer le fichier" +
                                              chemin(dossier_->chemin()) +
                                              "/tour_DEP_1.gpx\n\nLe fichier lu a changé depuis "
                                              "sa lecture\u00A0: lisez-le de nouveau.");

        boites_.boites.clear();
        lit(fichier);
        form1_->cbPoints->lineEdit()->clear();
        QTest::keyClicks(form1_->cbPoints->lineEdit(), "Nulle/part");
        QCOMPARE(form1_->cbPoints->indexChoisi(), -1);
        QTest::mouseClick(form1_->Button2, Qt::LeftButton);
        QCOMPARE(boites_.boites.size(), 1U);
        QCOMPARE(boites_.boites[0].genre, QStringLiteral("erreur"));
        QCOMPARE(boites_.boites[0].texte,
                 QStringLiteral("Le nouveau point de départ n'est pas un point de la liste."));
        QCOMPARE(QString::fromStdString(listeDossier(dossier_->chemin())),
                 QStringLiteral("tour.gpx"));
    }

    // Memory runs out while the view builds the track's geometry: the view says so, the
    // window stays, and the actions work on the track that was read.
    void aTrackThatCannotBeDrawnCanStillBeWorkedOn() {
        // Replaces the pair of windows made by `init`. The geometry builder is swapped for one
        // that throws what `new` throws when memory runs out, so the failure comes at a known
        // place.
        cree(chemin(reglages_.chemin() / "vireloup.ini"), {},
             [](const TPoints&, std::stop_token, std::size_t) -> std::optional<TGeometrie> {
                 throw std::bad_alloc();
             });
        form1_->show();
        const QString fichier = copie("trois-points.gpx", "tour.gpx");
        lit(fichier);
        // Awaited rather than compared once, because the failure may reach the view after the read
        // has returned.
        QTRY_COMPARE(form1_->vueTrace->texteEchec(),
                     QStringLiteral("Mémoire insuffisante pour dessiner cette trace"));
        QVERIFY(!form1_->vueTrace->dessinee());
        QVERIFY(form1_->vueTrace->profil()->isHidden());
        QVERIFY(form1_->isVisible());
        QCOMPARE(form1_->nbPoints->text(), QStringLiteral("3 points"));
        // The reversal needs the points that were read and not the geometry, so it must still
        // work.
        choisitEntree(form1_->cbOpe, 1);
        QTest::mouseClick(form1_->Button2, Qt::LeftButton);
        QCOMPARE(boites_.boites.size(), 1U);
        QCOMPARE(boites_.boites[0].texte, "Le fichier " + chemin(dossier_->chemin()) +
                                              "/tour_INV.gpx a été généré avec succes");
        // The same expected file as for a normal reversal with recomputed times: the missing
        // drawing changes nothing in the output.
        QCOMPARE(litFichier(dossier_->chemin() / "tour_INV.gpx"),
                 litFichier(donnees / "attendu" / "heures-recalculees" / "trois-points_INV.gpx"));
        // A failure of another kind is not called a want of memory.
        QCOMPARE(texteEchecDessin(std::make_exception_ptr(std::logic_error("x"))),
                 QStringLiteral("Impossible de dessiner cette trace"));
        // The standard library reports with this code that a thread could not be started for want
        // of resources. It gets the same message as a lack of memory.
        QCOMPARE(texteEchecDessin(std::make_exception_ptr(std::system_error(
                     std::make_error_code(std::errc::resource_unavailable_try_again)))),
                 QStringLiteral("Mémoire insuffisante pour dessiner cette trace"));
    }

    // As "vireloup tour.gpx" from a file manager: the field gets the absolute path and the
    // file is read once the window is back to its loop; another extension is refused.
    void aFileGivenAtStartIsRead() {
        const QString fichier = copie("trois-points.gpx", "tour.gpx");
        const QString ici = QDir::currentPath();
        QDir::setCurrent(chemin(dossier_->chemin()));
        form1_->ouvreFichierDonne(QStringLiteral("tour.gpx"));
        QDir::setCurrent(ici);
        QCOMPARE(form1_->Edit1->text(), fichier);
        QVERIFY(form1_->nbPoints->text().isEmpty());
        QTRY_COMPARE(form1_->nbPoints->text(), QStringLiteral("3 points"));
        QTRY_COMPARE(entreesChoix(), (QStringList{"1 — km 0,0", "Col — km 13,6", "3 — km 27,2"}));
        QCOMPARE(temoin_.evenements, (QStringList{"show (main disabled)", "hide (main disabled)"}));

        form1_->ouvreFichierDonne(QStringLiteral("/traces/notes.txt"));
        QCOMPARE(boites_.boites.size(), 1U);
        QCOMPARE(boites_.boites[0].texte,
                 QStringLiteral("Seuls les fichiers avec une extension gpx sont pris en compte"));
        QCOMPARE(form1_->Edit1->text(), fichier);
        QTest::qWait(20);
        QCOMPARE(temoin_.evenements.size(), 2);
    }

    // The window is disabled while a file is read, which takes the focus from its control:
    // the control that had it takes it again, whatever the window manager does on activation.
    // A file given at start leaves it in the field, from where Tab, Tab and Enter run the
    // action, as the check of the Windows programs under wine does.
    void aReadLeavesTheFocusWhereItWas_data() {
        QTest::addColumn<QString>("depuis");
        QTest::newRow("a file given at start") << "start";
        QTest::newRow("Enter in the field") << "field";
        QTest::newRow("Space on \"Lire\"") << "read";
    }

    void aReadLeavesTheFocusWhereItWas() {
        QFETCH(QString, depuis);
        const QString fichier = copie("trois-points.gpx", "tour.gpx");
        form1_->show();
        form1_->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(form1_.get()));
        QWidget* attendu = form1_->Edit1;
        if (depuis == QLatin1String("start")) {
            form1_->ouvreFichierDonne(fichier);
        } else {
            form1_->Edit1->setText(fichier);
            if (depuis == QLatin1String("read")) {
                attendu = form1_->Button3;
            }
            attendu->setFocus();
            QTest::keyClick(attendu,
                            depuis == QLatin1String("field") ? Qt::Key_Return : Qt::Key_Space);
        }
        QTRY_COMPARE(form1_->nbPoints->text(), QStringLiteral("3 points"));
        QCOMPARE(form1_->focusWidget(), attendu);
        if (depuis == QLatin1String("start")) {
            QTest::keyClick(form1_->focusWidget(), Qt::Key_Tab);
            QTest::keyClick(form1_->focusWidget(), Qt::Key_Tab);
            QCOMPARE(form1_->focusWidget(), form1_->Button2);
        }
    }

    // Read once, then the same name fails: the track in memory is forgotten, so that no action
    // writes it under that name (a folder gave "tour_INV" beside it, with the old points).
    void everyFailedReadForgetsTheTrack_data() {
        QTest::addColumn<QString>("contenu");
        QTest::addColumn<bool>("chargementMontre");
        QTest::addColumn<QString>("cause");
        QTest::newRow("missing file") << QString() << false << "Le fichier n'existe pas.";
        QTest::newRow("folder") << QStringLiteral("/") << false
                                << "C'est un dossier, pas un fichier.";
        QTest::newRow("no track point") << "<gpx>\n<wpt lat=\"1\" lon=\"2\"/>\n</gpx>\n"
                                        << true
                                        << "Le fichier ne contient aucun point de trace ni de "
                                           "route (<trkpt> ou <rtept>).";
        QTest::newRow("last point never closed")
            << "<trkpt lat=\"1\" lon=\"2\">\n</trkpt>\n<trkpt lat=\"3\" lon=\"4\">\n"
            << true << "Le point n° 2 n'est jamais fermé.";
        // The name of the archived file, the NUL bytes of its header, then the track.
        const std::string archive =
            std::string("tour.gpx\0\0\0\0", 12) + "<trkpt lat=\"1\" lon=\"2\"/>\n";
        QTest::newRow("archive") << QString::fromStdString(archive) << true
                                 << "Ce n'est pas un fichier texte (une archive ou une image, par "
                                    "exemple)\u00A0: il contient des octets nuls.";
    }

    void everyFailedReadForgetsTheTrack() {
        QFETCH(QString, contenu);
        QFETCH(bool, chargementMontre);
        QFETCH(QString, cause);
        const QString fichier = copie("trois-points.gpx", "tour.gpx");
        lit(fichier);
        // The good track has to be drawn first; otherwise finding nothing drawn after the failure
        // would prove nothing.
        QTRY_VERIFY(form1_->vueTrace->pret());
        // The good read has shown and hidden the loading window too; its events are dropped.
        temoin_.evenements.clear();
        // The old file goes in every case: a folder could not be created while a file holds its
        // name.
        std::filesystem::remove(dossier_->chemin() / "tour.gpx");
        if (contenu == QStringLiteral("/")) {
            std::filesystem::create_directory(dossier_->chemin() / "tour.gpx");
        } else if (!contenu.isEmpty()) {
            (void)dossier_->ecrit("tour.gpx", contenu.toStdString());
        }
        // The button alone, without touching the field: it is the failed read, and not a change of
        // name, that must forget the track.
        QTest::mouseClick(form1_->Button3, Qt::LeftButton);
        QCOMPARE(boites_.boites.size(), 1U);
        QCOMPARE(boites_.boites[0].genre, QStringLiteral("erreur"));
        QCOMPARE(boites_.boites[0].texte,
                 "Impossible d'ouvrir le fichier" + fichier + "\n\n" + cause);
        // Tells when the box came up: a fault in the content is reported while the loading window
        // is still behind it.
        QCOMPARE(boites_.boites[0].chargementVisible, chargementMontre);
        const QStringList attendus =
            chargementMontre ? QStringList{"show (main disabled)", "hide (main disabled)"}
                             : QStringList{};
        QCOMPARE(temoin_.evenements, attendus);
        QVERIFY(form1_->isEnabled() && !form2_->isVisible());
        // Called last, because it clears the recorded boxes and sets the answer to yes.
        verifieTraceOubliee();
    }

    // Read a file, then type another one's name without reading it: an action must not write
    // the first file's points under the second file's name.
    void anotherFileTypedInTheFieldForgetsTheTrack() {
        lit(copie("trois-points.gpx", "a.gpx"));
        QTRY_VERIFY(form1_->vueTrace->pret());
        const QString autre = copie("un-point-lf.gpx", "b.gpx");
        form1_->Edit1->selectAll();
        QTest::keyClicks(form1_->Edit1, autre);
        QCOMPARE(form1_->Edit1->text(), autre);
        QVERIFY(boites_.boites.empty());
        verifieTraceOubliee();
    }

    // Enter in the field, a choice in the open dialog and a drop each read the file they name,
    // with the loading window, in place of the track read before.
    void aFileNamedByEnterDialogOrDropIsReadAtOnce_data() {
        QTest::addColumn<QString>("maniere");
        QTest::newRow("typed, then Enter") << "enter";
        QTest::newRow("chosen in the open dialog") << "dialog";
        QTest::newRow("dropped") << "dropped";
    }

    void aFileNamedByEnterDialogOrDropIsReadAtOnce() {
        QFETCH(QString, maniere);
        lit(copie("trois-points.gpx", "a.gpx"));
        QTRY_VERIFY(form1_->vueTrace->pret());
        temoin_.evenements.clear();
        const QString autre = copie("un-point-lf.gpx", "b.gpx");
        if (maniere == QStringLiteral("enter")) {
            form1_->Edit1->selectAll();
            QTest::keyClicks(form1_->Edit1, autre);
            QVERIFY(form1_->nbPoints->text().isEmpty());
            QTest::keyClick(form1_->Edit1, Qt::Key_Return);
        } else if (maniere == QStringLiteral("dialog")) {
            dialogue_.reponse = autre;
            QTest::mouseClick(form1_->Button1, Qt::LeftButton);
        } else {
            QMimeData donnees;
            donnees.setUrls({QUrl::fromLocalFile(autre)});
            QDragEnterEvent entree(QPoint(300, 20), Qt::CopyAction, &donnees, Qt::LeftButton,
                                   Qt::NoModifier);
            QCoreApplication::sendEvent(form1_.get(), &entree);
            QDropEvent depot(QPointF(300, 20), Qt::CopyAction, &donnees, Qt::LeftButton,
                             Qt::NoModifier);
            QCoreApplication::sendEvent(form1_.get(), &depot);
        }
        QCOMPARE(form1_->Edit1->text(), autre);
        QTRY_COMPARE(form1_->nbPoints->text(), QStringLiteral("1 points"));
        QTRY_COMPARE(entreesChoix(), QStringList{"1 — km 0,0"});
        QCOMPARE(temoin_.evenements, (QStringList{"show (main disabled)", "hide (main disabled)"}));
        QCOMPARE(form2_->nbPoints->text(), QStringLiteral("1"));
        QVERIFY(form1_->isEnabled());
        QVERIFY(boites_.boites.empty());
        // The actions write the new file's points under its own name.
        choisitEntree(form1_->cbOpe, 1);
        QTest::mouseClick(form1_->Button2, Qt::LeftButton);
        QCOMPARE(boites_.boites.size(), 1U);
        QCOMPARE(boites_.boites[0].texte, "Le fichier " + chemin(dossier_->chemin()) +
                                              "/b_INV.gpx a été généré avec succes");
    }

    // An output that a file already bears replaces it only once the user has said so; none is
    // asked where no file bears the name, nor where a folder does.
    void anOutputOverAnExistingFileAsksFirst_data() {
        QTest::addColumn<int>("action");
        QTest::addColumn<QString>("sortie");
        QTest::newRow("changer l'origine") << 0 << "tour_DEP_1.gpx";
        QTest::newRow("inverser l'ordre des points") << 1 << "tour_INV.gpx";
        QTest::newRow("changer l'origine et inverser") << 2 << "tour_DEP_1_INV.gpx";
    }

    void anOutputOverAnExistingFileAsksFirst() {
        QFETCH(int, action);
        QFETCH(QString, sortie);
        // A loop: no question of its own before the one on the output's name.
        lit(QString::fromStdString(dossier_->ecrit(
            "tour.gpx", "<trkpt lat=\"45\" lon=\"5\"/>\n<trkpt lat=\"45.1\" lon=\"5.1\"/>\n"
                        "<trkpt lat=\"45.0003\" lon=\"5\"/>\n")));
        choisitEntree(form1_->cbOpe, action);
        const std::filesystem::path fichier = dossier_->chemin() / sortie.toStdString();
        QTest::mouseClick(form1_->Button2, Qt::LeftButton);
        QCOMPARE(boites_.boites.size(), 1U);
        QCOMPARE(boites_.boites[0].genre, QStringLiteral("information"));
        const std::string ecrit = litFichier(fichier);

        const std::string ancien = "<gpx>mon ancienne sortie</gpx>\r\n";
        ecritFichier(fichier, ancien);
        const std::string avant = listeDossier(dossier_->chemin());
        boites_.boites.clear();
        QTest::mouseClick(form1_->Button2, Qt::LeftButton);
        QCOMPARE(boites_.boites.size(), 1U);
        QCOMPARE(boites_.boites[0].genre, QStringLiteral("question"));
        QCOMPARE(boites_.boites[0].titre, QStringLiteral("Confirmation"));
        QCOMPARE(boites_.boites[0].texte,
                 "Le fichier " + chemin(fichier) + " existe déjà. Le remplacer\u00A0?");
        QCOMPARE(boites_.boites[0].boutons, (QStringList{"Remplacer", "Annuler"}));
        QCOMPARE(litFichier(fichier), ancien);
        QCOMPARE(listeDossier(dossier_->chemin()), avant);

        boites_.boites.clear();
        boites_.reponse = true;
        QTest::mouseClick(form1_->Button2, Qt::LeftButton);
        QCOMPARE(boites_.boites.size(), 2U);
        QCOMPARE(boites_.boites[0].genre, QStringLiteral("question"));
        QCOMPARE(boites_.boites[1].genre, QStringLiteral("information"));
        QCOMPARE(litFichier(fichier), ecrit);

        // A link that leads nowhere bears the name too.
        std::filesystem::remove(fichier);
        std::filesystem::create_symlink("absent.gpx", fichier);
        boites_.boites.clear();
        boites_.reponse = false;
        QTest::mouseClick(form1_->Button2, Qt::LeftButton);
        QCOMPARE(boites_.boites.size(), 1U);
        QCOMPARE(boites_.boites[0].genre, QStringLiteral("question"));
        QVERIFY(std::filesystem::is_symlink(fichier));

        // A folder of the name is no file to replace: no question, the failure says why.
        std::filesystem::remove(fichier);
        std::filesystem::create_directory(fichier);
        boites_.boites.clear();
        boites_.reponse = true;
        QTest::mouseClick(form1_->Button2, Qt::LeftButton);
        QCOMPARE(boites_.boites.size(), 1U);
        QCOMPARE(boites_.boites[0].genre, QStringLiteral("erreur"));
        QVERIFY(boites_.boites[0].texte.endsWith(QStringLiteral("Un dossier porte déjà ce nom.")));
        QVERIFY(std::filesystem::is_directory(fichier));
    }

    // Giving the field the text it already holds changes nothing: the track stays.
    void theSameFileInTheFieldKeepsTheTrack() {
        const QString fichier = copie("trois-points.gpx", "tour.gpx");
        lit(fichier);
        dialogue_.reponse = fichier;
        QTest::mouseClick(form1_->Button1, Qt::LeftButton);
        QCOMPARE(form1_->nbPoints->text(), QStringLiteral("3 points"));
        QTRY_COMPARE(entreesChoix(), (QStringList{"1 — km 0,0", "Col — km 13,6", "3 — km 27,2"}));
        choisitEntree(form1_->cbOpe, 1);
        QTest::mouseClick(form1_->Button2, Qt::LeftButton);
        QCOMPARE(boites_.boites.size(), 1U);
        QCOMPARE(boites_.boites[0].genre, QStringLiteral("information"));
    }

    void anEmptyFieldGivesTheMessageWithoutAName() {
        // The name follows the message with no space between them, so an empty field leaves the
        // message ending at "fichier".
        lit(QString());
        QCOMPARE(boites_.boites.size(), 1U);
        QCOMPARE(boites_.boites[0].texte,
                 QStringLiteral("Impossible d'ouvrir le fichier\n\nLe fichier n'existe pas."));
        QVERIFY(form1_->nbPoints->text().isEmpty());
    }

    void executeRunsTheChosenAction() {
        const QString fichier = copie("trois-points.gpx", "tour.gpx");
        lit(fichier);
        // Index 1 is the point named Col, hence "tour_DEP_Col.gpx" below.
        form1_->cbPoints->choisit(1);
        boites_.reponse = true; // the track is no loop: written all the same
        QTest::mouseClick(form1_->Button2, Qt::LeftButton);
        choisitEntree(form1_->cbOpe, 1);
        QTest::mouseClick(form1_->Button2, Qt::LeftButton);
        // The letter is added to the entry's text, which then matches no entry: the index drops to
        // -1, and the click that follows runs no action.
        QTest::keyClicks(form1_->cbOpe->lineEdit(), "x");
        QCOMPARE(form1_->cbOpe->indexChoisi(), -1);
        QTest::mouseClick(form1_->Button2, Qt::LeftButton);

        const QString dossier = chemin(dossier_->chemin());
        // A question and a result for the new start, one result for the reversal, and nothing for
        // the click without a chosen action.
        QCOMPARE(boites_.boites.size(), 3U);
        QCOMPARE(boites_.boites[0].genre, QStringLiteral("question"));
        QCOMPARE(boites_.boites[1].texte,
                 "Le fichier " + dossier + "/tour_DEP_Col.gpx a été généré avec succes");
        QCOMPARE(boites_.boites[2].texte,
                 "Le fichier " + dossier + "/tour_INV.gpx a été généré avec succes");
        QCOMPARE(boites_.boites[2].genre, QStringLiteral("information"));
        QCOMPARE(boites_.boites[2].boutons,
                 (QStringList{QStringLiteral("OK"), QStringLiteral("Ouvrir le dossier")}));
        QVERIFY(boites_.dossiersMontres.isEmpty());
        QCOMPARE(QString::fromStdString(listeDossier(dossier_->chemin())),
                 QStringLiteral("tour.gpx tour_DEP_Col.gpx tour_INV.gpx"));
        // cbHeures is ticked from the start, so the reversal is compared with the expected file
        // whose times are recomputed.
        QCOMPARE(litFichier(dossier_->chemin() / "tour_INV.gpx"),
                 litFichier(donnees / "attendu" / "heures-recalculees" / "trois-points_INV.gpx"));
    }

    // The time box applies to a change of starting point only once the time lines are kept; a
    // reversal writes every line, so only the recomputing box applies to it.
    void theOptionsThatTheChosenActionReadsTakeInput() {
        const QString fichier = copie("trois-points.gpx", "tour.gpx");
        lit(fichier);
        QCheckBox* const heures = form1_->cbHeures;
        QVERIFY(form1_->cbTime->isEnabled() && form1_->cbBound->isEnabled());
        QVERIFY(!heures->isEnabled());
        // A check box answers clicks on its mark and its text, so the click is aimed at the left
        // end instead of the middle of the control.
        QTest::mouseClick(form1_->cbTime, Qt::LeftButton, {}, QPoint(4, 8));
        QVERIFY(heures->isEnabled());
        // Both remaining options are unticked as well, so the new start is written with its time
        // lines kept and not recomputed.
        QTest::mouseClick(heures, Qt::LeftButton, {}, QPoint(4, 8));
        QTest::mouseClick(form1_->cbBound, Qt::LeftButton, {}, QPoint(4, 8));
        form1_->cbPoints->choisit(1);
        boites_.reponse = true; // the track is no loop: written all the same
        QTest::mouseClick(form1_->Button2, Qt::LeftButton);
        QCOMPARE(litFichier(dossier_->chemin() / "tour_DEP_Col.gpx"),
                 litFichier(donnees / "attendu" / "trois-points_DEP_Col.gpx"));

        choisitEntree(form1_->cbOpe, 1);
        QVERIFY(!form1_->cbTime->isEnabled() && !form1_->cbBound->isEnabled());
        // A reversal keeps the time lines whatever cbTime says, so this box stays available.
        // Switching the action greys or enables the options and leaves their ticks as the user set
        // them.
        QVERIFY(heures->isEnabled() && !heures->isChecked());
        QVERIFY(!form1_->cbTime->isChecked() && !form1_->cbBound->isChecked());
        QTest::mouseClick(form1_->Button2, Qt::LeftButton);
        // Compared with the plain expected file, not the one under "heures-recalculees", since
        // recomputing is unticked.
        QCOMPARE(litFichier(dossier_->chemin() / "tour_INV.gpx"),
                 litFichier(donnees / "attendu" / "trois-points_INV.gpx"));

        choisitEntree(form1_->cbOpe, 0);
        QVERIFY(form1_->cbTime->isEnabled() && form1_->cbBound->isEnabled());
        // Ticking cbTime again leaves nothing to recompute: cbHeures is greyed, and its own tick
        // stays off.
        QTest::mouseClick(form1_->cbTime, Qt::LeftButton, {}, QPoint(4, 8));
        QVERIFY(!heures->isEnabled() && !heures->isChecked());
        // The question on a track that is no loop, then the two results.
        QCOMPARE(boites_.boites.size(), 3U);
    }

    // Times that cannot be recomputed go out as they are; the box says so under its text.
    void theBoxSaysWhenTheTimesCannotBeRecomputed() {
        lit(QString::fromStdString(dossier_->ecrit(
            "tour.gpx", "<gpx><trk><trkseg>\n<trkpt lat=\"1\" lon=\"2\">\n<time>hier</time>\n"
                        "</trkpt>\n</trkseg></trk></gpx>\n")));
        choisitEntree(form1_->cbOpe, 1);
        QTest::mouseClick(form1_->Button2, Qt::LeftButton);
        QCOMPARE(boites_.boites.size(), 1U);
        QCOMPARE(boites_.boites[0].genre, QStringLiteral("information"));
        QCOMPARE(
            boites_.boites[0].texte,
            "Le fichier " + chemin(dossier_->chemin()) +
                "/tour_INV.gpx a été généré avec succes\nHeures gardées telles quelles\u00A0: le "
                "point 1 n'a pas d'heure lisible.");
    }

    // A route's turn instructions are written for the ride, and the result box says so under
    // its text; ticked, the box that leaves them out is remembered for the next start, and the
    // outputs then hold none.
    void theTurnInstructionsFollowTheRideOrAreLeftOut() {
        const std::filesystem::path z = donnees / "indications" / "z-locus.gpx";
        const QString fichier = QString::fromStdString(dossier_->ecrit("z.gpx", litFichier(z)));
        lit(fichier);
        choisitEntree(form1_->cbOpe, 1);
        QTest::mouseClick(form1_->Button2, Qt::LeftButton);
        const QString dossier = chemin(dossier_->chemin());
        QCOMPARE(boites_.boites.size(), 1U);
        QCOMPARE(boites_.boites[0].texte,
                 "Le fichier " + dossier +
                     "/z_INV.gpx a été généré avec succes\n2 indications de direction retournées");
        const std::string inverse = litFichier(dossier_->chemin() / "z_INV.gpx");
        QVERIFY(inverse.find("<name>right</name>") < inverse.find("<name>left</name>"));

        QTest::mouseClick(form1_->cbIndications, Qt::LeftButton, {}, QPoint(4, 8));
        QVERIFY(form1_->cbIndications->isChecked());
        QCOMPARE(QSettings(chemin(reglages_.chemin() / "vireloup.ini"), QSettings::IniFormat)
                     .value(QStringLiteral("OPTIONS/supprimerIndications"))
                     .toInt(),
                 1);
        boites_.reponse = true; // replace the output of the first reversal
        QTest::mouseClick(form1_->Button2, Qt::LeftButton);
        QCOMPARE(boites_.boites.back().texte,
                 "Le fichier " + dossier +
                     "/z_INV.gpx a été généré avec succes\n2 indications de direction supprimées");
        QCOMPARE(litFichier(dossier_->chemin() / "z_INV.gpx").find("<wpt"), std::string::npos);

        cree(chemin(reglages_.chemin() / "vireloup.ini"));
        QVERIFY(form1_->cbIndications->isChecked());
        QTest::mouseClick(form1_->cbIndications, Qt::LeftButton, {}, QPoint(4, 8));
        cree(chemin(reglages_.chemin() / "vireloup.ini"));
        QVERIFY(!form1_->cbIndications->isChecked());
    }

    // A track read without any time (a route, a planned track) has none to recompute: the box
    // is greyed whichever the action, its state kept, and a reversal says nothing of times. The
    // next track with times gives it back.
    void aTrackWithoutTimesGreysTheRecomputingBoxAndGetsNoNote() {
        QCheckBox* const heures = form1_->cbHeures;
        lit(QString::fromStdString(dossier_->ecrit(
            "route.gpx", "<gpx><rte>\n<rtept lat=\"1\" lon=\"2\">\n<ele>5</ele>\n</rtept>\n"
                         "<rtept lat=\"1.1\" lon=\"2\"/>\n</rte></gpx>\n")));
        QTest::mouseClick(form1_->cbTime, Qt::LeftButton, {}, QPoint(4, 8));
        QVERIFY(!form1_->cbTime->isChecked());
        QVERIFY(!heures->isEnabled() && heures->isChecked());
        choisitEntree(form1_->cbOpe, 1);
        QVERIFY(!heures->isEnabled() && heures->isChecked());
        QTest::mouseClick(form1_->Button2, Qt::LeftButton);
        QCOMPARE(boites_.boites.size(), 1U);
        QCOMPARE(boites_.boites[0].texte, "Le fichier " + chemin(dossier_->chemin()) +
                                              "/route_INV.gpx a été généré avec succes");

        lit(copie("trois-points.gpx", "tour.gpx"));
        QVERIFY(heures->isEnabled() && heures->isChecked());
        form1_->Edit1->setText(QStringLiteral("autre.gpx"));
        QVERIFY(heures->isEnabled());
    }

    // A new start on a track that is not a loop writes a straight line from its end to its old
    // start: the window asks first, and "Annuler" writes nothing and shows nothing more. A
    // loop, or a track with fewer than two positioned points, gets no question.
    void aNewStartOnATrackThatIsNotALoopAsksFirst() {
        lit(copie("trois-points.gpx", "tour.gpx"));
        QTest::mouseClick(form1_->Button2, Qt::LeftButton);
        QCOMPARE(boites_.boites.size(), 1U);
        QCOMPARE(boites_.boites[0].genre, QStringLiteral("question"));
        QCOMPARE(boites_.boites[0].titre, QStringLiteral("Confirmation"));
        QCOMPARE(
            boites_.boites[0].texte,
            QStringLiteral("Cette trace n'est pas une boucle\u00A0: son départ et son arrivée sont "
                           "à 27,2\u00A0km l'un de l'autre.\nLe fichier écrit ira en ligne droite "
                           "de l'arrivée à l'ancien départ."));
        QCOMPARE(boites_.boites[0].boutons, (QStringList{"Écrire quand même", "Annuler"}));
        QCOMPARE(QString::fromStdString(listeDossier(dossier_->chemin())),
                 QStringLiteral("tour.gpx"));

        boites_.reponse = true;
        QTest::mouseClick(form1_->Button2, Qt::LeftButton);
        QCOMPARE(boites_.boites.size(), 3U);
        QCOMPARE(boites_.boites[1].genre, QStringLiteral("question"));
        QCOMPARE(boites_.boites[2].genre, QStringLiteral("information"));
        QCOMPARE(litFichier(dossier_->chemin() / "tour_DEP_1.gpx"),
                 litFichier(donnees / "attendu" / "trois-points_DEP_1.gpx"));

        boites_.boites.clear();
        boites_.reponse = false;
        // Each under its own name, so that no output is there before it.
        const std::vector<std::pair<std::string, std::string>> fichiers = {
            {"boucle.gpx", "<trkpt lat=\"45\" lon=\"5\"/><trkpt lat=\"45.1\" lon=\"5.1\"/>"
                           "<trkpt lat=\"45.0003\" lon=\"5\"/>"},
            {"un-place.gpx", "<trkpt lat=\"45\" lon=\"5\"/><trkpt lat=\"x\" lon=\"5.1\"/>"},
            {"sans-place.gpx", "<trkpt/><trkpt/>"}};
        for (const auto& [nom, contenu] : fichiers) {
            lit(QString::fromStdString(dossier_->ecrit(nom, contenu)));
            QTest::mouseClick(form1_->Button2, Qt::LeftButton);
        }
        QCOMPARE(boites_.boites.size(), 3U);
        for (const auto& boite : boites_.boites) {
            QCOMPARE(boite.genre, QStringLiteral("information"));
        }
    }

    // The question's safe answer is the default, and Escape's.
    void theQuestionBoxDefaultsToCancel() {
        // The box is built without being shown, so its buttons can be examined with no user to
        // close it.
        const std::unique_ptr<QMessageBox> boite =
            boiteQuestion(QStringLiteral("Confirmation"), QStringLiteral("?"),
                          QStringLiteral("Écrire quand même"), QStringLiteral("Annuler"));
        QCOMPARE(boite->windowTitle(), QStringLiteral("Confirmation"));
        QCOMPARE(boite->buttons().size(), 2);
        QCOMPARE(boite->defaultButton()->text(), QStringLiteral("Annuler"));
        // Enter and Escape lead to the same button, and its reject role makes both mean no.
        QCOMPARE(boite->escapeButton(), boite->defaultButton());
        QCOMPARE(boite->buttonRole(boite->defaultButton()), QMessageBox::RejectRole);
    }

    // The first line stays the same; a blank line, then why. A label of only characters that
    // no file name can hold, blanks and dots, names no file.
    void aRefusedActionSaysWhy() {
        lit(QString::fromStdString(
            dossier_->ecrit("col.gpx", "<trkpt lat=\"45\" lon=\"5\"><name>/:.</name></trkpt>\n"
                                       "<trkpt lat=\"45.1\" lon=\"5.1\"/>\n")));
        QTRY_COMPARE(form1_->cbPoints->texte(), QStringLiteral("/:. — km 0,0"));
        QTest::mouseClick(form1_->Button2, Qt::LeftButton);

        const std::filesystem::path sousDossier = dossier_->chemin() / "sous-dossier";
        std::filesystem::create_directory(sousDossier);
        const QString fichier = chemin(sousDossier / "tour.gpx");
        ecritFichier(sousDossier / "tour.gpx", litFichier(donnees / "trois-points.gpx"));
        lit(fichier);
        std::filesystem::remove_all(sousDossier);
        choisitEntree(form1_->cbOpe, 1);
        QTest::mouseClick(form1_->Button2, Qt::LeftButton);

        const QString dossier = chemin(dossier_->chemin());
        QCOMPARE(boites_.boites.size(), 2U);
        QCOMPARE(boites_.boites[0].genre, QStringLiteral("erreur"));
        QCOMPARE(boites_.boites[0].texte,
                 "Impossible de creer le fichier" + dossier +
                     "/col_DEP_/:..gpx\n\nLe nom du point ne donne aucun nom de fichier\u00A0: "
                     "il ne tient que des caractères qu'un nom de fichier ne peut pas contenir "
                     "(/ \\ : * ? \" < > | et les caractères invisibles), des espaces ou des "
                     "points.");
        QCOMPARE(boites_.boites[1].texte, "Impossible de creer le fichier" + dossier +
                                              "/sous-dossier/tour_INV.gpx\n\nLe dossier de "
                                              "destination n'existe pas.");
        QCOMPARE(QString::fromStdString(listeDossier(dossier_->chemin())),
                 QStringLiteral("col.gpx"));
        QVERIFY(boites_.boites[1].boutons.isEmpty());
    }

    // "Ouvrir le dossier" shows the output's folder, whatever the name of the file read.
    void theResultBoxOpensTheOutputsFolder() {
        // The name is full of characters with a meaning elsewhere: "#" starts the fragment of a
        // URL, ";" and "$(x)" mean something to a shell. The path must come back unchanged.
        const std::filesystem::path sousDossier = dossier_->chemin() / "dossier ; #1 $(x)";
        std::filesystem::create_directory(sousDossier);
        ecritFichier(sousDossier / "tour.gpx", litFichier(donnees / "trois-points.gpx"));
        lit(chemin(sousDossier / "tour.gpx"));
        choisitEntree(form1_->cbOpe, 1);
        boites_.ouvreDossier = true;
        QTest::mouseClick(form1_->Button2, Qt::LeftButton);
        QCOMPARE(boites_.boites.size(), 1U);
        // The recorder gets a URL and turns it back into a local path, so a name cut at "#" would
        // show here.
        QCOMPARE(boites_.dossiersMontres, QStringList{chemin(sousDossier)});

        // The box itself, built without being shown. OK answers both Enter and Escape, so the
        // folder opens only when its own button is pressed.
        const std::unique_ptr<QMessageBox> boite = boiteInformationEtDossier(QStringLiteral("x"));
        QCOMPARE(boite->windowTitle(), QStringLiteral("Information"));
        QCOMPARE(boite->buttons().size(), 2);
        QCOMPARE(boite->defaultButton(), boite->escapeButton());
        QCOMPARE(boite->buttonRole(boite->defaultButton()), QMessageBox::AcceptRole);
        QCOMPARE(boite->button(QMessageBox::Ok), boite->defaultButton());
        QAbstractButton* const dossier = boite->buttons().constLast();
        QCOMPARE(dossier->text(), QStringLiteral("Ouvrir le dossier"));
        QCOMPARE(boite->buttonRole(dossier), QMessageBox::ActionRole);
    }

    void executeWithoutAReadSaysSo() {
        // The chooser starts on its first action, so the missing track is the one thing that stops
        // this click.
        QTest::mouseClick(form1_->Button2, Qt::LeftButton);
        QCOMPARE(boites_.boites.size(), 1U);
        QCOMPARE(boites_.boites[0].genre, QStringLiteral("erreur"));
        QCOMPARE(boites_.boites[0].texte,
                 QStringLiteral("Vous devez d'abord lire un fichier trace !!"));
    }

    void theActionChooserShowsOrHidesThePanel() {
        choisitEntree(form1_->cbOpe, 1);
        QVERIFY(!form1_->pnChgOrg->isVisible());
        QTest::keyClicks(form1_->cbOpe->lineEdit(), "zz");
        QCOMPARE(form1_->cbOpe->indexChoisi(), -1);
        QVERIFY(!form1_->pnChgOrg->isVisible());
        form1_->cbOpe->lineEdit()->clear();
        QTest::keyClicks(form1_->cbOpe->lineEdit(), "changer l'origine");
        QCOMPARE(form1_->cbOpe->indexChoisi(), 0);
        QVERIFY(form1_->pnChgOrg->isVisible());
        choisitEntree(form1_->cbOpe, 1);
        QTest::keyClicks(form1_->cbOpe->lineEdit(), " et inverser");
        QCOMPARE(form1_->cbOpe->indexChoisi(), -1);
        form1_->cbOpe->lineEdit()->clear();
        QTest::keyClicks(form1_->cbOpe->lineEdit(), "changer l'origine et inverser");
        QCOMPARE(form1_->cbOpe->indexChoisi(), 2);
        QVERIFY(form1_->pnChgOrg->isVisible());
        QCOMPARE(form1_->cbOpe->count(), 3);
        QCOMPARE(form1_->cbOpe->itemText(2), QStringLiteral("changer l'origine et inverser"));
    }

    void openByButtonShortcutAndBackground() {
        dialogue_.reponse = QStringLiteral("/traces/choisie.gpx");
        QTest::mouseClick(form1_->Button1, Qt::LeftButton);
        QCOMPARE(dialogue_.fois, 1);
        QCOMPARE(form1_->Edit1->text(), QStringLiteral("/traces/choisie.gpx"));

        form1_->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(form1_.get()));
        QTest::keyClick(form1_->Edit1, Qt::Key_O, Qt::ControlModifier);
        QCOMPARE(dialogue_.fois, 2);

        // Beside the read button, the steps' bare background; at the end of the fourth step's
        // row, its panel.
        QPushButton* const lire = form1_->Button3;
        const QPoint fond = lire->mapTo(form1_.get(), QPoint(lire->width() + 12, 2));
        QWidget* const panneau = form1_->pnChgOrg;
        const QPoint dansPanneau = panneau->mapTo(form1_.get(), QPoint(panneau->width() - 3, 1));
        QTest::mouseClick(form1_.get(), Qt::LeftButton, {}, fond);
        QCOMPARE(dialogue_.fois, 3);
        QTest::mouseClick(form1_->Label5, Qt::LeftButton);
        QTest::mouseClick(form1_.get(), Qt::LeftButton, {}, dansPanneau);
        QTest::mouseClick(form1_.get(), Qt::RightButton, {}, fond);
        QTest::mouseClick(form1_.get(), Qt::LeftButton, {},
                          form1_->vueTrace->mapTo(form1_.get(), QPoint(20, 20)));
        QCOMPARE(dialogue_.fois, 3);
        panneau->hide();
        QTest::mouseClick(form1_.get(), Qt::LeftButton, {}, dansPanneau);
        QCOMPARE(dialogue_.fois, 4);

        dialogue_.reponse.reset();
        QTest::mouseClick(form1_->Button1, Qt::LeftButton);
        QCOMPARE(dialogue_.fois, 5);
        QCOMPARE(form1_->Edit1->text(), QStringLiteral("/traces/choisie.gpx"));
    }

    // The dialog opens beside the file named in the field; with no such folder, at home.
    void theOpenDialogStartsBesideTheFieldsFile_data() {
        QTest::addColumn<QString>("champ"); // "@" stands for a folder that exists
        QTest::addColumn<QString>("dossier");
        QTest::newRow("a file that exists") << "@/tour.gpx"
                                            << "@";
        QTest::newRow("a file not there yet") << "@/nouveau.gpx"
                                              << "@";
        QTest::newRow("a folder that is not there") << "@/absent/tour.gpx" << QDir::homePath();
        QTest::newRow("an empty field") << "" << QDir::homePath();
        QTest::newRow("blanks") << "   " << QDir::homePath();
    }

    void theOpenDialogStartsBesideTheFieldsFile() {
        QFETCH(QString, champ);
        QFETCH(QString, dossier);
        // Sections 0 to -2 are everything before the last slash: "/x/y/tour.gpx" gives "/x/y". The
        // copy also makes the file that the first row names.
        const QString existant =
            copie("trois-points.gpx", "tour.gpx").section(QLatin1Char('/'), 0, -2);
        // Puts the folder in place of "@"; rows without that sign go through unchanged.
        form1_->Edit1->setText(champ.replace(QLatin1Char('@'), existant));
        QTest::mouseClick(form1_->Button1, Qt::LeftButton);
        QCOMPARE(dialogue_.fois, 1);
        QCOMPARE(dialogue_.dossier, dossier.replace(QLatin1Char('@'), existant));
    }

    // The open dialog's list shows each column whole: the files' names, sizes, kinds and
    // dates, side by side without scrolling.
    void theOpenDialogsColumnsReadWhole() {
        // Qt's dialog keeps its columns' widths in the user's settings: none from another run.
        QStandardPaths::setTestModeEnabled(true);
        const auto finModeTest = qScopeGuard([] { QStandardPaths::setTestModeEnabled(false); });
        QFile::remove(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
                      QStringLiteral("/QtProject.conf"));
        TDialogueOuvertureQt ouverture;
        QFileDialog& dialogue =
            ouverture.prepare(chemin(donnees), form1_->screen()->availableGeometry());
        dialogue.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialogue));
        const auto* liste = dialogue.findChild<QTreeView*>(QStringLiteral("treeView"));
        QVERIFY(liste != nullptr);
        QTRY_VERIFY(liste->model()->rowCount(liste->rootIndex()) >= 5);
        const QAbstractItemView* vue = liste;
        const QHeaderView* entete = liste->header();
        QCOMPARE(entete->count(), 4);
        for (int colonne = 0; colonne < entete->count(); ++colonne) {
            const int besoin =
                std::max(vue->sizeHintForColumn(colonne), entete->sectionSizeHint(colonne));
            QVERIFY2(entete->sectionSize(colonne) >= besoin,
                     qPrintable(QStringLiteral("%1: %2 < %3")
                                    .arg(colonne)
                                    .arg(entete->sectionSize(colonne))
                                    .arg(besoin)));
        }
        QCOMPARE(liste->horizontalScrollBar()->maximum(), 0);
        dialogue.hide();
    }

    // The dialog outlives the window it was shown over, as at the end of a run: the window
    // must not take it along when it goes.
    void theOpenDialogOutlivesTheWindowItShowedOver() {
        TDialogueOuvertureQt ouverture;
        auto fenetre = std::make_unique<QWidget>();
        fenetre->show();
        QTimer::singleShot(0, [] { QApplication::activeModalWidget()->close(); });
        QCOMPARE(ouverture.demande(fenetre.get(), chemin(donnees)), std::nullopt);
        QPointer<QWidget> dialogue;
        for (QWidget* fenetreDeHaut : QApplication::topLevelWidgets()) {
            if (qobject_cast<QFileDialog*>(fenetreDeHaut) != nullptr) {
                dialogue = fenetreDeHaut;
            }
        }
        QVERIFY(dialogue != nullptr);
        fenetre.reset();
        QVERIFY(dialogue != nullptr); // still its owner's, to be destroyed with it
    }

    void theDefaultFailureBox() {
        // A full stop is added after a letter, a digit or a slash. A text that already ends in
        // "!", ")" or "." is left alone, and an empty one stays empty.
        QCOMPARE(texteEchecNonTraite("Impossible d'écrire dans /a/b.ini"),
                 QStringLiteral("Impossible d'écrire dans /a/b.ini."));
        QCOMPARE(texteEchecNonTraite("fin 7"), QStringLiteral("fin 7."));
        QCOMPARE(texteEchecNonTraite("déjà !"), QStringLiteral("déjà !"));
        QCOMPARE(texteEchecNonTraite("(x)"), QStringLiteral("(x)"));
        QCOMPARE(texteEchecNonTraite("fin."), QStringLiteral("fin."));
        QCOMPARE(texteEchecNonTraite("a/"), QStringLiteral("a/."));
        QCOMPARE(texteEchecNonTraite(""), QString());
        // The title is the file's name up to its first dot; a dot in a folder's name does not
        // count. "VIRELOUP" keeps its first capital and loses the others, while "vireloup" gains
        // none.
        QCOMPARE(titreApplication("/opt/v/Vireloup.exe"), QStringLiteral("Vireloup"));
        QCOMPARE(titreApplication("/usr/bin/VIRELOUP"), QStringLiteral("Vireloup"));
        QCOMPARE(titreApplication("/a.b/vire.loup.bin"), QStringLiteral("vire"));
        QCOMPARE(titreApplication("vireloup"), QStringLiteral("vireloup"));

        // A failure that escapes an event handler is shown, and the program goes on.
        TExceptionAuDelivre cible;
        QEvent evenement(QEvent::User);
        // Sent and not posted, so the handler throws during this call and the box is already
        // recorded on the next line.
        QCoreApplication::sendEvent(&cible, &evenement);
        QCOMPARE(boites_.boites.size(), 1U);
        QCOMPARE(boites_.boites[0].genre, QStringLiteral("echec"));
        // The title comes from the path of the running program, here the test's own, so it is
        // computed and not written out.
        QCOMPARE(boites_.boites[0].titre,
                 titreApplication(QCoreApplication::applicationFilePath()));
        // The exception's text goes through the same rule as above: "boom" gains its full stop.
        QCOMPARE(boites_.boites[0].texte, QStringLiteral("boom."));
    }
};

// The test class needs the recorder in its constructor, which QTEST_MAIN would not give it.
// `lanceTests` makes the recorder, then the application, then the tests, so that all three share
// the one recorder.
int main(int argc, char** argv) {
    return lanceTests<TestFenetres>(argc, argv);
}

#include "test_fenetres.moc"
