#include "plateforme/fichier_projete.h"

#include <array>
#include <atomic>
#include <csignal>
#include <cstdint>
#include <mutex>
#include <utility>

#include <sys/mman.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace {

// A mapped range that the guard answers for.
struct TZoneGardee {
    std::atomic<bool> prise{false};
    std::atomic<std::uintptr_t> debut{0};
    std::atomic<std::uintptr_t> fin{0}; // 0 while the zone guards nothing
    std::atomic<bool> touchee{false};
};
static_assert(std::atomic<std::uintptr_t>::is_always_lock_free &&
              std::atomic<bool>::is_always_lock_free);

// A window holds a document or two, and a read a third: a fixed table is enough, and a file
// mapped when it is full is read instead.
constexpr std::size_t nombreZones = 64;

// A signal handler reaches nothing but static storage: the guarded zones, the handler it
// stands in front of, and the page size, read before any fault can happen.
std::array<TZoneGardee, nombreZones> zonesGardees;
struct sigaction gestionnairePrecedent {};
std::once_flag gardeInstallee;
const std::uintptr_t taillePage = static_cast<std::uintptr_t>(::sysconf(_SC_PAGESIZE));

// A fault in a guarded zone is a read past the end of a file that shrank: zeros are mapped in
// place of the missing page and of all the zone's pages after it, which are past the file's end
// too (a fault a page would cost more than the read of the whole file), and the read goes on.
// Any other fault goes to whatever handled SIGBUS before, or ends the program as it would have
// without the guard.
void surSigbus(int signal, siginfo_t* info, void* contexte) {
    const auto adresse = reinterpret_cast<std::uintptr_t>(info->si_addr);
    for (TZoneGardee& zone : zonesGardees) {
        const std::uintptr_t fin = zone.fin.load();
        if (adresse >= zone.debut.load() && adresse < fin) {
            const std::uintptr_t decalage = adresse % taillePage;
            void* const page = static_cast<char*>(info->si_addr) - decalage;
            // Through the system call itself: a thread sanitizer takes a mapping for a write
            // of all its bytes, and the other threads' reads of the zeros for races with it,
            // where no byte was written (the file's were missing).
            if (::syscall(SYS_mmap, page, fin - adresse + decalage, PROT_READ,
                          MAP_PRIVATE | MAP_ANONYMOUS | MAP_FIXED, -1, 0) != -1) {
                zone.touchee.store(true);
                return;
            }
        }
    }
    if ((gestionnairePrecedent.sa_flags & SA_SIGINFO) != 0) {
        gestionnairePrecedent.sa_sigaction(signal, info, contexte);
    } else if (gestionnairePrecedent.sa_handler != SIG_DFL &&
               gestionnairePrecedent.sa_handler != SIG_IGN) {
        gestionnairePrecedent.sa_handler(signal);
    } else {
        // Back to the default action: the faulting read happens again and ends the program.
        struct sigaction defaut {};
        defaut.sa_handler = SIG_DFL;
        ::sigaction(SIGBUS, &defaut, nullptr);
    }
}

void installeGarde() {
    struct sigaction action {};
    action.sa_sigaction = surSigbus;
    action.sa_flags = SA_SIGINFO | SA_ONSTACK;
    ::sigemptyset(&action.sa_mask);
    ::sigaction(SIGBUS, &action, &gestionnairePrecedent);
}

// A free zone for the range, or nombreZones when none is left.
std::size_t prendsZone(const void* adresse, std::size_t taille) {
    for (std::size_t i = 0; i < nombreZones; ++i) {
        TZoneGardee& zone = zonesGardees[i];
        bool libre = false;
        if (zone.prise.compare_exchange_strong(libre, true)) {
            zone.touchee.store(false);
            zone.debut.store(reinterpret_cast<std::uintptr_t>(adresse));
            zone.fin.store(reinterpret_cast<std::uintptr_t>(adresse) + taille);
            return i;
        }
    }
    return nombreZones;
}

void rendsZone(std::size_t i) {
    TZoneGardee& zone = zonesGardees[i];
    zone.fin.store(0);
    zone.debut.store(0);
    zone.prise.store(false);
}

} // namespace

std::optional<TFichierProjete> TFichierProjete::projette(int fd, std::size_t taille) {
    std::call_once(gardeInstallee, installeGarde);
    void* const adresse = ::mmap(nullptr, taille, PROT_READ, MAP_PRIVATE, fd, 0);
    if (adresse == MAP_FAILED) {
        return std::nullopt;
    }
    // Setting up each 4 KiB page of a mapping costs microseconds on some machines: a file read
    // from the disk through this mapping lands in 2 MiB pages, which this read and the next
    // ones map whole. Only a hint: where it is not taken, the pages are 4 KiB ones.
    ::madvise(adresse, taille, MADV_HUGEPAGE);
    const std::size_t zone = prendsZone(adresse, taille);
    if (zone == nombreZones) {
        ::munmap(adresse, taille);
        return std::nullopt;
    }
    // All the pages are mapped in one call rather than a few at each fault of the read: in the
    // 4 KiB pages that a program's small writes leave in the page cache, the faults cost more
    // than reading the bytes. Only a hint, unknown to systems older than Linux 5.14; should the
    // file shrink meanwhile, it stops there without a signal.
    ::madvise(adresse, taille, MADV_POPULATE_READ);
    return TFichierProjete(adresse, taille, zone);
}

TFichierProjete::TFichierProjete(TFichierProjete&& autre) noexcept
    : adresse_(std::exchange(autre.adresse_, nullptr)), taille_(std::exchange(autre.taille_, 0)),
      zone_(autre.zone_) {}

TFichierProjete::~TFichierProjete() {
    if (adresse_ != nullptr) {
        rendsZone(zone_);
        ::munmap(adresse_, taille_);
    }
}

bool TFichierProjete::touchee() const {
    return zonesGardees[zone_].touchee.load();
}
