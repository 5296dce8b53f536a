// vireloup-cli: the window's actions for scripts and batch use, on the same reader and
// writers, with the same messages.
#include "cli/commandes.h"
#include "langue/traduction.h"
#include "plateforme/arguments.h"
#include "plateforme/console.h"
#include "plateforme/processus.h"

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

namespace {

std::string aide() {
    return traduit(R"(Usage:
  vireloup-cli lire FICHIER [--details | --resume]
      Lit FICHIER et affiche le nombre de points suivi de " points", puis une
      ligne par point : sa position comptée à partir de 1, une tabulation et
      son nom. Avec --details, la ligne donne aussi, séparées par des
      tabulations, la latitude et la longitude telles qu'écrites et la distance
      depuis le premier point en mètres ("-" pour un point sans position). Avec
      --resume, les chiffres de la trace remplacent la liste des points, un par
      ligne : la distance parcourue ("Distance : 86,1 km"), le dénivelé positif
      et négatif ("D+ : 1 240 m", "D− : 1 235 m") et les altitudes la plus
      basse et la plus haute ("Altitude : 212 à 1 457 m"), ou "Pas d'altitude
      dans cette trace" après la distance quand aucun point n'a d'altitude.
      Seul ce qui est parcouru compte : rien entre deux traces, ni entre deux
      segments. L'altitude d'un point est son premier élément <ele> lu comme un
      nombre ; les dénivelés ne comptent une montée ou une descente qu'au-delà
      de 5 m depuis la dernière altitude retenue, pour ignorer le bruit des
      mesures. Suivent le dénivelé dans l'autre sens quand il diffère de 5 m ou
      plus ("Dans l'autre sens : D+ 291 m — D− 287 m"), puis les montées dans
      l'ordre, chacune d'au moins 30 m de dénivelé et 500 m de long, avec le
      kilomètre où elle commence, sa longueur, sa pente moyenne et son
      dénivelé, par exemple : Montée km 12,4 : 3,2 km à 6,1 % (+196 m).
  vireloup-cli inverser FICHIER... [--heures supprimer|recalculer|garder]
                        [--nommer] [--resume]
                        [--indications retourner|supprimer|garder]
      Écrit chaque FICHIER avec ses points dans l'ordre inverse, sous le nom de
      FICHIER suivi de "_INV" avant l'extension (tour.gpx donne tour_INV.gpx).
      Par défaut, les heures des points sont recalculées pour avancer dans le
      nouvel ordre (voir --heures), et les indications de direction retournées
      pour l'autre sens (voir --indications). Avec --resume, rien n'est écrit :
      le nombre de points et les chiffres du fichier qui serait écrit, mesurés
      dans son ordre, s'affichent comme avec lire --resume.
  vireloup-cli origine FICHIER (--point NOM | --index N | --km KM
                                | --pres LAT,LON | --waypoint NOM) [--loin]
                       [--heures supprimer|recalculer|garder | --garder-time]
                       [--garder-bounds] [--inverser] [--nommer] [--resume]
                       [--indications retourner|supprimer|garder]
      Écrit la trace en boucle à partir du premier point qui porte NOM, du
      N-ième point compté à partir de 1, du point le plus proche de KM
      kilomètres le long de la trace depuis son premier point, sans compter ce
      qui sépare deux traces ou deux segments (avec un point décimal :
      --km 25.5), du point le plus proche de la position LAT,LON (en degrés,
      avec un point décimal : --pres 45.1876,5.7245) ou du point le plus proche
      du premier waypoint (<wpt>) du fichier qui porte NOM : ce point vient en
      premier et en dernier. Une position ou un waypoint à plus de 1 km de tout
      point de la trace est refusé, avec sa distance, sauf avec --loin.
      Avec --inverser, la boucle part de ce point dans l'autre sens : jusqu'au
      premier point de la trace, puis du dernier jusqu'à ce point.
      Dans un fichier de plusieurs traces, seule celle qui tient ce point est
      écrite en boucle ; les autres sont écrites telles quelles. Le fichier
      écrit porte le nom de FICHIER suivi de "_DEP_" et du nom de ce point,
      puis de "_INV" avec --inverser (tour.gpx donne tour_DEP_12.gpx, ou
      tour_DEP_12_INV.gpx) ; dans ce nom de fichier seulement, chaque caractère
      qu'un nom de fichier ne peut pas contenir sous Linux, Windows ou sur une
      carte FAT (/ \ : * ? " < > | et les caractères invisibles) devient "-",
      et les espaces et les points de la fin sont omis (« Gare / Quai 2 » donne
      tour_DEP_Gare - Quai 2.gpx) ; le nom écrit dans le fichier ne change pas.
      Un nom de point qui ne laisse ainsi aucun de ses propres caractères est
      refusé. Par défaut, les éléments <time> des points et un élément
      <bounds .../> de l'en-tête sont omis ; --garder-bounds garde ce dernier,
      et --garder-time, qui vaut --heures garder, garde les heures telles
      quelles (donner --garder-time et --heures ensemble est une erreur
      d'utilisation). Avec --resume, rien n'est écrit : le nombre de points du
      fichier qui serait écrit, le point choisi compté deux fois, et les
      chiffres de la trace écrite en boucle, ligne droite de l'arrivée à
      l'ancien départ comprise, s'affichent comme avec lire --resume.
  vireloup-cli --help
      Affiche cette aide.
  vireloup-cli --version
      Affiche la version.

  --heures supprimer|recalculer|garder
      Ce que deviennent les éléments <time> des points : omis (supprimer),
      recalculés pour avancer dans l'ordre du fichier écrit (recalculer), ou
      écrits tels quels (garder). Le recalcul donne au premier point écrit
      l'heure du premier point lu, puis à chaque point l'heure du précédent
      plus la durée de ce pas dans la trace lue ; le pas qui va du dernier
      point au premier (du premier au dernier avec --inverser) dure la médiane
      des pas (pour origine, ceux de la trace écrite en boucle, dont le premier
      point donne la première heure). Chaque valeur garde sa forme (chiffres
      après la virgule des secondes, fuseau) quand elle écrit sa nouvelle heure
      exactement, et prend sinon les chiffres qu'il lui faut. Il faut pour cela
      que chaque point ait exactement une heure lisible ; sinon les heures sont
      écrites telles quelles et une note le dit sur la sortie d'erreur (une
      trace sans aucune heure n'en a pas). Les heures de l'en-tête ne changent
      jamais.

  --nommer
      Le nom de chaque trace réécrite dit ce qui a été fait, pour qu'un GPS,
      qui nomme un parcours d'après lui, distingue la copie de l'original : son
      élément <name> se termine par « (inversée) », « (départ : NOM) » ou
      « (départ : NOM, inversée) », NOM étant le nom du point de départ tel que
      le fichier l'écrit (ou son numéro). Une trace sans nom en reçoit un juste
      après sa balise ouvrante. Pour inverser, chaque trace (ou route) du
      fichier ; pour origine, celle qui tient le point (ou la route qui reçoit
      la boucle). Le reste du fichier ne change pas.

  --indications retourner|supprimer|garder
      Ce que deviennent les indications de direction qu'un calcul d'itinéraire
      a mises dans le fichier (points de passage à la manière de Locus ou dont
      le <sym> ou le <type> nomme un virage, route OsmAnd à côté de la trace,
      bloc de commentaire de BRouter) : écrites pour le parcours du fichier
      écrit (retourner, le défaut), omises (supprimer), ou écrites telles
      quelles (garder). Pour inverser, et pour origine avec --inverser, chacune
      reste à son carrefour et dit le virage pris là dans l'autre sens (gauche
      et droite s'échangent, tout droit et demi-tour restent) ; une sortie de
      rond-point, dont le numéro ne peut pas se savoir dans l'autre sens, est
      omise. Pour origine, elles suivent le nouvel ordre, et aucune n'est
      inventée là où la fin rejoint l'ancien départ. Leur ordre dans le fichier
      suit le parcours ; les distances et les durées jusqu'à l'indication
      suivante (à l'allure que l'itinéraire donne à chaque tronçon) et les
      numéros des points sont recalculés sur le parcours écrit. Une note dit ce
      qui a été fait sur la sortie d'erreur (« 12 indications de direction
      retournées, 1 sortie de rond-point retirée »).

Le fichier d'entrée n'est jamais modifié ; un fichier existant du nom de sortie
est remplacé.
Les messages d'information vont sur la sortie standard, les erreurs sur la
sortie d'erreur.
Code de sortie : 0 en cas de succès, 1 quand une lecture ou une action a échoué
(avec plusieurs fichiers, les suivants sont traités quand même), 2 pour une
erreur d'utilisation.
)");
}

int lanceCommande(std::string_view commande, const std::vector<std::string>& arguments) {
    TConsole console;
    if (commande == "--help" || commande == "-h") {
        ecritTexte(stdout, aide());
        return succes;
    }
    if (commande == "--version") {
        ecrit(stdout, "vireloup-cli " VIRELOUP_VERSION);
        return succes;
    }
    if (commande == "lire") {
        return commandeLire(arguments, console);
    }
    if (commande == "inverser") {
        return commandeInverser(arguments, console);
    }
    if (commande == "origine") {
        return commandeOrigine(arguments, console);
    }
    return usage(commande.empty()
                     ? traduit("une commande est attendue\u00A0: lire, inverser ou origine")
                     : formate(traduit("commande inconnue\u00A0: %s"), {commande}));
}

} // namespace

int main(int argc, char** argv) {
    prepareSignaux();
    prepareConsole();
    choisitLangue();
    const std::vector<std::string> tous = argumentsDuProgramme(argc, argv);
    // After the program's name and the command.
    const auto debut = std::min<std::ptrdiff_t>(std::ssize(tous), 2);
    const std::vector<std::string> arguments(tous.begin() + debut, tous.end());
    return verifieSorties(lanceCommande(tous.size() > 1 ? tous[1] : "", arguments));
}
