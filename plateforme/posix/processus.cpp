#include "plateforme/processus.h"
#include "plateforme/dossier.h"
#include "plateforme/retraits.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <cctype>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <ctime>
#include <string_view>

#include <fcntl.h>
#include <unistd.h>

namespace {

// A small file of the system, whole; none when it cannot be read, errno saying why.
std::optional<std::string> litFichierSysteme(const std::string& chemin) {
    const int fd = ::open(chemin.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        return std::nullopt;
    }
    std::string texte;
    char morceau[4096];
    for (;;) {
        const ssize_t lus = ::read(fd, morceau, sizeof morceau);
        if (lus < 0 && errno == EINTR) {
            continue;
        }
        if (lus <= 0) {
            const int erreur = errno;
            ::close(fd);
            errno = erreur;
            return lus == 0 ? std::optional(texte) : std::nullopt;
        }
        texte.append(morceau, static_cast<std::size_t>(lus));
    }
}

// An identifier of the system's, hexadecimal with or without dashes, cut to 64 bits: as many as
// tell two machines or two boots apart, in a file name that stays short.
std::string identifiantCourt(std::string_view texte) {
    std::string chiffres;
    for (const char c : texte) {
        if (std::isxdigit(static_cast<unsigned char>(c)) != 0 && chiffres.size() < 16) {
            chiffres += c;
        }
    }
    return chiffres;
}

std::string machine() {
    for (const char* chemin : {"/etc/machine-id", "/var/lib/dbus/machine-id"}) {
        if (const std::optional<std::string> texte = litFichierSysteme(chemin)) {
            if (std::string court = identifiantCourt(*texte); !court.empty()) {
                return court;
            }
        }
    }
    return {};
}

// "pid:[4026531836]": the number of the set.
std::optional<std::string> espacePid() {
    char lien[64];
    const ssize_t taille = ::readlink("/proc/self/ns/pid", lien, sizeof lien);
    if (taille <= 0 || static_cast<std::size_t>(taille) >= sizeof lien) {
        return std::nullopt;
    }
    const std::string_view texte(lien, static_cast<std::size_t>(taille));
    const std::size_t debut = texte.find('[');
    const std::size_t fin = texte.find(']');
    if (debut == std::string_view::npos || fin == std::string_view::npos || fin <= debut + 1) {
        return std::nullopt;
    }
    return std::string(texte.substr(debut + 1, fin - debut - 1));
}

// What /proc/PID/stat says of a process that matters here.
struct TEtatProcessus {
    char etat;         // 'Z' or 'X' once it has ended, until its parent waits for it
    std::string debut; // its start, in ticks since the boot
};

// After the command name, which may hold blanks and parentheses, the fields count from the
// last ')': the state is the first, the start the twentieth.
std::optional<TEtatProcessus> litStat(std::string_view stat) {
    const std::size_t nom = stat.rfind(')');
    if (nom == std::string_view::npos) {
        return std::nullopt;
    }
    std::string_view reste = stat.substr(nom + 1);
    std::array<std::string_view, 20> champs;
    for (std::string_view& champ : champs) {
        const std::size_t debut = reste.find_first_not_of(' ');
        if (debut == std::string_view::npos) {
            return std::nullopt;
        }
        reste.remove_prefix(debut);
        champ = reste.substr(0, reste.find_first_of(" \n"));
        reste.remove_prefix(champ.size());
    }
    if (champs[0].size() != 1 || champs[19].empty()) {
        return std::nullopt;
    }
    return TEtatProcessus{.etat = champs[0][0], .debut = std::string(champs[19])};
}

// The process numbered `pid`; none, with errno ENOENT or ESRCH, when it does not run, or another
// errno when the system would not say.
std::optional<TEtatProcessus> etatProcessus(pid_t pid) {
    const std::optional<std::string> stat =
        litFichierSysteme("/proc/" + std::to_string(pid) + "/stat");
    if (!stat) {
        return std::nullopt;
    }
    std::optional<TEtatProcessus> etat = litStat(*stat);
    if (!etat) {
        errno = EINVAL;
    }
    return etat;
}

} // namespace

std::optional<TEcrivain> ecrivainDe(pid_t pid) {
    const std::optional<std::string> demarrage =
        litFichierSysteme("/proc/sys/kernel/random/boot_id");
    const std::optional<std::string> espace = espacePid();
    const std::optional<TEtatProcessus> processus = etatProcessus(pid);
    if (!demarrage || identifiantCourt(*demarrage).empty() || !espace || !processus) {
        return std::nullopt;
    }
    return TEcrivain{.machine = machine(),
                     .demarrage = identifiantCourt(*demarrage),
                     .espacePid = *espace,
                     .pid = pid,
                     .debut = processus->debut};
}

std::optional<TEcrivain> ecrivainCourant() {
    return ecrivainDe(::getpid());
}

std::time_t instantDemarrage() {
    timespec maintenant{};
    timespec depuisDemarrage{};
    ::clock_gettime(CLOCK_REALTIME, &maintenant);
    ::clock_gettime(CLOCK_BOOTTIME, &depuisDemarrage);
    return maintenant.tv_sec - depuisDemarrage.tv_sec;
}

TEtatEcrivain etatEcrivain(const TEcrivain& ecrivain, const TEcrivain& nous) {
    if (ecrivain.demarrage != nous.demarrage) {
        // Every process of an earlier boot of this machine is gone; another machine's may run.
        return !nous.machine.empty() && ecrivain.machine == nous.machine ? TEtatEcrivain::parti
                                                                         : TEtatEcrivain::inconnu;
    }
    if (ecrivain.espacePid != nous.espacePid) {
        return TEtatEcrivain::inconnu;
    }
    const std::optional<TEtatProcessus> processus = etatProcessus(ecrivain.pid);
    if (!processus) {
        if (errno != ENOENT && errno != ESRCH) {
            return TEtatEcrivain::inconnu;
        }
        // /proc may hide other users' processes (hidepid): only the answer to a signal of none
        // says that no process bears the number.
        return ::kill(ecrivain.pid, 0) != 0 && errno == ESRCH ? TEtatEcrivain::parti
                                                              : TEtatEcrivain::inconnu;
    }
    const bool fini = processus->etat == 'Z' || processus->etat == 'X';
    return fini || processus->debut != ecrivain.debut ? TEtatEcrivain::parti
                                                      : TEtatEcrivain::vivant;
}

namespace {

constexpr std::array signauxArret{SIGINT, SIGTERM, SIGHUP};

extern "C" void retireEtTermine(int signal) {
    // A name already put in place as the output is gone: the removal only fails then.
    retireInscrits(&retireNom);
    // The program now ends as the signal would have ended it without this handler: the signal,
    // blocked while the handler runs, comes again as it returns.
    struct sigaction defaut {};
    defaut.sa_handler = SIG_DFL;
    sigemptyset(&defaut.sa_mask);
    (void)::sigaction(signal, &defaut, nullptr);
    (void)::raise(signal);
}

} // namespace

void prepareSignaux() {
    (void)std::signal(SIGXFSZ, SIG_IGN);
    struct sigaction retrait {};
    retrait.sa_handler = retireEtTermine;
    // The other stop signals wait while one removes the files: one of them would end the
    // program before the removal is done.
    sigemptyset(&retrait.sa_mask);
    for (const int signal : signauxArret) {
        sigaddset(&retrait.sa_mask, signal);
    }
    for (const int signal : signauxArret) {
        struct sigaction ancienne {};
        if (::sigaction(signal, nullptr, &ancienne) == 0 && ancienne.sa_handler == SIG_DFL) {
            (void)::sigaction(signal, &retrait, nullptr);
        }
    }
}
