// The main window's layout: the steps' column in either form, the share of the window between
// the steps and the view at every screen and scale, the handle between them remembered, and
// the places that must not move or cut what they show.
#include "tests/support/fichiers.h"
#include "tests/windows/banc_fenetres.h"
#include "windows/champ_fichier.h"
#include "windows/disposition_etapes.h"
#include "windows/partage_fenetre.h"
#include "windows/place_fenetre.h"
#include "windows/reglages.h"

#include <QGuiApplication>
#include <QSplitter>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QTest>

#include <memory>

Q_DECLARE_METATYPE(std::optional<double>)

namespace {

const std::filesystem::path donnees = DONNEES_TEST;

// The places that hold a control, the fourth step's in the column's pixels.
std::vector<std::pair<QString, QRect>> controles(const TPlacesEtapes& p) {
    const QPoint panneau = p.panneau.topLeft();
    std::vector<std::pair<QString, QRect>> liste = {{"title 1", p.titres[0]},
                                                    {"field", p.champ},
                                                    {"open", p.ouvrir},
                                                    {"title 2", p.titres[1]},
                                                    {"read", p.lire},
                                                    {"title 3", p.titres[2]},
                                                    {"action", p.action},
                                                    {"count", p.compte},
                                                    {"number", p.nombre},
                                                    {"title 4", p.titres[3].translated(panneau)},
                                                    {"points", p.points.translated(panneau)},
                                                    {"title 5", p.titres[4]},
                                                    {"time", p.options[0]},
                                                    {"bounds", p.options[1]},
                                                    {"times", p.options[2]},
                                                    {"naming", p.options[3]},
                                                    {"instructions", p.options[4]},
                                                    {"execute", p.executer}};
    return liste;
}

// Each step's title and controls, in the design's order, then the execute button.
std::vector<QRect> etapes(const TPlacesEtapes& p) {
    return {p.titres[0] | p.champ | p.ouvrir,
            p.titres[1] | p.lire,
            p.titres[2] | p.action | p.compte | p.nombre,
            p.panneau,
            p.titres[4] | p.options[0] | p.options[1] | p.options[2] | p.options[3] | p.options[4],
            p.executer};
}

// The window's controls that the design names, with the view, in the window's pixels.
std::vector<std::pair<QString, QRect>> placesDansFenetre(const TForm1& fenetre) {
    std::vector<std::pair<QString, QRect>> places;
    const QList<QWidget*> widgets = {
        fenetre.Label5,   fenetre.Edit1,   fenetre.Button1, fenetre.Label3,   fenetre.Button3,
        fenetre.Label6,   fenetre.cbOpe,   fenetre.Label1,  fenetre.nbPoints, fenetre.Label7,
        fenetre.cbPoints, fenetre.Label2,  fenetre.cbTime,  fenetre.cbBound,  fenetre.cbHeures,
        fenetre.Button2,  fenetre.vueTrace};
    for (QWidget* widget : widgets) {
        places.emplace_back(widget->objectName(),
                            QRect(widget->mapTo(&fenetre, QPoint()), widget->size()));
    }
    return places;
}

QString texteRect(const QRect& r) {
    return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

// None of the places covers another, and each lies in `dans`.
void verifieSansRecouvrement(const std::vector<std::pair<QString, QRect>>& places,
                             const QRect& dans) {
    for (std::size_t i = 0; i < places.size(); ++i) {
        const auto& [nom, place] = places[i];
        QVERIFY2(!place.isEmpty() && dans.contains(place),
                 qPrintable(nom + QStringLiteral(" at ") + texteRect(place)));
        for (std::size_t j = 0; j < i; ++j) {
            QVERIFY2(!place.intersects(places[j].second),
                     qPrintable(nom + QStringLiteral(" over ") + places[j].first));
        }
    }
}

// A line edit that tells the width it gives its text.
class TTemoinChamp : public QLineEdit {
public:
    [[nodiscard]] int largeurTexte() const {
        QStyleOptionFrame option;
        initStyleOption(&option);
        constexpr int margeLigne = 2; // the line edit's own, each side of its text
        return style()
                   ->subElementRect(QStyle::SE_LineEditContents, &option, this)
                   .marginsRemoved(textMargins())
                   .width() -
               2 * margeLigne;
    }
};

} // namespace

class TestDisposition : public TBancFenetres {
    Q_OBJECT

public:
    explicit TestDisposition(TEnregistreurBoites& boites) : TBancFenetres(boites) {}

private:
    std::unique_ptr<TDossierTemporaire> dossier_;
    QString reglages_;

    void demarre() {
        cree(reglages_);
        form1_->show();
        QVERIFY(QTest::qWaitForWindowExposed(form1_.get()));
    }
    void lit(const char* fixture) {
        form1_->Edit1->setText(
            QString::fromStdString(dossier_->ecrit("tour.gpx", litFichier(donnees / fixture))));
        QTest::mouseClick(form1_->Button3, Qt::LeftButton);
        QTRY_VERIFY(form1_->vueTrace->pret());
    }

private slots:
    void init() {
        boites_.boites.clear();
        dossier_ = std::make_unique<TDossierTemporaire>();
        reglages_ = chemin(dossier_->chemin() / "vireloup.ini");
        demarre();
    }

    void cleanup() { detruit(); }

    // The narrowest width that keeps a title on its lines, for every title of the steps.
    void aTitleWrapsOntoTheLinesItIsGiven_data() {
        QTest::addColumn<int>("lignes");
        for (const int lignes : {1, 2, 3}) {
            QTest::addRow("%d lines", lignes) << lignes;
        }
    }

    void aTitleWrapsOntoTheLinesItIsGiven() {
        QFETCH(int, lignes);
        const TMesuresEtapes mesures = form1_->mesuresEtapes();
        const QFontMetrics& m = mesures.titres;
        // The height of a text wrapped at `largeur`, or none when a word overflows it.
        const auto hauteur = [&](const QString& texte, int largeur) {
            const QRect r = m.boundingRect(QRect(0, 0, largeur, 10000), Qt::TextWordWrap, texte);
            return r.width() <= largeur ? r.height() : 10000;
        };
        for (const QString& texte : mesures.textes) {
            const int largeur = largeurEnLignes(m, texte, lignes);
            const int uneLigne = hauteur(texte, 10000);
            QVERIFY2(hauteur(texte, largeur) <= lignes * uneLigne, qPrintable(texte));
            // Narrowest: one pixel less takes another line, or cuts a word.
            QVERIFY2(hauteur(texte, largeur - 1) > lignes * uneLigne, qPrintable(texte));
        }
        const QString quatrieme = mesures.textes[3];
        QVERIFY(largeurEnLignes(m, quatrieme, 2) < largeurEnLignes(m, quatrieme, 1));
    }

    // At every width from the narrowest up: no control over another, each in the column, the
    // steps in their order, each title beside its controls or above them, and whole.
    void theStepsTakeTheirPlacesAtEveryWidth_data() {
        QTest::addColumn<QString>("base"); // the width the row starts from
        QTest::addColumn<int>("ecart");
        QTest::addColumn<bool>("pliees");
        QTest::newRow("folded, at the narrowest") << "folded" << 0 << true;
        QTest::newRow("folded, one pixel short of beside") << "beside" << -1 << true;
        QTest::newRow("beside, at the narrowest") << "beside" << 0 << false;
        QTest::newRow("beside, a little wider") << "beside" << 60 << false;
        QTest::newRow("beside, wide") << "beside" << 900 << false;
    }

    void theStepsTakeTheirPlacesAtEveryWidth() {
        QFETCH(QString, base);
        QFETCH(int, ecart);
        QFETCH(bool, pliees);
        const TMesuresEtapes m = form1_->mesuresEtapes();
        const int largeur =
            (base == QLatin1String("folded") ? largeurEtapesPliees(m) : largeurEtapesCote(m)) +
            ecart;
        const TPlacesEtapes p = placeEtapes(largeur, m);
        QCOMPARE(p.pliees, pliees);
        verifieSansRecouvrement(controles(p), QRect(0, 0, largeur, p.hauteur));
        QVERIFY(QRect(0, 0, largeur, p.hauteur).contains(p.panneau));
        const std::vector<QRect> blocs = etapes(p);
        for (std::size_t i = 1; i < blocs.size(); ++i) {
            QVERIFY2(blocs[i - 1].bottom() < blocs[i].top(), qPrintable(QString::number(i)));
        }
        const std::vector<std::pair<QRect, QRect>> titreEtControle = {{p.titres[0], p.champ},
                                                                      {p.titres[1], p.lire},
                                                                      {p.titres[2], p.action},
                                                                      {p.titres[3], p.points},
                                                                      {p.titres[4], p.options[0]}};
        for (std::size_t i = 0; i < titreEtControle.size(); ++i) {
            const auto& [titre, controle] = titreEtControle[i];
            QVERIFY(pliees ? titre.bottom() < controle.top() : titre.right() < controle.left());
            const QRect besoin = m.titres.boundingRect(titre, Qt::TextWordWrap, m.textes[i]);
            QVERIFY2(titre.contains(besoin), qPrintable(m.textes[i]));
            const int uneLigne =
                m.titres.boundingRect(QRect(0, 0, 10000, 10000), Qt::TextWordWrap, m.textes[i])
                    .height();
            if (!pliees) {
                QVERIFY2(besoin.height() <= 2 * uneLigne, qPrintable(m.textes[i]));
            }
        }
        // The controls keep their sizes; the field and the lists take the width left, up to
        // the controls' right edge.
        QVERIFY(p.champ.width() >= m.champ.width());
        QVERIFY(std::abs(p.champ.center().y() - p.ouvrir.center().y()) <= 1);
        QCOMPARE(p.nombre.size(), m.nombre);
        QCOMPARE(p.executer.size(), m.executer);
        QCOMPARE(p.ouvrir.right(), p.points.right());
        QCOMPARE(std::max(p.action.right(), p.nombre.right()), p.points.right());
        QCOMPARE(p.points.right(), largeur - 1 - 8); // the column's margin
    }

    // Side by side at the narrowest beside their titles, else folded, else the view under the
    // steps; a share chosen by the user, kept within what leaves a usable view.
    void theWindowSharesItsRoom_data() {
        QTest::addColumn<QSize>("fenetre");
        QTest::addColumn<std::optional<double>>("part");
        QTest::addColumn<bool>("superposes");
        QTest::addColumn<int>("etapes");
        QTest::addColumn<int>("vue");
        const std::optional<double> aucune;
        QTest::newRow("room beside the titles")
            << QSize(1200, 700) << aucune << false << 400 << 794;
        QTest::newRow("too narrow beside: folded")
            << QSize(700, 700) << aucune << false << 270 << 424;
        QTest::newRow("too narrow folded and high: the view under")
            << QSize(600, 800) << aucune << true << 300 << 494;
        QTest::newRow("too narrow folded and low: folded by a narrow view")
            << QSize(600, 500) << aucune << false << 270 << 324;
        QTest::newRow("too low to fold: beside the titles")
            << QSize(700, 330) << aucune << false << 400 << 294;
        QTest::newRow("the user's share")
            << QSize(1200, 700) << std::optional(0.5) << false << 600 << 594;
        QTest::newRow("the user's share, leaving no usable view")
            << QSize(1200, 700) << std::optional(0.9) << false << 834 << 360;
        QTest::newRow("the user's share, narrower than folded")
            << QSize(1200, 700) << std::optional(0.1) << false << 270 << 924;
        QTest::newRow("the user's share in a narrow window")
            << QSize(600, 500) << std::optional(0.5) << false << 270 << 324;
    }

    void theWindowSharesItsRoom() {
        QFETCH(QSize, fenetre);
        QFETCH(std::optional<double>, part);
        QFETCH(bool, superposes);
        QFETCH(int, etapes);
        QFETCH(int, vue);
        const TBesoinsFenetre besoins{.etapesPliees = 270,
                                      .etapesCote = 400,
                                      .hauteurEtapesPliees = 340,
                                      .hauteurEtapesDessus = 300,
                                      .vue = QSize(360, 344),
                                      .poignee = 6};
        const TPartage p = partage(fenetre, besoins, part);
        QCOMPARE(p.superposes, superposes);
        QCOMPARE(p.etapes, etapes);
        QCOMPARE(p.vue, vue);
    }

    // The window as it first opens on each screen at each scale. A scale divides the screen's
    // pixels into fewer logical ones and leaves the fonts' logical sizes as they are: the
    // window is laid out in a screen of the logical size. Wherever the screen has the room,
    // the map gets a usable area (the least the view asks for) and the view most of the width;
    // nothing covers anything, and every step shows whole.
    void theViewGetsTheRoomAtEveryScale_data() {
        QTest::addColumn<QSize>("ecran");
        QTest::addColumn<double>("echelle");
        QTest::addColumn<double>("partMin");
        QTest::addColumn<bool>("carteUtilisable");
        for (const QSize ecran :
             {QSize(1024, 768), QSize(1366, 768), QSize(1600, 1000), QSize(1920, 1080)}) {
            for (const double echelle : {1.0, 1.5, 2.0}) {
                const QSize logique = (QSizeF(ecran) / echelle).toSize();
                // Below about 680 × 500 logical pixels, the steps and a usable map do not fit
                // side by side: the steps keep their controls whole, the map gets what is left.
                // From 1000 wide, the view has most of the width.
                const bool place = logique.width() >= 680 && logique.height() >= 500;
                const double part = place && logique.width() >= 1000 ? 0.6 : 0;
                QTest::addRow("%dx%d at %g", ecran.width(), ecran.height(), echelle)
                    << logique << echelle << part << place;
            }
        }
    }

    void theViewGetsTheRoomAtEveryScale() {
        QFETCH(QSize, ecran);
        QFETCH(double, partMin);
        QFETCH(bool, carteUtilisable);
        const QRect interieur =
            rectangleOuverture(QRect(QPoint(), ecran)).marginsRemoved(cadreProbable);
        form1_->setMinimumSize(0, 0);
        form1_->resize(interieur.size());
        lit("trois-points.gpx");
        QCOMPARE(form1_->size(), interieur.size());
        const std::vector<std::pair<QString, QRect>> places = placesDansFenetre(*form1_);
        verifieSansRecouvrement(places, form1_->rect());
        const QRect vue = places.back().second;
        const QSize carte = form1_->vueTrace->zoneCarte().size();
        const QString mesure = QStringLiteral("view %1 of %2, map %3x%4")
                                   .arg(vue.width())
                                   .arg(form1_->width())
                                   .arg(carte.width())
                                   .arg(carte.height());
        QVERIFY2(vue.width() >= partMin * form1_->width(), qPrintable(mesure));
        if (carteUtilisable) {
            QVERIFY2(carte.width() >= TVueTrace::carteUtilisable.width() &&
                         carte.height() >= TVueTrace::carteUtilisable.height(),
                     qPrintable(mesure));
        }
    }

    // The steps are measured the same before the window shows as after: laid out at start,
    // the action list has room for its longest entry, and a later change of width rearranges
    // nothing.
    void theStepsMeasureTheSameBeforeAndAfterShowing() {
        detruit();
        cree(reglages_);
        const TMesuresEtapes avant = form1_->mesuresEtapes();
        form1_->show();
        QVERIFY(QTest::qWaitForWindowExposed(form1_.get()));
        const TMesuresEtapes apres = form1_->mesuresEtapes();
        const std::vector<std::pair<const char*, std::pair<QSize, QSize>>> tailles = {
            {"field", {avant.champ, apres.champ}},        {"open", {avant.ouvrir, apres.ouvrir}},
            {"read", {avant.lire, apres.lire}},           {"action", {avant.action, apres.action}},
            {"count", {avant.compte, apres.compte}},      {"points", {avant.points, apres.points}},
            {"execute", {avant.executer, apres.executer}}};
        for (const auto& [nom, paire] : tailles) {
            QVERIFY2(paire.first == paire.second, nom);
        }
    }

    // A window kept as a share of a screen of another size or scale comes back as that share,
    // grown where that leaves the map too small to use; a size the user chose on this screen
    // comes back as it was, however small.
    void aShareOfAnotherScreenKeepsTheMapUsable_data() {
        QTest::addColumn<bool>("ailleurs"); // kept on a screen other than this one
        QTest::newRow("kept on a screen twice as large") << true;
        QTest::newRow("kept on this screen") << false;
    }

    void aShareOfAnotherScreenKeepsTheMapUsable() {
        QFETCH(bool, ailleurs);
        const QRect ecran = QGuiApplication::primaryScreen()->availableGeometry();
        const QRectF part(0.1, 0.1, 0.6, 0.5);
        const QRect ici = depuisPartEcran(part, ecran);
        const QRect grand(ecran.topLeft(), ecran.size() * 2);
        detruit();
        ecritPlaceFenetre(
            reglages_, {.interieur = ailleurs ? depuisPartEcran(part, grand) : ici, .part = part});
        demarre();
        QVERIFY(ecran.contains(form1_->frameGeometry()));
        const QSize vue = form1_->vueTrace->size();
        const QSize utilisable = form1_->vueTrace->tailleUtilisable();
        if (ailleurs) {
            QVERIFY(form1_->width() > ici.width());
            QVERIFY2(vue.width() >= utilisable.width() && vue.height() >= utilisable.height(),
                     qPrintable(QStringLiteral("view %1x%2").arg(vue.width()).arg(vue.height())));
        } else {
            QCOMPARE(form1_->geometry(), ici);
            QVERIFY(vue.width() < utilisable.width());
        }
    }

    // The count's place holds any count: reading a file, or forgetting it, moves nothing.
    void aReadMovesNothing() {
        const QRect vue = form1_->vueTrace->geometry();
        const QRect champ = form1_->Edit1->geometry();
        lit("trois-points.gpx");
        QCOMPARE(form1_->vueTrace->geometry(), vue);
        QCOMPARE(form1_->Edit1->geometry(), champ);
        QVERIFY(form1_->nbPoints->width() >= form1_->nbPoints->fontMetrics().horizontalAdvance(
                                                 QStringLiteral("2147483647 points")));
        form1_->Edit1->setText(QStringLiteral("autre.gpx"));
        QCOMPARE(form1_->vueTrace->geometry(), vue);
    }

    // The user moves the handle: the steps keep that share of the width as the window
    // changes size, and the next start takes it again.
    void theHandleIsRemembered() {
        form1_->setMinimumSize(0, 0);
        form1_->resize(760, 560);
        QSplitter* separation = form1_->separation();
        const int avant = form1_->etapes()->width();
        QWidget* poignee = separation->handle(1);
        const QPoint milieu = poignee->rect().center();
        QTest::mousePress(poignee, Qt::LeftButton, {}, milieu);
        QTest::mouseMove(poignee, milieu + QPoint(80, 0));
        QTest::mouseRelease(poignee, Qt::LeftButton, {}, milieu + QPoint(80, 0));
        const int apres = form1_->etapes()->width();
        QVERIFY2(apres > avant + 60, qPrintable(QStringLiteral("%1 %2").arg(avant).arg(apres)));
        const double part = static_cast<double>(apres) / separation->width();

        form1_->resize(700, 560);
        QVERIFY(std::abs(form1_->etapes()->width() - part * separation->width()) <= 1);
        form1_->resize(760, 560);
        QVERIFY(std::abs(form1_->etapes()->width() - apres) <= 1);
        QVERIFY(form1_->close());
        const std::optional<TPlaceFenetre> place = lisPlaceFenetre(reglages_);
        QVERIFY(place && place->partEtapes);
        QVERIFY(std::abs(*place->partEtapes - part) < 1e-3);

        detruit();
        demarre();
        QCOMPARE(form1_->size(), QSize(760, 560));
        QVERIFY2(std::abs(form1_->etapes()->width() - apres) <= 1,
                 qPrintable(QString::number(form1_->etapes()->width())));
    }

    // The loading window shows over the middle of the main window, wherever that is.
    void theLoadingWindowShowsOverTheMainWindow() {
        form1_->setMinimumSize(0, 0);
        form1_->setGeometry(40, 60, 700, 500);
        lit("trois-points.gpx");
        const QRect dessous = form1_->frameGeometry();
        const QRect chargement(form2_->pos(), form2_->size().grownBy(cadreProbable));
        QVERIFY2((chargement.center() - dessous.center()).manhattanLength() <= 2,
                 qPrintable(texteRect(chargement) + QStringLiteral(" over ") + texteRect(dessous)));
    }

    // A path too long for the field shows its end: the name whole, the start elided.
    void theFieldShowsTheWholeName_data() {
        QTest::addColumn<QString>("chemin");
        QTest::addColumn<QString>("place");   // what the field has room for, as a text
        QTest::addColumn<QString>("attendu"); // "=" for the whole path
        const QString chemin = QStringLiteral("/home/marie/traces/2024/Tour_du_lac.gpx");
        QTest::newRow("the whole path fits") << chemin << chemin + "W"
                                             << "=";
        QTest::newRow("room for the name and a folder")
            << chemin << QStringLiteral("\u2026/2024/Tour_du_lac.gpx")
            << QStringLiteral("\u2026/2024/Tour_du_lac.gpx");
        QTest::newRow("room for the name alone")
            << chemin << QStringLiteral("\u2026/Tour_du_lac.gpx")
            << QStringLiteral("\u2026/Tour_du_lac.gpx");
        QTest::newRow("a Windows path") << QStringLiteral(R"(C:\Users\marie\Tour_du_lac.gpx)")
                                        << QStringLiteral("\u2026\\Tour_du_lac.gpx")
                                        << QStringLiteral("\u2026\\Tour_du_lac.gpx");
        QTest::newRow("no room for the name: its middle goes")
            << chemin << QStringLiteral("Tour_du_l.gpx") << QStringLiteral("mid");
    }

    void theFieldShowsTheWholeName() {
        QFETCH(QString, chemin);
        QFETCH(QString, place);
        QFETCH(QString, attendu);
        const QFontMetrics mesures = form1_->Edit1->fontMetrics();
        const int largeur = mesures.horizontalAdvance(place);
        const QString montre = texteChampFichier(chemin, mesures, largeur);
        QVERIFY2(mesures.horizontalAdvance(montre) <= largeur, qPrintable(montre));
        if (attendu == QLatin1String("=")) {
            QCOMPARE(montre, chemin);
        } else if (attendu == QLatin1String("mid")) {
            QVERIFY2(montre.startsWith(QStringLiteral("Tour")) && montre.endsWith(".gpx") &&
                         montre.contains(QChar(0x2026)),
                     qPrintable(montre));
        } else {
            QCOMPARE(montre, attendu);
        }
    }

    // Without the focus the field draws the elided path where the line edit draws its text;
    // with it, the path as typed.
    void theFieldDrawsTheElidedPath() {
        form1_->resize(760, 560);
        const QString chemin =
            QStringLiteral("/home/marie/traces/2024/printemps/longues/Tour_du_lac.gpx");
        QLineEdit* champ = form1_->Edit1;
        champ->setText(chemin);
        form1_->Button1->setFocus();
        TTemoinChamp temoin;
        temoin.setFont(champ->font());
        temoin.resize(champ->size());
        temoin.setText(texteChampFichier(chemin, champ->fontMetrics(), temoin.largeurTexte()));
        temoin.setCursorPosition(0);
        QVERIFY(temoin.text().startsWith(QChar(0x2026)) &&
                temoin.text().endsWith("/Tour_du_lac.gpx"));
        const auto image = [](QWidget* widget) {
            return widget->grab().toImage().convertToFormat(QImage::Format_RGB32);
        };
        QCOMPARE(image(champ), image(&temoin));
        temoin.setText(chemin);
        QVERIFY(image(champ) != image(&temoin));
    }
};

int main(int argc, char** argv) {
    return lanceTests<TestDisposition>(argc, argv);
}

#include "test_disposition.moc"
