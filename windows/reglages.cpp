#include "windows/reglages.h"

#include "rewrite/sortie.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>

namespace {

const QString cle = QStringLiteral("FICHIER/dernier");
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

void ecritDernierFichier(const QString& reglages, const QString& nom) {
    QSettings fichier(reglages, QSettings::IniFormat);
    fichier.setValue(cle, nom);
    fichier.sync();
    if (fichier.status() != QSettings::NoError) {
        throw EIniFileException(("Impossible d'écrire dans " + reglages).toStdString());
    }
}
