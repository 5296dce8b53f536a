#include "rewrite/messages.h"

#include "indications/mendage.h"
#include "langue/traduction.h"
#include "plateforme/erreurs_systeme.h"
#include "track/commun.h"
#include "track/erreurs.h"

#include <new>

TMessage messageRienLu() {
    return {TGenreMessage::erreur, traduit("Vous devez d'abord lire un fichier trace !!")};
}

TMessage messageEchecCreation(std::string_view nomSortie, std::string_view cause) {
    return {TGenreMessage::erreur,
            formate(traduit("Impossible de creer le fichier%s\n\n%s"), {nomSortie, cause})};
}

namespace {

// "<extensions> dans <wpt>": the elements around a point, as the file names them.
std::string lieu(const TLieuPoint& place) {
    return place.grandParent.empty()
               ? "<" + place.parent + ">"
               : formate(traduit("<%s> dans <%s>"), {place.parent, place.grandParent});
}

std::string numero(const TLieuPoint& place) {
    return formate(traduit("n° %s"), {std::to_string(place.point)});
}

} // namespace

TMessage messagePointsMalPlaces(std::string_view nomSortie, const TPointsMalPlaces& malPlaces) {
    std::string cause;
    switch (malPlaces.raison) {
    case TPointsMalPlaces::TRaison::pointDansUnPoint:
        cause = formate(traduit("Le point %s de ce fichier contient un autre point\u00A0: "
                                "réécrit, il ne serait plus du XML bien formé."),
                        {numero(malPlaces.lieu)});
        break;
    case TPointsMalPlaces::TRaison::groupesImbriques:
        cause = formate(traduit("Les points de ce fichier sont rangés dans des éléments placés "
                                "l'un dans l'autre (une trace à l'intérieur d'une autre, par "
                                "exemple), à partir du point %s\u00A0: réécrit, il ne serait "
                                "plus du XML bien formé."),
                        {numero(malPlaces.lieu)});
        break;
    case TPointsMalPlaces::TRaison::groupesDifferents:
        cause = formate(traduit("Les points de ce fichier sont rangés dans des éléments "
                                "différents (le point %s dans %s, le point %s dans %s)\u00A0: "
                                "réécrit, il mêlerait ces éléments."),
                        {numero(malPlaces.premier), lieu(malPlaces.premier), numero(malPlaces.lieu),
                         lieu(malPlaces.lieu)});
        break;
    }
    return messageEchecCreation(nomSortie, cause);
}

TMessage messageSucces(std::string_view nomSortie) {
    return {.genre = TGenreMessage::information,
            .texte = formate(traduit("Le fichier %s a été généré avec succes"), {nomSortie}),
            .fichierEcrit = std::string(nomSortie)};
}

std::string messageEchecLecture(std::string_view nomFichier, std::string_view cause) {
    return formate(traduit("Impossible d'ouvrir le fichier%s\n\n%s"), {nomFichier, cause});
}

namespace {

// Windows' rules for a name, which a FAT card keeps on any system.
std::string nomIntenable() {
    return traduit(
        "Ce nom de fichier est impossible sous Windows et sur une carte FAT\u00A0: CON, PRN, AUX, "
        "NUL, COM1 à COM9 et LPT1 à LPT9 y désignent des périphériques, avec ou sans extension, et "
        "un nom ne peut ni contenir / \\ : * ? \" < > |, ni finir par un point ou une espace.");
}

std::string causeFichier(int code) {
    if (code == erreurPasFichierOrdinaire) {
        return traduit(
            "Ce n'est pas un fichier ordinaire (un périphérique ou un tube, par exemple).");
    }
    if (code == erreurFichierChange) {
        return traduit("Le fichier a changé pendant sa lecture.");
    }
    switch (causeSysteme(code)) {
    case TCauseSysteme::absent:
        return traduit("Le fichier n'existe pas.");
    case TCauseSysteme::refuse:
        return traduit("L'accès au fichier est refusé.");
    case TCauseSysteme::dossier:
        return traduit("C'est un dossier, pas un fichier.");
    case TCauseSysteme::occupe:
        return traduit("Le fichier est ouvert dans un autre programme, qui n'en permet pas la "
                       "lecture\u00A0: fermez-le dans ce programme, puis recommencez.");
    case TCauseSysteme::nomIntenable:
        return nomIntenable();
    case TCauseSysteme::nomTropLong:
        return traduit("Le nom du fichier est trop long.");
    default:
        return formate(traduit("Le fichier ne peut pas être lu (erreur système %s)."),
                       {std::to_string(code)});
    }
}

std::string causeEcriture(int code) {
    if (code == erreurFichierChange) {
        return traduit("Le fichier lu a changé depuis sa lecture\u00A0: lisez-le de nouveau.");
    }
    switch (causeSysteme(code)) {
    case TCauseSysteme::absent:
        return traduit("Le dossier de destination n'existe pas.");
    case TCauseSysteme::refuse:
    case TCauseSysteme::lectureSeule:
        return traduit("L'écriture dans ce dossier n'est pas permise.");
    case TCauseSysteme::disquePlein:
        return traduit("Le disque est plein.");
    case TCauseSysteme::tropGrand:
        return traduit("Le fichier dépasse la taille permise.");
    case TCauseSysteme::dossier:
        return traduit("Un dossier porte déjà ce nom.");
    case TCauseSysteme::occupe:
        return traduit(
            "Le fichier de ce nom est ouvert dans un autre programme, qui ne permet pas de "
            "le remplacer\u00A0: fermez-le dans ce programme, puis recommencez.");
    case TCauseSysteme::nomIntenable:
        return nomIntenable();
    case TCauseSysteme::nomTropLong:
        return traduit("Le nom du fichier est trop long.");
    default:
        return formate(traduit("Le fichier ne peut pas être écrit (erreur système %s)."),
                       {std::to_string(code)});
    }
}

std::string causeTrace(const ETraceInvalide& echec) {
    switch (echec.raison()) {
    case ETraceInvalide::TRaison::aucunPoint:
        return traduit(
            "Le fichier ne contient aucun point de trace ni de route (<trkpt> ou <rtept>).");
    case ETraceInvalide::TRaison::pointNonFerme:
        return formate(traduit("Le point n° %s n'est jamais fermé."),
                       {std::to_string(echec.point())});
    case ETraceInvalide::TRaison::tropGrand:
        return traduit("Le fichier est trop volumineux\u00A0: 4 Gio au plus.");
    case ETraceInvalide::TRaison::compresse:
        return traduit(
            "Le fichier est compressé\u00A0: décompressez-le d'abord, puis lisez le fichier "
            "GPX qu'il contient.");
    case ETraceInvalide::TRaison::utf16:
        return traduit(
            "Le fichier est écrit en UTF-16\u00A0: enregistrez-le en UTF-8 pour le lire.");
    case ETraceInvalide::TRaison::utf32:
        return traduit(
            "Le fichier est écrit en UTF-32\u00A0: enregistrez-le en UTF-8 pour le lire.");
    case ETraceInvalide::TRaison::pasUnTexte:
        return traduit(
            "Ce n'est pas un fichier texte (une archive ou une image, par exemple)\u00A0: il "
            "contient des octets nuls.");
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
        return traduit("La mémoire manque pour lire ce fichier.");
    }
}

std::string causeEchecEcriture() {
    try {
        throw;
    } catch (const EInOutError& echec) {
        return causeEcriture(echec.code());
    } catch (const std::bad_alloc&) {
        return traduit("La mémoire manque pour écrire ce fichier.");
    } catch (const std::exception&) {
        return traduit("Le fichier ne peut pas être écrit.");
    }
}

std::string causeLibelleSansNom() {
    return traduit(
        "Le nom du point ne donne aucun nom de fichier\u00A0: il ne tient que des caractères "
        "qu'un nom de fichier ne peut pas contenir (/ \\ : * ? \" < > | et les caractères "
        "invisibles), des espaces ou des points.");
}

TMessage messageHorsListe() {
    return {TGenreMessage::erreur,
            traduit("Le nouveau point de départ n'est pas un point de la liste.")};
}

std::string noteSegments(int segments) {
    return segments > 1
               ? formate(traduit("%s segments réunis en un seul"), {std::to_string(segments)})
               : std::string();
}

std::string noteHeuresIllisibles(std::size_t numero) {
    return formate(
        traduit("Heures gardées telles quelles\u00A0: le point %s n'a pas d'heure lisible."),
        {std::to_string(numero)});
}

std::string noteHeuresHorsLimites() {
    return traduit(
        "Heures gardées telles quelles\u00A0: recalculées, elles sortiraient des années 1 à "
        "9999.");
}

std::string noteIndications(const TCompteIndications& compte) {
    std::string note;
    // Each text in the singular for one, in the plural from two, as French, English and German
    // count; a count of none says nothing.
    const auto ajoute = [&](std::size_t nombre, const std::string& un,
                            const std::string& plusieurs) {
        if (nombre > 0) {
            note += (note.empty() ? "" : ", ") +
                    formate(nombre == 1 ? un : plusieurs, {std::to_string(nombre)});
        }
    };
    ajoute(compte.retournees, traduit("%s indication de direction retournée"),
           traduit("%s indications de direction retournées"));
    ajoute(compte.rondsPoints, traduit("%s sortie de rond-point retirée"),
           traduit("%s sorties de rond-point retirées"));
    ajoute(compte.recalculees, traduit("%s indication de direction recalculée"),
           traduit("%s indications de direction recalculées"));
    ajoute(compte.supprimees, traduit("%s indication de direction supprimée"),
           traduit("%s indications de direction supprimées"));
    return note;
}
