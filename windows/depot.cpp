#include "windows/depot.h"

#include "rewrite/nom_sortie.h"

bool nomDeposeAccepte(const QString& nom) {
    const std::string octets = nom.toStdString();
    const std::string_view extension = std::string_view(octets).substr(debutExtension(octets));
    return extension == ".gpx" || extension == ".GPX";
}
