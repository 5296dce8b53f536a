// vireloup-cli: the window's two actions for scripts and batch use, on the same reader and
// writers, with the same messages.
#include "cli/terminal.h"
#include "rewrite/actions.h"
#include "rewrite/messages.h"
#include "track/lecture.h"

#include <algorithm>
#include <charconv>
#include <csignal>
#include <cstdio>
#include <exception>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <unistd.h>

namespace {

constexpr int succes = 0;
constexpr int echec = 1;
constexpr int erreurUsage = 2;

constexpr std::string_view aide = R"(Usage:
  vireloup-cli lire FICHIER
      Lit FICHIER et affiche le nombre de points suivi de " points", puis une ligne par point :
      sa position comptée à partir de 1, une tabulation et son nom.
  vireloup-cli inverser FICHIER...
      Écrit chaque FICHIER avec ses points dans l'ordre inverse, sous le nom de FICHIER
      suivi de "_INV" avant l'extension (tour.gpx donne tour_INV.gpx).
  vireloup-cli origine FICHIER (--point NOM | --index N) [--garder-time] [--garder-bounds]
      Écrit la trace en boucle à partir du premier point qui porte NOM, ou du N-ième point
      compté à partir de 1 : ce point vient en premier et en dernier. Le fichier écrit porte le
      nom de FICHIER suivi de "_DEP_" et du nom de ce point (tour.gpx donne tour_DEP_12.gpx).
      Par défaut, les lignes des points qui contiennent <time> et un élément <bounds> écrit
      sur une seule ligne dans l'en-tête sont omis ; --garder-time et --garder-bounds les
      gardent.
  vireloup-cli --help
      Affiche cette aide.

Le fichier d'entrée n'est jamais modifié ; un fichier existant du nom de sortie est remplacé.
Les messages d'information vont sur la sortie standard, les erreurs sur la sortie d'erreur.
Code de sortie : 0 en cas de succès, 1 quand une lecture ou une action a échoué (avec plusieurs
fichiers, les suivants sont traités quand même), 2 pour une erreur d'utilisation.
)";

void ecrit(std::FILE* flux, std::string_view texte) {
    std::fwrite(texte.data(), 1, texte.size(), flux);
    std::fputc('\n', flux);
}

// Messages name files and points that come from outside: they are printed escaped.
class TConsole : public TBoitesMessage {
public:
    void erreur(std::string_view texte) override { ecrit(stderr, echappe(texte, true)); }
    void information(std::string_view texte) override { ecrit(stdout, echappe(texte, true)); }
};

// Counts the points found on the terminal; says nothing when the error output is not one.
class TSuiviTerminal : public TRecepteurLecture {
public:
    TSuiviTerminal() : actif_(::isatty(STDERR_FILENO) == 1) {}
    ~TSuiviTerminal() {
        if (affiche_) {
            std::fputs("\r\033[K", stderr);
        }
    }
    TSuiviTerminal(const TSuiviTerminal&) = delete;
    TSuiviTerminal& operator=(const TSuiviTerminal&) = delete;

    void debutLecture() override {}
    void pointTrouve(std::int32_t n) override {
        if (actif_ && n % 100'000 == 0) {
            std::fprintf(stderr, "\rLecture : %d points", n);
            affiche_ = true;
        }
    }

private:
    bool actif_;
    bool affiche_ = false;
};

int usage(std::string_view probleme) {
    const std::string sur = echappe(probleme);
    std::fprintf(stderr, "vireloup-cli : %s\nVoir vireloup-cli --help\n", sur.c_str());
    return erreurUsage;
}

// A write to the standard output or error that failed (a full disk, a closed pipe) must not
// pass for success.
int verifieSorties(int statut) {
    const bool sortieEchouee = std::fflush(stdout) != 0 || std::ferror(stdout) != 0;
    if (sortieEchouee) {
        std::fputs("vireloup-cli : impossible d'écrire sur la sortie standard\n", stderr);
    }
    const bool erreurEchouee = std::fflush(stderr) != 0 || std::ferror(stderr) != 0;
    return sortieEchouee || erreurEchouee ? std::max(statut, echec) : statut;
}

// Reads the file into the current document; says so and returns false when it cannot.
bool lit(const std::string& fichier, TConsole& console) {
    try {
        TSuiviTerminal suivi;
        (void)lireTrace(fichier, suivi);
    } catch (const std::exception&) {
        console.erreur(messageEchecLecture(fichier, causeEchecLecture()));
        return false;
    }
    if (const std::string note = noteSegments(listePoints->segments); !note.empty()) {
        console.erreur("Note : " + note);
    }
    return true;
}

int commandeLire(const std::vector<std::string>& arguments, TConsole& console) {
    if (arguments.size() != 1) {
        return usage("lire attend un seul FICHIER");
    }
    if (!lit(arguments[0], console)) {
        return echec;
    }
    std::printf("%zu points\n", listePoints->points.size());
    std::size_t position = 0;
    for (const TPoint& point : listePoints->points) {
        std::printf("%zu\t", ++position);
        ecrit(stdout, echappe(point.nom()));
    }
    return succes;
}

int commandeInverser(const std::vector<std::string>& arguments, TConsole& console) {
    if (arguments.empty()) {
        return usage("inverser attend au moins un FICHIER");
    }
    int statut = succes;
    for (const std::string& fichier : arguments) {
        if (!lit(fichier, console)) {
            statut = echec;
            continue;
        }
        const TMessage message = inverseOrdre(fichier, listePoints, trace);
        console.montre(message);
        if (message.genre == TGenreMessage::erreur) {
            statut = echec;
        }
    }
    return statut;
}

struct TOptionsOrigine {
    std::string fichier;
    std::optional<std::string> nomPoint;
    std::optional<std::size_t> numero; // counted from 1
    bool garderTime = false;
    bool garderBounds = false;
};

std::optional<std::size_t> nombrePositif(std::string_view texte) {
    std::size_t valeur = 0;
    const auto [fin, erreur] = std::from_chars(texte.data(), texte.data() + texte.size(), valeur);
    if (erreur != std::errc() || fin != texte.data() + texte.size() || valeur == 0) {
        return std::nullopt;
    }
    return valeur;
}

int commandeOrigine(const std::vector<std::string>& arguments, TConsole& console) {
    TOptionsOrigine options;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        const bool avecValeur = argument == "--point" || argument == "--index";
        if (avecValeur && i + 1 == arguments.size()) {
            return usage(argument + " attend une valeur");
        }
        if (argument == "--point") {
            options.nomPoint = arguments[++i];
        } else if (argument == "--index") {
            options.numero = nombrePositif(arguments[++i]);
            if (!options.numero) {
                return usage("--index attend un nombre entier à partir de 1");
            }
        } else if (argument == "--garder-time") {
            options.garderTime = true;
        } else if (argument == "--garder-bounds") {
            options.garderBounds = true;
        } else if (argument.starts_with("--") || !options.fichier.empty()) {
            return usage("argument inattendu : " + argument);
        } else {
            options.fichier = argument;
        }
    }
    if (options.fichier.empty() || options.nomPoint.has_value() == options.numero.has_value()) {
        return usage("origine attend un FICHIER et soit --point NOM, soit --index N");
    }
    if (!lit(options.fichier, console)) {
        return echec;
    }
    const TPoints& points = listePoints->points;
    std::size_t index = 0;
    if (options.numero) {
        index = *options.numero - 1;
        if (index >= points.size()) {
            console.erreur("La trace ne compte que " + std::to_string(points.size()) + " points");
            return echec;
        }
    } else {
        while (index < points.size() && points[index].nom() != *options.nomPoint) {
            ++index;
        }
        if (index == points.size()) {
            console.erreur("Aucun point ne porte le nom " + *options.nomPoint);
            return echec;
        }
    }
    const TEntreesChgOrg entrees{options.fichier, points[index].nom(), static_cast<int>(index),
                                 !options.garderTime, !options.garderBounds};
    const TMessage message = changeOrigine(entrees, listePoints, trace);
    console.montre(message);
    return message.genre == TGenreMessage::erreur ? echec : succes;
}

int lanceCommande(std::string_view commande, const std::vector<std::string>& arguments) {
    TConsole console;
    if (commande == "--help" || commande == "-h") {
        std::fwrite(aide.data(), 1, aide.size(), stdout);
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
    return usage(commande.empty() ? "une commande est attendue : lire, inverser ou origine"
                                  : "commande inconnue : " + std::string(commande));
}

} // namespace

int main(int argc, char** argv) {
    // Past a file size limit a write must fail and be reported, not kill the program and
    // leave a partial file.
    std::signal(SIGXFSZ, SIG_IGN);
    const std::vector<std::string> arguments(argv + std::min(argc, 2), argv + argc);
    return verifieSorties(lanceCommande(argc > 1 ? argv[1] : "", arguments));
}
