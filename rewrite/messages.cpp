#include "rewrite/messages.h"

#include "indications/mendage.h"
#include "plateforme/erreurs_systeme.h"
#include "track/commun.h"
#include "track/erreurs.h"

#include <new>

TMessage messageRienLu() {
    return {TGenreMessage::erreur, "Vous devez d'abord lire un fichier trace !!"};
}

TMessage messageEchecCreation(std::string_view nomSortie, std::string_view cause) {
    return {TGenreMessage::erreur, "Impossible de creer le fichier" + std::string(nomSortie) +
                                       "\n\n" + std::string(cause)};
}

namespace {

// "<extensions> dans <wpt>": the elements around a point, as the file names them.
std::string lieu(const TLieuPoint& place) {
    return "<" + place.parent + ">" +
           (place.grandParent.empty() ? "" : " dans <" + place.grandParent + ">");
}

std::string numero(const TLieuPoint& place) {
    return "n° " + std::to_string(place.point);
}

} // namespace

TMessage messagePointsMalPlaces(std::string_view nomSortie, const TPointsMalPlaces& malPlaces) {
    constexpr std::string_view casse = "\u00A0: réécrit, il ne serait plus du XML bien formé.";
    std::string cause;
    switch (malPlaces.raison) {
    case TPointsMalPlaces::TRaison::pointDansUnPoint:
        cause = "Le point " + numero(malPlaces.lieu) + " de ce fichier contient un autre point" +
                std::string(casse);
        break;
    case TPointsMalPlaces::TRaison::groupesImbriques:
        cause = "Les points de ce fichier sont rangés dans des éléments placés l'un dans l'autre "
                "(une trace à l'intérieur d'une autre, par exemple), à partir du point " +
                numero(malPlaces.lieu) + std::string(casse);
        break;
    case TPointsMalPlaces::TRaison::groupesDifferents:
        cause = "Les points de ce fichier sont rangés dans des éléments différents (le point " +
                numero(malPlaces.premier) + " dans " + lieu(malPlaces.premier) + ", le point " +
                numero(malPlaces.lieu) + " dans " + lieu(malPlaces.lieu) +
                ")\u00A0: réécrit, il mêlerait ces éléments.";
        break;
    }
    return messageEchecCreation(nomSortie, cause);
}

TMessage messageSucces(std::string_view nomSortie) {
    return {.genre = TGenreMessage::information,
            .texte = "Le fichier " + std::string(nomSortie) + " a été généré avec succes",
            .fichierEcrit = std::string(nomSortie)};
}

std::string messageEchecLecture(std::string_view nomFichier, std::string_view cause) {
    return "Impossible d'ouvrir le fichier" + std::string(nomFichier) + "\n\n" + std::string(cause);
}

namespace {

// Windows' rules for a name, which a FAT card keeps on any system.
constexpr std::string_view nomIntenable =
    "Ce nom de fichier est impossible sous Windows et sur une carte FAT\u00A0: CON, PRN, AUX, "
    "NUL, COM1 à COM9 et LPT1 à LPT9 y désignent des périphériques, avec ou sans extension, et "
    "un nom ne peut ni contenir / \\ : * ? \" < > |, ni finir par un point ou une espace.";

std::string causeFichier(int code) {
    if (code == erreurPasFichierOrdinaire) {
        return "Ce n'est pas un fichier ordinaire (un périphérique ou un tube, par exemple).";
    }
    if (code == erreurFichierChange) {
        return "Le fichier a changé pendant sa lecture.";
    }
    switch (causeSysteme(code)) {
    case TCauseSysteme::absent:
        return "Le fichier n'existe pas.";
    case TCauseSysteme::refuse:
        return "L'accès au fichier est refusé.";
    case TCauseSysteme::dossier:
        return "C'est un dossier, pas un fichier.";
    case TCauseSysteme::occupe:
        return "Le fichier est ouvert dans un autre programme, qui n'en permet pas la "
               "lecture\u00A0: fermez-le dans ce programme, puis recommencez.";
    case TCauseSysteme::nomIntenable:
        return std::string(nomIntenable);
    case TCauseSysteme::nomTropLong:
        return "Le nom du fichier est trop long.";
    default:
        return "Le fichier ne peut pas être lu (erreur système " + std::to_string(code) + ").";
    }
}

std::string causeEcriture(int code) {
    if (code == erreurFichierChange) {
        return "Le fichier lu a changé depuis sa lecture\u00A0: lisez-le de nouveau.";
    }
    switch (causeSysteme(code)) {
    case TCauseSysteme::absent:
        return "Le dossier de destination n'existe pas.";
    case TCauseSysteme::refuse:
    case TCauseSysteme::lectureSeule:
        return "L'écriture dans ce dossier n'est pas permise.";
    case TCauseSysteme::disquePlein:
        return "Le disque est plein.";
    case TCauseSysteme::tropGrand:
        return "Le fichier dépasse la taille permise.";
    case TCauseSysteme::dossier:
        return "Un dossier porte déjà ce nom.";
    case TCauseSysteme::occupe:
        return "Le fichier de ce nom est ouvert dans un autre programme, qui ne permet pas de "
               "le remplacer\u00A0: fermez-le dans ce programme, puis recommencez.";
    case TCauseSysteme::nomIntenable:
        return std::string(nomIntenable);
    case TCauseSysteme::nomTropLong:
        return "Le nom du fichier est trop long.";
    default:
        return "Le fichier ne peut pas être écrit (erreur système " + std::to_string(code) + ").";
    }
}

std::string causeTrace(const ETraceInvalide& echec) {
    switch (echec.raison()) {
    case ETraceInvalide::TRaison::aucunPoint:
        return "Le fichier ne contient aucun point de trace ni de route (<trkpt> ou <rtept>).";
    case ETraceInvalide::TRaison::pointNonFerme:
        return "Le point n° " + std::to_string(echec.point()) + " n'est jamais fermé.";
    case ETraceInvalide::TRaison::tropGrand:
        return "Le fichier est trop volumineux\u00A0: 4 Gio au plus.";
    case ETraceInvalide::TRaison::compresse:
        return "Le fichier est compressé\u00A0: décompressez-le d'abord, puis lisez le fichier "
               "GPX qu'il contient.";
    case ETraceInvalide::TRaison::utf16:
        return "Le fichier est écrit en UTF-16\u00A0: enregistrez-le en UTF-8 pour le lire.";
    case ETraceInvalide::TRaison::utf32:
        return "Le fichier est écrit en UTF-32\u00A0: enregistrez-le en UTF-8 pour le lire.";
    case ETraceInvalide::TRaison::pasUnTexte:
        return "Ce n'est pas un fichier texte (une archive ou une image, par exemple)\u00A0: il "
               "contient des octets nuls.";
    }
    return {};
}

} // namespace

std::string causeEchecLecture() {
    try {
        throw;
    } catch (const EInOutError& echec) {
        return causeFichier(echec.code());
    } catch (const ETraceInvalide& echec) {
        return causeTrace(echec);
    } catch (const std::bad_alloc&) {
        return "La mémoire manque pour lire ce fichier.";
    }
}

std::string causeEchecEcriture() {
    try {
        throw;
    } catch (const EInOutError& echec) {
        return causeEcriture(echec.code());
    } catch (const std::bad_alloc&) {
        return "La mémoire manque pour écrire ce fichier.";
    } catch (const std::exception&) {
        return "Le fichier ne peut pas être écrit.";
    }
}

std::string causeLibelleSansNom() {
    return "Le nom du point ne donne aucun nom de fichier\u00A0: il ne tient que des caractères "
           "qu'un nom de fichier ne peut pas contenir (/ \\ : * ? \" < > | et les caractères "
           "invisibles), des espaces ou des points.";
}

TMessage messageHorsListe() {
    return {TGenreMessage::erreur, "Le nouveau point de départ n'est pas un point de la liste."};
}

std::string noteSegments(int segments) {
    return segments > 1 ? std::to_string(segments) + " segments réunis en un seul" : std::string();
}

std::string noteHeuresIllisibles(std::size_t numero) {
    return "Heures gardées telles quelles\u00A0: le point " + std::to_string(numero) +
           " n'a pas d'heure lisible.";
}

std::string noteHeuresHorsLimites() {
    return "Heures gardées telles quelles\u00A0: recalculées, elles sortiraient des années 1 à "
           "9999.";
}

namespace {

// "1 indication de direction retournée", "12 indications de direction retournées": `nom` and
// `participe` take an "s" in the plural, as French counts from two.
std::string compte(std::size_t nombre, std::string_view nom, std::string_view complement,
                   std::string_view participe) {
    const std::string_view s = nombre > 1 ? "s" : "";
    return std::to_string(nombre) + " " + std::string(nom) + std::string(s) + " " +
           std::string(complement) + " " + std::string(participe) + std::string(s);
}

} // namespace

std::string noteIndications(const TCompteIndications& compte) {
    std::string note;
    const auto ajoute = [&](std::size_t nombre, std::string_view nom, std::string_view complement,
                            std::string_view participe) {
        if (nombre > 0) {
            note += (note.empty() ? "" : ", ") + ::compte(nombre, nom, complement, participe);
        }
    };
    ajoute(compte.retournees, "indication", "de direction", "retournée");
    ajoute(compte.rondsPoints, "sortie", "de rond-point", "retirée");
    ajoute(compte.recalculees, "indication", "de direction", "recalculée");
    ajoute(compte.supprimees, "indication", "de direction", "supprimée");
    return note;
}
