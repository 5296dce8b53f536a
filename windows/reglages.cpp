#include "windows/reglages.h"

#include "rewrite/sortie.h"

#include <QSettings>

namespace {

const QString cle = QStringLiteral("FICHIER/dernier");
constexpr qsizetype longueurMaximale = 2047;

} // namespace

QString cheminReglages(const QString& cheminProgramme) {
    const std::string octets = cheminProgramme.toStdString();
    return QString::fromStdString(octets.substr(0, debutExtension(octets)) + ".ini");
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
