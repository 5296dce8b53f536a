#include "windows/noms_systeme.h"

std::string nomSysteme(const QString& nom) {
    return nom.toStdString();
}

QString nomAffiche(std::string_view nom) {
    return QString::fromUtf8(nom.data(), static_cast<qsizetype>(nom.size()));
}
