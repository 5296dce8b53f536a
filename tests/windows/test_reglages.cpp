#include "plateforme/dossiers_utilisateur.h"
#include "tests/support/fichiers.h"
#include "tests/support/limite_taille.h"
#include "tests/windows/banc_fenetres.h"
#include "track/lecture.h"
#include "windows/application.h"
#include "windows/attente_chargement.h"
#include "windows/depot.h"
#include "windows/reglages.h"
#include "windows/unit1.h"

#include <QDir>
#include <QGuiApplication>
#include <QMimeData>
#include <QProcess>
#include <QRegularExpression>
#include <QScreen>
#include <QSettings>
#include <QTest>
#include <QUrl>

#include <array>
#include <memory>
#include <utility>
#include <vector>

#include <sys/stat.h>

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
        QTest::newRow("copy the Windows installer put in place") << "uninstaller" << true;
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
        if (aCote == "uninstaller") {
            ecritFichier(racine / "opt" / "desinstaller.exe", "MZ");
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

    // The user's folders on Linux follow the XDG base directory rules: a variable set to an
    // absolute path wins, anything else falls back to the home folder.
    void theUsersFoldersFollowXdg_data() {
        QTest::addColumn<QString>("maison"); // a null string: the variable is not set
        QTest::addColumn<QString>("configuration");
        QTest::addColumn<QString>("cache");
        QTest::addColumn<QString>("reglages");
        QTest::addColumn<QString>("caches");
        QTest::newRow("home folder only")
            << "/home/u" << QString() << QString() << "/home/u/.config/vireloup"
            << "/home/u/.cache/vireloup";
        QTest::newRow("XDG folders") << "/home/u"
                                     << "/xdg/conf"
                                     << "/xdg/cache"
                                     << "/xdg/conf/vireloup"
                                     << "/xdg/cache/vireloup";
        QTest::newRow("relative or empty XDG folders are ignored") << "/home/u"
                                                                   << "conf"
                                                                   << ""
                                                                   << "/home/u/.config/vireloup"
                                                                   << "/home/u/.cache/vireloup";
        QTest::newRow("no home folder") << QString() << QString() << QString() << ""
                                        << "";
    }

    void theUsersFoldersFollowXdg() {
        QFETCH(QString, maison);
        QFETCH(QString, configuration);
        QFETCH(QString, cache);
        QFETCH(QString, reglages);
        QFETCH(QString, caches);
        const std::array variables{std::pair{"HOME", maison},
                                   std::pair{"XDG_CONFIG_HOME", configuration},
                                   std::pair{"XDG_CACHE_HOME", cache}};
        std::vector<std::pair<const char*, QByteArray>> avant;
        for (const auto& [variable, valeur] : variables) {
            avant.emplace_back(variable, qgetenv(variable));
            if (valeur.isNull()) {
                qunsetenv(variable);
            } else {
                qputenv(variable, valeur.toUtf8());
            }
        }
        const TDossiersUtilisateur dossiers = dossiersUtilisateur("Vireloup");
        for (const auto& [variable, valeur] : avant) {
            if (valeur.isNull()) {
                qunsetenv(variable);
            } else {
                qputenv(variable, valeur);
            }
        }
        QCOMPARE(QString::fromStdString(dossiers.reglages), reglages);
        QCOMPARE(QString::fromStdString(dossiers.caches), caches);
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
            // Written back: its own line alone changes.
            QCOMPARE(QString::fromStdString(litFichier(reglages_.toStdString())),
                     QString(contenu).replace(QRegularExpression("dernier.*\n"),
                                              "dernier=" + champ + "\n"));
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
        // The file chosen is read at once, and there is none.
        QCOMPARE(boites_.boites.size(), 1U);
        QVERIFY(boites_.boites[0].texte.startsWith("Impossible d'ouvrir le fichierabc"));
        boites_.boites.clear();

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
        QCOMPARE(stocke(reglages_), QStringLiteral("/traces/tour.gpx")); // not cut short
        QVERIFY(form1_->acceptDrops());
        QVERIFY(form1_->pnChgOrg->isVisibleTo(form1_.get()));
        depose(form1_.get(), {"/traces/autre.gpx"});
        QCOMPARE(form1_->Edit1->text(), QStringLiteral("/traces/autre.gpx"));
    }

    // A write changes its entry's line alone and keeps every other line as it was.
    void anEntryIsWrittenOnItsOwnLine_data() {
        QTest::addColumn<QByteArray>("avant");
        QTest::addColumn<QByteArray>("apres");
        QTest::newRow("no file") << QByteArray() << QByteArray("[FICHIER]\ndernier=/v.gpx\n");
        QTest::newRow("another section, no last line end")
            << QByteArray("[A]\nx=1") << QByteArray("[A]\nx=1\n\n[FICHIER]\ndernier=/v.gpx\n");
        QTest::newRow("the section without the entry")
            << QByteArray("[FICHIER]\nautre=1\n\n[B]\n")
            << QByteArray("[FICHIER]\nautre=1\ndernier=/v.gpx\n\n[B]\n");
        QTest::newRow("an empty section")
            << QByteArray("[FICHIER]\n[B]\n") << QByteArray("[FICHIER]\ndernier=/v.gpx\n[B]\n");
        QTest::newRow("line ends CR LF") << QByteArray("[FICHIER]\r\ndernier=/a.gpx\r\n")
                                         << QByteArray("[FICHIER]\r\ndernier=/v.gpx\r\n");
        QTest::newRow("a comment and a longer key are not the entry")
            << QByteArray("[FICHIER]\n;dernier=/c.gpx\ndernier2=/d.gpx\n")
            << QByteArray("[FICHIER]\n;dernier=/c.gpx\ndernier2=/d.gpx\ndernier=/v.gpx\n");
        QTest::newRow("the first of two entries")
            << QByteArray("[FICHIER]\ndernier=/a.gpx\ndernier=/b.gpx\n")
            << QByteArray("[FICHIER]\ndernier=/v.gpx\ndernier=/b.gpx\n");
        QTest::newRow("a section written twice")
            << QByteArray("[FICHIER]\nx=1\n[B]\n[FICHIER]\n  dernier = /a.gpx \n")
            << QByteArray("[FICHIER]\nx=1\n[B]\n[FICHIER]\ndernier=/v.gpx\n");
        QTest::newRow("lines that are no ini")
            << QByteArray("no ini\n[FICHIER\n\x01\xff\n[FICHIER]\n=x\ndernier=/a.gpx\n")
            << QByteArray("no ini\n[FICHIER\n\x01\xff\n[FICHIER]\n=x\ndernier=/v.gpx\n");
    }

    void anEntryIsWrittenOnItsOwnLine() {
        QFETCH(QByteArray, avant);
        QFETCH(QByteArray, apres);
        if (!avant.isNull()) {
            ecritFichier(reglages_.toStdString(), avant.toStdString());
        }
        ecritDernierFichier(reglages_, QStringLiteral("/v.gpx"));
        QCOMPARE(QByteArray::fromStdString(litFichier(reglages_.toStdString())), apres);
        QCOMPARE(lisDernierFichier(reglages_, {}), QStringLiteral("/v.gpx"));
    }

    // Any name comes back as it was written, from a file written here or by Qt's settings
    // class (the form of the files that earlier versions wrote), and the latter reads ours.
    void namesComeBackAsWritten_data() {
        QTest::addColumn<QString>("nom");
        QTest::newRow("accents") << QStringLiteral("/traces/première.gpx");
        QTest::newRow("comma, semicolon, equals") << QStringLiteral("/t/a,b;c=d.gpx");
        QTest::newRow("backslashes") << QStringLiteral(R"(C:\Traces\tour.gpx)");
        QTest::newRow("blanks at the ends") << QStringLiteral(" tour.gpx ");
        QTest::newRow("at sign") << QStringLiteral("@tour.gpx");
        QTest::newRow("quotes") << QStringLiteral("/t/\"a\".gpx");
        QTest::newRow("controls and digits after them") << QStringLiteral("a\tb\x01"
                                                                          "9c\nd");
        QTest::newRow("beyond 16 bits") << QStringLiteral("/t/\U0001F6B2.gpx");
    }

    void namesComeBackAsWritten() {
        QFETCH(QString, nom);
        ecritDernierFichier(reglages_, nom);
        QCOMPARE(lisDernierFichier(reglages_, {}), nom);
        QCOMPARE(stocke(reglages_), nom);
        QFile::remove(reglages_);
        QSettings(reglages_, QSettings::IniFormat).setValue(QStringLiteral("FICHIER/dernier"), nom);
        QCOMPARE(lisDernierFichier(reglages_, {}), nom);
    }

    // A tile URL written by hand with ";" and "," in it, bare or in quotes, survives reading
    // and the writes of other entries.
    void aSourceWithSemicolonsAndCommas_data() {
        QTest::addColumn<QByteArray>("ligne");
        QTest::newRow("bare") << QByteArray("source=https://t.example/{z}/{x}/{y}.png?s=a,b;v=2");
        QTest::newRow("quoted") << QByteArray(
            "source = \"https://t.example/{z}/{x}/{y}.png?s=a,b;v=2\"");
    }

    void aSourceWithSemicolonsAndCommas() {
        QFETCH(QByteArray, ligne);
        const QString source = QStringLiteral("https://t.example/{z}/{x}/{y}.png?s=a,b;v=2");
        ecritFichier(reglages_.toStdString(), ("[CARTE]\n" + ligne + "\n").toStdString());
        QCOMPARE(lisSourceCarte(reglages_), source);
        ecritCarteActive(reglages_, false);
        ecritDernierFichier(reglages_, QStringLiteral("/t.gpx"));
        QCOMPARE(lisSourceCarte(reglages_), source);
        QVERIFY(!lisCarteActive(reglages_));
        QVERIFY(QByteArray::fromStdString(litFichier(reglages_.toStdString())).contains(ligne));
    }

    // The naming box is unticked at first start and remembered as it is left; the start reads
    // it without writing anything, and a change that cannot be written says so and stays.
    void theNamingBoxIsRemembered() {
        demarre();
        QVERIFY(!form1_->cbNommer->isChecked());
        QVERIFY(!QFile::exists(reglages_));
        QTest::mouseClick(form1_->cbNommer, Qt::LeftButton, {}, QPoint(4, 8));
        QCOMPARE(litFichier(reglages_.toStdString()), "[OPTIONS]\nnommer=1\n");
        demarre();
        QVERIFY(form1_->cbNommer->isChecked());
        QCOMPARE(litFichier(reglages_.toStdString()), "[OPTIONS]\nnommer=1\n");
        QTest::mouseClick(form1_->cbNommer, Qt::LeftButton, {}, QPoint(4, 8));
        demarre();
        QVERIFY(!form1_->cbNommer->isChecked());
        QVERIFY(boites_.boites.empty());

        QFile::remove(reglages_);
        QDir().mkpath(reglages_); // a folder where the file should be
        demarre();
        QTest::mouseClick(form1_->cbNommer, Qt::LeftButton, {}, QPoint(4, 8));
        QVERIFY(form1_->cbNommer->isChecked());
        QCOMPARE(boites_.boites.size(), 1U);
        QCOMPARE(boites_.boites[0].texte, echecEcriture());
    }

    // Only a real failure to write says so: a file holding lines that are no ini is read and
    // written without a word.
    void linesThatAreNoIniGiveNoBox() {
        const std::string contenu = "<html>\n[FICHIER]\ndernier=/traces/tour.gpx\n}}}\n";
        ecritFichier(reglages_.toStdString(), contenu);
        demarre();
        QTest::keyClick(form1_->Edit1, 'x');
        QVERIFY(boites_.boites.empty());
        QCOMPARE(stocke(reglages_), QStringLiteral("/traces/tour.gpxx"));
        QCOMPARE(litFichier(reglages_.toStdString()),
                 "<html>\n[FICHIER]\ndernier=/traces/tour.gpxx\n}}}\n");
    }

    // A FIFO where the settings file should be is no settings file: the window starts with
    // the defaults, and writing into it is a failure that leaves it in place.
    void aFifoIsNoSettingsFile() {
        QVERIFY(::mkfifo(QFile::encodeName(reglages_).constData(), 0600) == 0);
        demarre();
        QVERIFY(form1_->Edit1->text().isEmpty());
        QVERIFY(boites_.boites.empty());
        QVERIFY(lisCarteActive(reglages_));
        QTest::keyClick(form1_->Edit1, 'a');
        QCOMPARE(boites_.boites.size(), 1U);
        QCOMPARE(boites_.boites[0].texte, echecEcriture());
        QVERIFY(std::filesystem::is_fifo(reglages_.toStdString()));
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
            QTest::qWait(20);
            QCOMPARE(boites_.boites.size(), 1U);
        } else {
            // The name taken is read once the drop is over: no file bears it.
            QTRY_COMPARE(boites_.boites.size(), 1U);
            QCOMPARE(boites_.boites[0].genre, QStringLiteral("erreur"));
            QVERIFY(boites_.boites[0].texte.startsWith("Impossible d'ouvrir le fichier" +
                                                       fichiers.first() + "\n\n"));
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

    // Where the window first opens on a screen's available area: three quarters of it, at
    // least the size it opened at before where the screen has room, in the area's middle.
    void theFirstOpeningFitsTheScreen_data() {
        QTest::addColumn<QRect>("ecran");
        QTest::addColumn<QRect>("fenetre");
        QTest::newRow("1600x1000") << QRect(0, 0, 1600, 1000) << QRect(200, 125, 1200, 750);
        QTest::newRow("1280x720 under a panel")
            << QRect(0, 30, 1280, 690) << QRect(90, 95, 1100, 560);
        QTest::newRow("1600x1000 at scale 2") << QRect(0, 0, 800, 500) << QRect(0, 0, 800, 500);
        QTest::newRow("a second screen on the right")
            << QRect(1920, 0, 1600, 1000) << QRect(2120, 125, 1200, 750);
        QTest::newRow("4K") << QRect(0, 0, 3840, 2160) << QRect(480, 270, 2880, 1620);
    }

    void theFirstOpeningFitsTheScreen() {
        QFETCH(QRect, ecran);
        QFETCH(QRect, fenetre);
        QCOMPARE(rectangleOuverture(ecran), fenetre);
    }

    // The window comes back where it was left, inside the screen it opens on, frame included.
    void theWindowsPlaceIsRemembered_data() {
        QTest::addColumn<QByteArray>("section");
        QTest::addColumn<QRect>("interieur"); // where the window comes back to, when known
        QTest::addColumn<QRect>("exterieur"); // where its frame is, when known
        QTest::addColumn<bool>("maximisee");
        const QRect ecran = QGuiApplication::primaryScreen()->availableGeometry();
        const QRect ouverture = rectangleOuverture(ecran);
        const QByteArray laissee = "[FENETRE]\ngauche=40\nhaut=60\nlargeur=700\nhauteur=400\n";
        QTest::newRow("none yet") << QByteArray() << QRect() << ouverture << false;
        QTest::newRow("as left") << laissee << QRect(40, 60, 700, 400) << QRect() << false;
        QTest::newRow("off the screen")
            << QByteArray("[FENETRE]\ngauche=5000\nhaut=-900\nlargeur=700\nhauteur=400\n")
            << QRect() << QRect() << false;
        QTest::newRow("larger than the screen")
            << QByteArray("[FENETRE]\ngauche=0\nhaut=0\nlargeur=9000\nhauteur=9000\n") << QRect()
            << ecran << false;
        QTest::newRow("maximised") << laissee + "maximisee=1\n"
                                   << QRect(40, 60, 700, 400) << QRect() << true;
        QTest::newRow("unreadable")
            << QByteArray("[FENETRE]\ngauche=x\nhaut=30\nlargeur=700\nhauteur=400\n") << QRect()
            << ouverture << false;
        // Shares of the screen win over the pixels, which an older version may have written;
        // these leave room for a usable map.
        const QRectF part(0.05, 0.1, 0.85, 0.6);
        QTest::newRow("in shares of the screen")
            << laissee + "partGauche=0.05\npartHaut=0.1\npartLargeur=0.85\npartHauteur=0.6\n"
            << depuisPartEcran(part, ecran) << QRect() << false;
        QTest::newRow("in shares of a screen of another name")
            << laissee + "ecran=absent\n"
                         "partGauche=0.05\npartHaut=0.1\npartLargeur=0.85\npartHauteur=0.6\n"
            << depuisPartEcran(part, ecran) << QRect() << false;
        QTest::newRow("shares without a size")
            << laissee + "partGauche=0.05\npartHaut=0.1\npartLargeur=0\npartHauteur=0.6\n"
            << QRect(40, 60, 700, 400) << QRect() << false;
    }

    void theWindowsPlaceIsRemembered() {
        QFETCH(QByteArray, section);
        QFETCH(QRect, interieur);
        QFETCH(QRect, exterieur);
        QFETCH(bool, maximisee);
        ecritFichier(reglages_.toStdString(),
                     "[FICHIER]\ndernier=/a.gpx\n" + section.toStdString());
        demarre();
        form1_->show();
        QVERIFY(QTest::qWaitForWindowExposed(form1_.get()));
        QCOMPARE(form1_->isMaximized(), maximisee);
        if (interieur.isValid()) {
            QCOMPARE(form1_->normalGeometry(), interieur);
        }
        if (!maximisee) {
            QVERIFY(QGuiApplication::primaryScreen()->availableGeometry().contains(
                form1_->frameGeometry()));
        }
        if (exterieur.isValid()) {
            QCOMPARE(form1_->frameGeometry(), exterieur);
        }

        // Closing writes the place the window comes back to, and leaves the other entries.
        const QRect deplacee(60, 50, 720, 420);
        if (!maximisee) {
            form1_->setGeometry(deplacee);
        }
        QVERIFY(form1_->close());
        const std::optional<TPlaceFenetre> place = lisPlaceFenetre(reglages_);
        QVERIFY(place.has_value());
        QCOMPARE(place->interieur, maximisee ? interieur : deplacee);
        QCOMPARE(place->maximisee, maximisee);
        const QScreen* const ecran = form1_->screen();
        QCOMPARE(place->ecran, ecran->name());
        QVERIFY(place->part.has_value());
        QCOMPARE(depuisPartEcran(*place->part, ecran->availableGeometry()), place->interieur);
        QCOMPARE(lisDernierFichier(reglages_, {}), QStringLiteral("/a.gpx"));
        QVERIFY(boites_.boites.empty());
    }

    // A place kept in shares of its screen is the same share of the screen at another scale,
    // or of another size, where its pixels would not be.
    void aPlaceKeptAtOneScaleComesBackAtAnother_data() {
        QTest::addColumn<QRect>("avant");   // the screen's available area when it was kept
        QTest::addColumn<QRect>("fenetre"); // the client area then
        QTest::addColumn<QRect>("apres");   // the screen's available area now
        QTest::addColumn<QRect>("attendue");
        QTest::newRow("kept at scale 2, back at scale 1")
            << QRect(0, 0, 800, 500) << QRect(1, 20, 798, 487) << QRect(0, 0, 1600, 1000)
            << QRect(2, 40, 1596, 974);
        QTest::newRow("kept at scale 1, back at scale 2")
            << QRect(0, 0, 1600, 1000) << QRect(200, 125, 1200, 750) << QRect(0, 0, 800, 500)
            << QRect(100, 63, 600, 375);
        QTest::newRow("a screen right of another, under a panel")
            << QRect(1920, 30, 1600, 970) << QRect(2120, 155, 1200, 700)
            << QRect(1280, 15, 1067, 647) << QRect(1413, 98, 800, 467);
    }

    void aPlaceKeptAtOneScaleComesBackAtAnother() {
        QFETCH(QRect, avant);
        QFETCH(QRect, fenetre);
        QFETCH(QRect, apres);
        QFETCH(QRect, attendue);
        ecritPlaceFenetre(reglages_, {.interieur = fenetre,
                                      .ecran = QStringLiteral("HDMI-1"),
                                      .part = partEcran(fenetre, avant)});
        const std::optional<TPlaceFenetre> lue = lisPlaceFenetre(reglages_);
        QVERIFY(lue && lue->part);
        QCOMPARE(lue->ecran, QStringLiteral("HDMI-1"));
        QCOMPARE(depuisPartEcran(*lue->part, apres), attendue);
        QCOMPARE(depuisPartEcran(*lue->part, avant), fenetre);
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
