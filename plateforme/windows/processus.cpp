#include "plateforme/processus.h"
#include "plateforme/dossier.h"
#include "plateforme/retraits.h"

#include "plateforme/windows/systeme.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <cerrno>

#include <winternl.h>

namespace {

// When the process began, in 100 ns steps since 1601: with its number, it tells it from any
// process that bore the number before.
std::optional<std::string> debutDe(HANDLE processus) {
    FILETIME creation{};
    FILETIME fin{};
    FILETIME noyau{};
    FILETIME utilisateur{};
    if (::GetProcessTimes(processus, &creation, &fin, &noyau, &utilisateur) == 0) {
        return std::nullopt;
    }
    return std::to_string(pasDe(creation));
}

} // namespace

// Windows names no machine here: another machine's writers, on a shared folder, stay unknown.
std::optional<TEcrivain> ecrivainDe(pid_t pid) {
    const HANDLE processus =
        ::OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, static_cast<DWORD>(pid));
    if (processus == nullptr) {
        errno = ::GetLastError() == ERROR_INVALID_PARAMETER ? ESRCH : EACCES;
        return std::nullopt;
    }
    DWORD sortie = 0;
    const bool vivant = ::GetExitCodeProcess(processus, &sortie) != 0 && sortie == STILL_ACTIVE;
    const std::optional<std::string> debut = debutDe(processus);
    ::CloseHandle(processus);
    if (!vivant || !debut) {
        errno = ESRCH;
        return std::nullopt;
    }
    return TEcrivain{.machine = {},
                     .demarrage = std::to_string(instantDemarrage()),
                     .espacePid = "0",
                     .pid = pid,
                     .debut = *debut};
}

std::optional<TEcrivain> ecrivainCourant() {
    return ecrivainDe(static_cast<pid_t>(::GetCurrentProcessId()));
}

// As the system keeps it, one value for the whole boot: the clock less the time since the boot,
// each read to the second, moves by a second from one reading to another, and the temporary of
// a writer killed then seemed of another boot and stayed.
std::time_t instantDemarrage() {
    SYSTEM_TIMEOFDAY_INFORMATION heure{};
    if (::NtQuerySystemInformation(SystemTimeOfDayInformation, &heure, sizeof heure, nullptr) !=
        0) {
        return std::time(nullptr) - static_cast<std::time_t>(::GetTickCount64() / 1000);
    }
    return static_cast<std::time_t>(heure.BootTime.QuadPart / pasParSeconde - secondes1601a1970);
}

TEtatEcrivain etatEcrivain(const TEcrivain& ecrivain, const TEcrivain& nous) {
    // The boot's instant is known to the second only: a writer of another boot, or of a
    // machine unnamed, is kept.
    if (ecrivain.demarrage != nous.demarrage || ecrivain.espacePid != nous.espacePid) {
        return TEtatEcrivain::inconnu;
    }
    const std::optional<TEcrivain> processus = ecrivainDe(ecrivain.pid);
    if (!processus) {
        return errno == ESRCH ? TEtatEcrivain::parti : TEtatEcrivain::inconnu;
    }
    return processus->debut != ecrivain.debut ? TEtatEcrivain::parti : TEtatEcrivain::vivant;
}

namespace {

// Ctrl-C, or the console closed: Windows runs this on a thread of its own.
BOOL WINAPI retireSurArret(DWORD /*evenement*/) {
    retireInscrits(&retireNom);
    // Then the default handler ends the program.
    return FALSE;
}

} // namespace

void prepareSignaux() {
    ::SetConsoleCtrlHandler(retireSurArret, TRUE);
}
