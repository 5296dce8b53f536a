#include "windows/reglages.h"

#include "langue_qt/texte_traduit.h"

#include "carte/source_tuiles.h"
#include "plateforme/fichier_lu.h"
#include "rewrite/nom_sortie.h"
#include "windows/noms_systeme.h"
#include "windows/texte_ini.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cmath>
#include <optional>

namespace {

struct TEntree {
    QByteArrayView section;
    QByteArrayView cle;
};
constexpr TEntree dernierFichier{"FICHIER", "dernier"};
constexpr TEntree carteActive{"CARTE", "active"};
constexpr TEntree sourceCarte{"CARTE", "source"};
constexpr TEntree nommeTrace{"OPTIONS", "nommer"};
constexpr TEntree supprimeIndications{"OPTIONS", "supprimerIndications"};
constexpr TEntree gaucheFenetre{"FENETRE", "gauche"};
constexpr TEntree hautFenetre{"FENETRE", "haut"};
constexpr TEntree largeurFenetre{"FENETRE", "largeur"};
constexpr TEntree hauteurFenetre{"FENETRE", "hauteur"};
constexpr TEntree fenetreMaximisee{"FENETRE", "maximisee"};
constexpr TEntree ecranFenetre{"FENETRE", "ecran"};
constexpr TEntree partGaucheFenetre{"FENETRE", "partGauche"};
constexpr TEntree partHautFenetre{"FENETRE", "partHaut"};
constexpr TEntree partLargeurFenetre{"FENETRE", "partLargeur"};
constexpr TEntree partHauteurFenetre{"FENETRE", "partHauteur"};
constexpr TEntree partEtapesFenetre{"FENETRE", "partEtapes"};
constexpr qsizetype longueurMaximale = 2047;
// What an installation leaves beside the program, and a portable copy lacks: a package or
// `cmake --install` the desktop entry of its prefix, the Windows installer its uninstaller
// (desktop/windows/vireloup.nsi names it so).
constexpr std::array marquesInstallation{"../share/applications/vireloup.desktop",
                                         "desinstaller.exe"};

// The settings file's text, empty when there is none; none when something else than a regular
// file stands at its path (a FIFO would hold the start forever, a device would never end) or
// when it cannot be read.
std::optional<QByteArray> litTexte(const QString& reglages) {
    const int fd = ouvreEnLecture(nomSysteme(reglages).c_str());
    if (fd < 0) {
        return errno == ENOENT ? std::optional<QByteArray>(QByteArray()) : std::nullopt;
    }
    const std::optional<TEtatFichier> etat = etatDe(fd);
    std::optional<QByteArray> texte;
    if (etat && etat->genre == TEtatFichier::TGenre::ordinaire) {
        texte.emplace();
        std::array<char, 4096> bloc{};
        std::ptrdiff_t lus = 0;
        while ((lus = lisDans(fd, bloc.data(), bloc.size())) > 0) {
            texte->append(bloc.data(), lus);
        }
        if (lus < 0) {
            texte.reset();
        }
    }
    // Only read: closing it can lose nothing.
    static_cast<void>(ferme(fd));
    return texte;
}

std::optional<QString> lis(const QString& reglages, TEntree entree) {
    const std::optional<QByteArray> texte = litTexte(reglages);
    return texte ? valeurIni(*texte, entree.section, entree.cle) : std::nullopt;
}

std::optional<int> lisEntier(const QString& reglages, TEntree entree) {
    bool lu = false;
    const int valeur = lis(reglages, entree).value_or(QString()).toInt(&lu);
    return lu ? std::optional(valeur) : std::nullopt;
}

// A share, written with a dot whatever the language.
std::optional<double> lisPart(const QString& reglages, TEntree entree) {
    bool lu = false;
    const double valeur = lis(reglages, entree).value_or(QString()).toDouble(&lu);
    return lu && std::isfinite(valeur) ? std::optional(valeur) : std::nullopt;
}

QString textePart(double part) {
    return QString::number(part, 'f', 4);
}

// The client area in shares of its screen, when all four are there and it has a size.
std::optional<QRectF> lisPartFenetre(const QString& reglages) {
    const std::optional<double> gauche = lisPart(reglages, partGaucheFenetre);
    const std::optional<double> haut = lisPart(reglages, partHautFenetre);
    const std::optional<double> largeur = lisPart(reglages, partLargeurFenetre);
    const std::optional<double> hauteur = lisPart(reglages, partHauteurFenetre);
    if (!gauche || !haut || !largeur || !hauteur || *largeur <= 0 || *hauteur <= 0) {
        return std::nullopt;
    }
    return QRectF(*gauche, *haut, *largeur, *hauteur);
}

struct TValeur {
    TEntree entree;
    QString valeur;
};

// Writes entries at once, in one go, on disk when it returns; every other line of the file
// stays.
void ecrit(const QString& reglages, std::initializer_list<TValeur> valeurs) {
    const std::optional<QByteArray> texte = litTexte(reglages);
    QByteArray nouveau = texte.value_or(QByteArray());
    for (const TValeur& valeur : valeurs) {
        nouveau = avecValeurIni(nouveau, valeur.entree.section, valeur.entree.cle, valeur.valeur);
    }
    // The user's configuration folder is made on the first write.
    QDir().mkpath(QFileInfo(reglages).absolutePath());
    QSaveFile fichier(reglages);
    // In a folder that cannot be written, a file that can is written in place.
    fichier.setDirectWriteFallback(true);
    // Unbuffered, a write cut short by a full disk shows in its count: buffered, the flush in
    // commit() lets it pass and the file is committed cut short.
    if (!texte || !fichier.open(QIODevice::WriteOnly | QIODevice::Unbuffered) ||
        fichier.write(nouveau) != nouveau.size() || !fichier.commit()) {
        throw EIniFileException(
            texteTraduit("Impossible d'écrire dans %1").arg(reglages).toStdString());
    }
}

} // namespace

QString cheminReglages(const QString& cheminProgramme) {
    const std::string octets = cheminProgramme.toStdString();
    return QString::fromStdString(octets.substr(0, debutExtension(octets)) + ".ini");
}

QString emplacementReglages(const QString& cheminProgramme, const QString& dossierUtilisateur) {
    const QString aCote = cheminReglages(cheminProgramme);
    const QFileInfo dossier(QFileInfo(aCote).absolutePath());
    const bool installe = std::ranges::any_of(marquesInstallation, [&](const char* marque) {
        return QFileInfo::exists(dossier.absoluteFilePath() + QLatin1Char('/') +
                                 QLatin1String(marque));
    });
    if (QFileInfo::exists(aCote) || (dossier.isDir() && dossier.isWritable() && !installe)) {
        return aCote;
    }
    return QDir(dossierUtilisateur).filePath(QStringLiteral("vireloup.ini"));
}

QString lisDernierFichier(const QString& reglages, const QString& parDefaut) {
    return lis(reglages, dernierFichier).value_or(parDefaut).left(longueurMaximale);
}

void ecritDernierFichier(const QString& reglages, const QString& nom) {
    ecrit(reglages, {{dernierFichier, nom}});
}

bool lisCarteActive(const QString& reglages) {
    const std::optional<QString> active = lis(reglages, carteActive);
    return !active || active->toInt() != 0;
}

QString lisSourceCarte(const QString& reglages) {
    return lis(reglages, sourceCarte).value_or(QString::fromLatin1(TSourceTuiles::modeleParDefaut));
}

void ecritCarteActive(const QString& reglages, bool active) {
    ecrit(reglages, {{carteActive, active ? QStringLiteral("1") : QStringLiteral("0")}});
}

bool lisNommeTrace(const QString& reglages) {
    return lisEntier(reglages, nommeTrace).value_or(0) != 0;
}

void ecritNommeTrace(const QString& reglages, bool nomme) {
    ecrit(reglages, {{nommeTrace, nomme ? QStringLiteral("1") : QStringLiteral("0")}});
}

bool lisSupprimeIndications(const QString& reglages) {
    return lisEntier(reglages, supprimeIndications).value_or(0) != 0;
}

void ecritSupprimeIndications(const QString& reglages, bool supprime) {
    ecrit(reglages, {{supprimeIndications, supprime ? QStringLiteral("1") : QStringLiteral("0")}});
}

std::optional<TPlaceFenetre> lisPlaceFenetre(const QString& reglages) {
    const std::optional<int> gauche = lisEntier(reglages, gaucheFenetre);
    const std::optional<int> haut = lisEntier(reglages, hautFenetre);
    const std::optional<int> largeur = lisEntier(reglages, largeurFenetre);
    const std::optional<int> hauteur = lisEntier(reglages, hauteurFenetre);
    if (!gauche || !haut || !largeur || !hauteur || *largeur <= 0 || *hauteur <= 0) {
        return std::nullopt;
    }
    const std::optional<double> partEtapes = lisPart(reglages, partEtapesFenetre);
    return TPlaceFenetre{
        .interieur = QRect(*gauche, *haut, *largeur, *hauteur),
        .ecran = lis(reglages, ecranFenetre).value_or(QString()),
        .part = lisPartFenetre(reglages),
        .maximisee = lisEntier(reglages, fenetreMaximisee).value_or(0) != 0,
        .partEtapes = partEtapes && *partEtapes > 0 && *partEtapes < 1 ? partEtapes : std::nullopt};
}

// The pixels go on being written, for the versions that read only them.
void ecritPlaceFenetre(const QString& reglages, const TPlaceFenetre& place) {
    const QRect& r = place.interieur;
    const QRectF part = place.part.value_or(QRectF());
    ecrit(reglages,
          {{gaucheFenetre, QString::number(r.left())},
           {hautFenetre, QString::number(r.top())},
           {largeurFenetre, QString::number(r.width())},
           {hauteurFenetre, QString::number(r.height())},
           {fenetreMaximisee, place.maximisee ? QStringLiteral("1") : QStringLiteral("0")},
           {ecranFenetre, place.ecran},
           {partGaucheFenetre, textePart(part.left())},
           {partHautFenetre, textePart(part.top())},
           {partLargeurFenetre, textePart(part.width())},
           {partHauteurFenetre, textePart(part.height())},
           {partEtapesFenetre, place.partEtapes ? textePart(*place.partEtapes) : QString()}});
}
