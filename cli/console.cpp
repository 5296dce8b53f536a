#include "cli/console.h"
#include "langue/traduction.h"

#include "cli/terminal.h"
#include "plateforme/console.h"
#include "track/lecture.h"

#include <algorithm>
#include <exception>

namespace {

// The columns a line of text takes on a terminal: one a character, whatever its bytes.
std::size_t colonnes(std::string_view ligne) {
    return static_cast<std::size_t>(std::count_if(ligne.begin(), ligne.end(), [](char octet) {
        return (static_cast<unsigned char>(octet) & 0xC0) != 0x80;
    }));
}

// Counts the points found on the terminal; says nothing when the error output is not one. The
// line is rewritten after a carriage return, and blanked at the end: no terminal escape, which
// not every console takes.
class TSuiviTerminal final : public TRecepteurLecture {
public:
    TSuiviTerminal() : actif_(erreursSurTerminal()) {}
    ~TSuiviTerminal() {
        if (colonnes_ > 0) {
            ecritTexte(stderr, "\r" + std::string(colonnes_, ' ') + "\r");
        }
    }
    TSuiviTerminal(const TSuiviTerminal&) = delete;
    TSuiviTerminal& operator=(const TSuiviTerminal&) = delete;

    void debutLecture() override {}
    void pointTrouve(std::int32_t n) override {
        if (actif_ && n % 100'000 == 0) {
            const std::string ligne =
                formate(traduit("Lecture\u00A0: %s points"), {std::to_string(n)});
            ecritTexte(stderr, "\r" + ligne);
            colonnes_ = colonnes(ligne);
        }
    }

private:
    bool actif_;
    std::size_t colonnes_ = 0; // of the line shown, none before the first
};

} // namespace

void ecrit(std::FILE* flux, std::string_view texte) {
    ecritTexte(flux, texte);
    ecritTexte(flux, "\n");
}

void TConsole::erreur(std::string_view texte) {
    ecrit(stderr, echappe(texte, true));
}

void TConsole::information(std::string_view texte) {
    ecrit(stdout, echappe(texte, true));
}

void TConsole::montre(const TMessage& message) {
    TBoitesMessage::montre({message.genre, message.texte});
    if (!message.note.empty()) {
        erreur(message.note);
    }
}

int usage(std::string_view probleme) {
    ecritTexte(stderr, formate(traduit("vireloup-cli\u00A0: %s\nVoir vireloup-cli --help\n"),
                               {echappe(probleme)}));
    return erreurUsage;
}

bool lit(const std::string& fichier, TConsole& console, TNoteSegments note) {
    try {
        TSuiviTerminal suivi;
        (void)lireTrace(fichier, suivi);
    } catch (const std::exception&) {
        console.erreur(messageEchecLecture(fichier, causeEchecLecture()));
        return false;
    }
    if (note == TNoteSegments::avec) {
        ecritNoteSegments(console,
                          traceDuPoint(tracesAvecPoints(*trace, listePoints->points.size()), 0));
    }
    return true;
}

void ecritNoteSegments(TConsole& console, const TTracePoints& tournee) {
    if (const std::string texte = noteSegments(tournee.segments); !texte.empty()) {
        console.erreur(formate(traduit("Note\u00A0: %s"), {texte}));
    }
}

int verifieSorties(int statut) {
    const bool sortieEchouee = std::fflush(stdout) != 0 || std::ferror(stdout) != 0;
    if (sortieEchouee) {
        ecritTexte(stderr,
                   traduit("vireloup-cli\u00A0: impossible d'écrire sur la sortie standard\n"));
    }
    const bool erreurEchouee = std::fflush(stderr) != 0 || std::ferror(stderr) != 0;
    return sortieEchouee || erreurEchouee ? std::max(statut, echec) : statut;
}
