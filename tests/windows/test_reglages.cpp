#include "tests/support/fichiers.h"
#include "tests/support/limite_taille.h"
#include "tests/windows/banc_fenetres.h"
#include "track/lecture.h"
#include "windows/application.h"
#include "windows/attente_chargement.h"
#include "windows/depot.h"
#include "windows/reglages.h"
#include "windows/unit1.h"

#include <QMimeData>
#include <QProcess>
#include <QSettings>
#include <QTest>
#include <QUrl>

#include <memory>

namespace {

// The stored name, or "(none)" when the settings file holds no entry.
QString stocke(const QString& reglages) {
    return QSettings(reglages, QSettings::IniFormat)
        .value(QStringLiteral("FICHIER/dernier"), QStringLiteral("(none)"))
        .toString();
}

} // namespace

class TestReglages : public TBancFenetres {
    Q_OBJECT

public:
    explicit TestReglages(TEnregistreurBoites& boites) : TBancFenetres(boites) {}

private:
    std::unique_ptr<TDossierTemporaire> dossier_;
    QString reglages_;

    void demarre() { cree(reglages_); }
    void depose(QWidget* cible, const QStringList& fichiers) {
        QMimeData donnees;
        QList<QUrl> urls;
        for (const QString& fichier : fichiers) {
            urls << QUrl::fromLocalFile(fichier);
        }
        donnees.setUrls(urls);
        const QPoint position(600, 20);
        QDragEnterEvent entree(position, Qt::CopyAction, &donnees, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(cible, &entree);
        if (!entree.isAccepted()) {
            return;
        }
        QDropEvent depot(QPointF(position), Qt::CopyAction, &donnees, Qt::LeftButton,
                         Qt::NoModifier);
        QCoreApplication::sendEvent(cible, &depot);
    }
    QString echecEcriture() const { return "Impossible d'écrire dans " + reglages_ + "."; }

private slots:
    void init() {
        boites_.boites.clear();
        dossier_ = std::make_unique<TDossierTemporaire>();
        reglages_ = chemin(dossier_->chemin() / "vireloup.ini");
    }

    void cleanup() { detruit(); }

    void theSettingsFileIsBesideTheProgram() {
        QCOMPARE(cheminReglages("/opt/vireloup.d/vireloup"),
                 QStringLiteral("/opt/vireloup.d/vireloup.ini"));
        QCOMPARE(cheminReglages("/opt/v/vireloup.bin"), QStringLiteral("/opt/v/vireloup.ini"));
        QCOMPARE(cheminReglages("/opt/v/vire.loup.bin"), QStringLiteral("/opt/v/vire.loup.ini"));
        QCOMPARE(cheminReglages(R"(C:\Prog.d\Vireloup)"),
                 QStringLiteral(R"(C:\Prog.d\Vireloup.ini)"));
        QCOMPARE(cheminReglages(R"(C:\Prog\Vireloup.exe)"),
                 QStringLiteral(R"(C:\Prog\Vireloup.ini)"));
    }

    // Beside the program when it can be, else in the user's configuration folder, created on
    // the first write.
    void whereTheSettingsLive_data() {
        QTest::addColumn<QString>("aCote");    // what stands beside the program
        QTest::addColumn<bool>("utilisateur"); // the settings go to the user's folder
        QTest::newRow("writable folder") << "folder" << false;
        QTest::newRow("existing settings file wins") << "settings" << false;
        QTest::newRow("folder that is really a file") << "file" << true;
        QTest::newRow("folder that cannot be created") << "missing" << true;
        QTest::newRow("installed copy in a folder root can write") << "installed" << true;
    }

    void whereTheSettingsLive() {
        QFETCH(QString, aCote);
        QFETCH(bool, utilisateur);
        const std::filesystem::path racine = dossier_->chemin();
        std::filesystem::path programme = racine / "opt" / "vireloup";
        if (aCote == "file") {
            ecritFichier(racine / "opt", "not a folder");
        } else if (aCote == "missing") {
            ecritFichier(racine / "fichier", "x");
            programme = racine / "fichier" / "opt" / "vireloup";
        } else {
            std::filesystem::create_directories(racine / "opt");
        }
        if (aCote == "installed") {
            std::filesystem::create_directories(racine / "share" / "applications");
            ecritFichier(racine / "share" / "applications" / "vireloup.desktop", "[Desktop Entry]");
        }
        if (aCote == "settings") {
            ecritFichier(racine / "opt" / "vireloup.ini", "[FICHIER]\ndernier=/t.gpx\n");
            // As in a system folder: the file is there, whether or not the folder can be
            // written.
            std::filesystem::permissions(racine / "opt", std::filesystem::perms::owner_read |
                                                             std::filesystem::perms::owner_exec);
        }
        const QString dossierUtilisateur = chemin(racine / "config" / "vireloup");
        const QString emplacement = emplacementReglages(chemin(programme), dossierUtilisateur);
        QCOMPARE(emplacement,
                 utilisateur ? dossierUtilisateur + "/vireloup.ini" : chemin(programme) + ".ini");
        if (utilisateur) {
            ecritDernierFichier(emplacement, QStringLiteral("/traces/tour.gpx"));
            QCOMPARE(stocke(emplacement), QStringLiteral("/traces/tour.gpx"));
        }
        if (aCote == "settings") {
            std::filesystem::permissions(racine / "opt", std::filesystem::perms::owner_all);
        }
    }

    void atStart_data() {
        QTest::addColumn<QString>("contenu"); // the settings file; none when null
        QTest::addColumn<QString>("champ");
        QTest::addColumn<QString>("apres"); // what the file holds afterwards
        QTest::newRow("no settings file") << QString() << QString() << "(none)";
        QTest::newRow("empty value") << "[FICHIER]\ndernier=\n" << QString() << QString();
        QTest::newRow("a stored name")
            << "[AUTRE]\ncle=1\n\n[FICHIER]\ndernier = /traces/tour.gpx\n"
            << "/traces/tour.gpx"
            << "/traces/tour.gpx";
        const QString long3000 = QString(3000, QLatin1Char('x'));
        QTest::newRow("3000 characters") << "[FICHIER]\ndernier=" + long3000 + "\n"
                                         << long3000.left(2047) << long3000.left(2047);
    }

    void atStart() {
        QFETCH(QString, contenu);
        QFETCH(QString, champ);
        QFETCH(QString, apres);
        if (!contenu.isNull()) {
            ecritFichier(reglages_.toStdString(), contenu.toStdString());
        }
        demarre();
        QCOMPARE(form1_->Edit1->text(), champ);
        QCOMPARE(stocke(reglages_), apres);
        QVERIFY(boites_.boites.empty());
        if (contenu.isNull()) {
            QVERIFY(!QFile::exists(reglages_));
        } else if (champ.isEmpty()) {
            QCOMPARE(QString::fromStdString(litFichier(reglages_.toStdString())), contenu);
        } else {
            // Written back in the file's own form, the other entries kept.
            QVERIFY(QString::fromStdString(litFichier(reglages_.toStdString())) != contenu);
            QCOMPARE(QSettings(reglages_, QSettings::IniFormat).value("AUTRE/cle", "1").toString(),
                     QStringLiteral("1"));
        }
        QVERIFY(form1_->acceptDrops());
        QVERIFY(form1_->pnChgOrg->isVisibleTo(form1_.get()));
    }

    void everyChangeOfTheFieldIsWritten() {
        demarre();
        QStringList stockes;
        for (const char touche : {'a', 'b', 'c'}) {
            QTest::keyClick(form1_->Edit1, touche);
            stockes << stocke(reglages_);
        }
        QCOMPARE(stockes, (QStringList{"a", "ab", "abc"}));

        QFile::remove(reglages_);
        form1_->Edit1->setText(QStringLiteral("abc"));
        dialogue_.reponse = QStringLiteral("abc");
        QTest::mouseClick(form1_->Button1, Qt::LeftButton);
        QVERIFY(!QFile::exists(reglages_));

        form1_->Edit1->clear();
        QCOMPARE(stocke(reglages_), QString());
        form1_.reset();
        demarre();
        QVERIFY(form1_->Edit1->text().isEmpty());
        QVERIFY(boites_.boites.empty());
    }

    void aSettingsFileThatCannotBeWritten() {
        QDir().mkpath(reglages_); // a folder where the file should be
        demarre();
        QTest::keyClicks(form1_->Edit1, "ab");
        QCOMPARE(form1_->Edit1->text(), QStringLiteral("ab"));
        QCOMPARE(boites_.boites.size(), 2U);
        for (const auto& boite : boites_.boites) {
            QCOMPARE(boite.genre, QStringLiteral("echec"));
            QCOMPARE(boite.titre, titreApplication(QCoreApplication::applicationFilePath()));
            QCOMPARE(boite.texte, echecEcriture());
        }
    }

    void aFailedWriteAtStartDoesNotStopDrops() {
        ecritFichier(reglages_.toStdString(), "[FICHIER]\ndernier=/traces/tour.gpx\n");
        {
            const TLimiteTailleFichier disquePlein(1);
            demarre();
        }
        QCOMPARE(form1_->Edit1->text(), QStringLiteral("/traces/tour.gpx"));
        QCOMPARE(boites_.boites.size(), 1U);
        QCOMPARE(boites_.boites[0].texte, echecEcriture());
        QVERIFY(form1_->acceptDrops());
        QVERIFY(form1_->pnChgOrg->isVisibleTo(form1_.get()));
        depose(form1_.get(), {"/traces/autre.gpx"});
        QCOMPARE(form1_->Edit1->text(), QStringLiteral("/traces/autre.gpx"));
    }

    void droppedFiles_data() {
        QTest::addColumn<QStringList>("fichiers");
        QTest::addColumn<bool>("accepte");
        const QString longNom = "/traces/" + QString(400, QLatin1Char('n')) + ".gpx";
        QTest::newRow(".gpx") << QStringList{"/traces/tour.gpx"} << true;
        QTest::newRow(".GPX") << QStringList{"/traces/TOUR.GPX"} << true;
        QTest::newRow(".Gpx") << QStringList{"/traces/tour.Gpx"} << false;
        QTest::newRow("x.gpx.bak") << QStringList{"/traces/x.gpx.bak"} << false;
        QTest::newRow("no extension") << QStringList{"/traces.gpx/tour"} << false;
        QTest::newRow("first of several taken")
            << QStringList{"/traces/a.gpx", "/traces/b.txt"} << true;
        QTest::newRow("first of several refused")
            << QStringList{"/traces/b.txt", "/traces/a.gpx"} << false;
        QTest::newRow("a long name arrives whole") << QStringList{longNom} << true;
    }

    void droppedFiles() {
        QFETCH(QStringList, fichiers);
        QFETCH(bool, accepte);
        demarre();
        form1_->Edit1->setText(QStringLiteral("/avant.gpx"));
        depose(form1_.get(), fichiers);
        QCOMPARE(form1_->Edit1->text(), accepte ? fichiers.first() : QStringLiteral("/avant.gpx"));
        QCOMPARE(stocke(reglages_), form1_->Edit1->text());
        QCOMPARE(boites_.boites.size(), accepte ? 0U : 1U);
        if (!accepte) {
            QCOMPARE(boites_.boites[0].genre, QStringLiteral("erreur"));
            QCOMPARE(
                boites_.boites[0].texte,
                QStringLiteral("Seuls les fichiers avec une extension gpx sont pris en compte"));
        }
        QVERIFY(!listePoints.has_value());
    }

    void droppingTheNameAlreadyShown() {
        demarre();
        form1_->Edit1->setText(QStringLiteral("/traces/tour.gpx"));
        QFile::remove(reglages_);
        depose(form1_.get(), {"/traces/tour.gpx"});
        QVERIFY(!QFile::exists(reglages_));
        QVERIFY(boites_.boites.empty());
    }

    void theLoadingWindowTakesNoDrop() {
        demarre();
        QVERIFY(!form2_->acceptDrops());
        depose(form2_.get(), {"/traces/tour.gpx"});
        QVERIFY(form1_->Edit1->text().isEmpty());
    }

    void aRestartFindsTheLastName() {
        const auto lance = [&](const QStringList& arguments) {
            QProcess programme;
            QProcessEnvironment environnement = QProcessEnvironment::systemEnvironment();
            environnement.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
            programme.setProcessEnvironment(environnement);
            programme.start(QStringLiteral(REDEMARRAGE), QStringList{reglages_} + arguments);
            if (!programme.waitForFinished(30000) || programme.exitCode() != 0) {
                return QStringLiteral("(failed)");
            }
            return QString::fromUtf8(programme.readAllStandardOutput()).trimmed();
        };
        QCOMPARE(lance({QStringLiteral("/traces/première.gpx")}), QString());
        QCOMPARE(lance({QStringLiteral("/traces/seconde.gpx")}),
                 QStringLiteral("/traces/première.gpx"));
        QCOMPARE(lance({}), QStringLiteral("/traces/seconde.gpx"));
    }
};

int main(int argc, char** argv) {
    return lanceTests<TestReglages>(argc, argv);
}

#include "test_reglages.moc"
