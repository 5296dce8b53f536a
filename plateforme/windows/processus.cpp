#include "plateforme/processus.h"

#include "plateforme/windows/systeme.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <cerrno>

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
    return std::to_string((static_cast<std::uint64_t>(creation.dwHighDateTime) << 32) |
                          creation.dwLowDateTime);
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

std::time_t instantDemarrage() {
    return std::time(nullptr) - static_cast<std::time_t>(::GetTickCount64() / 1000);
}

TEtatEcrivain etatEcrivain(const TEcrivain& ecrivain) {
    const std::optional<TEcrivain> nous = ecrivainCourant();
    // The boot's instant is known to the second only: a writer of another boot, or of a
    // machine unnamed, is kept.
    if (!nous || ecrivain.demarrage != nous->demarrage || ecrivain.espacePid != nous->espacePid) {
        return TEtatEcrivain::inconnu;
    }
    const std::optional<TEcrivain> processus = ecrivainDe(ecrivain.pid);
    if (!processus) {
        return errno == ESRCH ? TEtatEcrivain::parti : TEtatEcrivain::inconnu;
    }
    return processus->debut != ecrivain.debut ? TEtatEcrivain::parti : TEtatEcrivain::vivant;
}

namespace {

// The files that Ctrl-C, or the console closed, removes. Windows runs the handler in a thread
// of its own, while the others go on: a place changes hands through one atomic state, as on
// the systems whose handlers interrupt a thread.
enum TEtatPlace : int { libre, prise, inscrite, retiree };

constexpr std::size_t tailleNom = 256;

struct TPlace {
    std::atomic<int> etat{libre};
    int dossier = -1;
    std::array<char, tailleNom> nom{};
};

constexpr std::size_t nombrePlaces = 8;
std::array<TPlace, nombrePlaces> places;

BOOL WINAPI retireSurArret(DWORD /*evenement*/) {
    for (TPlace& place : places) {
        int attendu = inscrite;
        if (place.etat.compare_exchange_strong(attendu, retiree)) {
            ::DeleteFileW(cheminDans(place.dossier, place.nom.data()).c_str());
        }
    }
    // Then the default handler ends the program.
    return FALSE;
}

} // namespace

void prepareSignaux() {
    ::SetConsoleCtrlHandler(retireSurArret, TRUE);
}

TRetraitSurArret::TRetraitSurArret(int dossier, const std::string& nom) {
    if (nom.size() >= tailleNom) {
        return;
    }
    for (std::size_t i = 0; i < places.size() && !place_; ++i) {
        int attendu = libre;
        if (places[i].etat.compare_exchange_strong(attendu, prise)) {
            places[i].dossier = dossier;
            std::copy(nom.begin(), nom.end(), places[i].nom.begin());
            places[i].nom[nom.size()] = '\0';
            places[i].etat.store(inscrite, std::memory_order_release);
            place_ = i;
        }
    }
}

TRetraitSurArret::~TRetraitSurArret() {
    if (place_) {
        int attendu = inscrite;
        (void)places[*place_].etat.compare_exchange_strong(attendu, libre);
    }
}
