#include "langue/traduction.h"
#include "tests/support/fichiers.h"
#include "tests/windows/banc_fenetres.h"
#include "windows/disposition_etapes.h"
#include "windows/unit1.h"

#include <QTest>

#include <memory>

// The window speaks the language chosen before it is made: its steps, its list of actions and
// the core's messages in its boxes, the titles laid out for that language's words.
class TestLangues : public TBancFenetres {
    Q_OBJECT

public:
    explicit TestLangues(TEnregistreurBoites& boites) : TBancFenetres(boites) {}

private:
    std::unique_ptr<TDossierTemporaire> dossier_;

private slots:
    void init() {
        boites_.boites.clear();
        dossier_ = std::make_unique<TDossierTemporaire>();
    }

    void cleanup() {
        detruit();
        installeLangue("");
    }

    void eachLanguageHasItsTexts_data() {
        QTest::addColumn<QString>("langue");
        QTest::addColumn<QString>("etape");
        QTest::addColumn<QString>("action");
        QTest::addColumn<QString>("lire");
        QTest::addColumn<QString>("rienLu");
        QTest::addColumn<QString>("points");
        QTest::newRow("French") << ""
                                << "1/ Choisir le fichier trace "
                                << "changer l'origine"
                                << "Lire"
                                << "Vous devez d'abord lire un fichier trace !!"
                                << "3 points";
        QTest::newRow("English") << "en"
                                 << "1/ Choose the track file"
                                 << "Change the starting point"
                                 << "Read"
                                 << "Open a track file first."
                                 << "3 points";
        QTest::newRow("German") << "de"
                                << "1/ Trackdatei wählen"
                                << "Startpunkt ändern"
                                << "Einlesen"
                                << "Bitte zuerst eine Trackdatei öffnen."
                                << "3 Punkte";
    }

    void eachLanguageHasItsTexts() {
        QFETCH(QString, langue);
        QFETCH(QString, etape);
        QFETCH(QString, action);
        QFETCH(QString, lire);
        QFETCH(QString, rienLu);
        QFETCH(QString, points);
        QCOMPARE(installeLangue(langue.toStdString()), !langue.isEmpty());
        cree(chemin(dossier_->chemin() / "vireloup.ini"));
        QCOMPARE(form1_->Label5->text(), etape);
        QCOMPARE(form1_->cbOpe->itemText(0), action);
        QCOMPARE(form1_->Button3->text(), lire);
        QTest::mouseClick(form1_->Button2, Qt::LeftButton);
        QCOMPARE(boites_.boites.size(), 1U);
        QCOMPARE(boites_.boites[0].texte, rienLu);

        form1_->Edit1->setText(chemin(std::filesystem::path(DONNEES_TEST) / "trois-points.gpx"));
        QTest::mouseClick(form1_->Button3, Qt::LeftButton);
        QCOMPARE(form1_->nbPoints->text(), points);

        // Each step's title, however long its words in this language, fits its place beside
        // the controls and above them, and the count of points fits its label.
        const TMesuresEtapes m = form1_->mesuresEtapes();
        for (const int largeur : {largeurEtapesCote(m), largeurEtapesPliees(m)}) {
            const TPlacesEtapes p = placeEtapes(largeur, m);
            for (std::size_t i = 0; i < m.textes.size(); ++i) {
                const QRect besoin =
                    m.titres.boundingRect(p.titres[i], Qt::TextWordWrap, m.textes[i]);
                QVERIFY2(p.titres[i].contains(besoin), qPrintable(m.textes[i]));
            }
        }
        QVERIFY(form1_->nbPoints->width() >=
                form1_->nbPoints->fontMetrics().horizontalAdvance(form1_->nbPoints->text()));
    }
};

int main(int argc, char** argv) {
    return lanceTests<TestLangues>(argc, argv);
}

#include "test_langues.moc"
