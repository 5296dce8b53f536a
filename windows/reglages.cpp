#include "windows/reglages.h"

#include "carte/source_tuiles.h"
#include "rewrite/nom_sortie.h"
#include "windows/texte_ini.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <optional>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

struct TEntree {
    QByteArrayView section;
    QByteArrayView cle;
};
constexpr TEntree dernierFichier{"FICHIER", "dernier"};
constexpr TEntree carteActive{"CARTE", "active"};
constexpr TEntree sourceCarte{"CARTE", "source"};
constexpr qsizetype longueurMaximale = 2047;

// The settings file's text, empty when there is none; none when something else than a regular
// file stands at its path: a FIFO would hold the start forever, a device would never end.
std::optional<QByteArray> litTexte(const QString& reglages) {
    const int fd =
        ::open(QFile::encodeName(reglages).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        return errno == ENOENT ? std::optional<QByteArray>(QByteArray()) : std::nullopt;
    }
    QFile fichier;
    struct stat etat {};
    if (::fstat(fd, &etat) != 0 || !S_ISREG(etat.st_mode) ||
        !fichier.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return std::nullopt;
    }
    return fichier.readAll();
}

std::optional<QString> lis(const QString& reglages, TEntree entree) {
    const std::optional<QByteArray> texte = litTexte(reglages);
    return texte ? valeurIni(*texte, entree.section, entree.cle) : std::nullopt;
}

// Writes one entry at once, on disk when it returns; every other line of the file stays.
void ecrit(const QString& reglages, TEntree entree, const QString& valeur) {
    const std::optional<QByteArray> texte = litTexte(reglages);
    const QByteArray nouveau =
        texte ? avecValeurIni(*texte, entree.section, entree.cle, valeur) : QByteArray();
    // The user's configuration folder is made on the first write.
    QDir().mkpath(QFileInfo(reglages).absolutePath());
    QSaveFile fichier(reglages);
    // In a folder that cannot be written, a file that can is written in place.
    fichier.setDirectWriteFallback(true);
    // Unbuffered, a write cut short by a full disk shows in its count: buffered, the flush in
    // commit() lets it pass and the file is committed cut short.
    if (!texte || !fichier.open(QIODevice::WriteOnly | QIODevice::Unbuffered) ||
        fichier.write(nouveau) != nouveau.size() || !fichier.commit()) {
        throw EIniFileException(("Impossible d'écrire dans " + reglages).toStdString());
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
    const bool installe = QFileInfo::exists(
        dossier.absoluteFilePath() + QStringLiteral("/../share/applications/vireloup.desktop"));
    if (QFileInfo::exists(aCote) || (dossier.isDir() && dossier.isWritable() && !installe)) {
        return aCote;
    }
    return QDir(dossierUtilisateur).filePath(QStringLiteral("vireloup.ini"));
}

QString lisDernierFichier(const QString& reglages, const QString& parDefaut) {
    return lis(reglages, dernierFichier).value_or(parDefaut).left(longueurMaximale);
}

void ecritDernierFichier(const QString& reglages, const QString& nom) {
    ecrit(reglages, dernierFichier, nom);
}

bool lisCarteActive(const QString& reglages) {
    const std::optional<QString> active = lis(reglages, carteActive);
    return !active || active->toInt() != 0;
}

QString lisSourceCarte(const QString& reglages) {
    return lis(reglages, sourceCarte).value_or(QString::fromLatin1(TSourceTuiles::modeleParDefaut));
}

void ecritCarteActive(const QString& reglages, bool active) {
    ecrit(reglages, carteActive, active ? QStringLiteral("1") : QStringLiteral("0"));
}
