#include "windows/reglages.h"

#include "carte/source_tuiles.h"
#include "rewrite/nom_sortie.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>

namespace {

const QString cle = QStringLiteral("FICHIER/dernier");
const QString cleCarteActive = QStringLiteral("CARTE/active");
const QString cleSourceCarte = QStringLiteral("CARTE/source");
constexpr qsizetype longueurMaximale = 2047;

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
    const QSettings fichier(reglages, QSettings::IniFormat);
    return fichier.value(cle, parDefaut).toString().left(longueurMaximale);
}

namespace {

// Writes one entry at once, on disk when it returns; other entries of the file stay.
void ecrit(const QString& reglages, const QString& cleEntree, const QVariant& valeur) {
    QSettings fichier(reglages, QSettings::IniFormat);
    fichier.setValue(cleEntree, valeur);
    fichier.sync();
    if (fichier.status() != QSettings::NoError) {
        throw EIniFileException(("Impossible d'écrire dans " + reglages).toStdString());
    }
}

} // namespace

void ecritDernierFichier(const QString& reglages, const QString& nom) {
    ecrit(reglages, cle, nom);
}

bool lisCarteActive(const QString& reglages) {
    return QSettings(reglages, QSettings::IniFormat).value(cleCarteActive, 1).toInt() != 0;
}

QString lisSourceCarte(const QString& reglages) {
    return QSettings(reglages, QSettings::IniFormat)
        .value(cleSourceCarte, QString::fromLatin1(TSourceTuiles::modeleParDefaut))
        .toString();
}

void ecritCarteActive(const QString& reglages, bool active) {
    ecrit(reglages, cleCarteActive, active ? 1 : 0);
}
