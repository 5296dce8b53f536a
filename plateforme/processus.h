#pragma once

#include <cstddef>
#include <ctime>
#include <optional>
#include <string>

#include <sys/types.h>

// What the system tells of processes, for the outputs' temporary files: who is writing one,
// whether that writer still runs, and the stop signals that must remove one before the program
// ends. Nothing else in the tree asks the system of them.

// One process among every process of every machine, now and after a restart. Its number alone
// is given again to another process once it ends; with the moment it started it is not. The
// boot tells a process of an earlier boot (gone, whatever its number) from one of this boot;
// the machine tells another machine's boots (on a folder that several machines share) from
// this one's, its identifier being its own (a copied virtual machine gets a new one); and the
// numbers count in a set of their own (`espacePid`), which in a container is not the one
// outside.
struct TEcrivain {
    std::string machine;   // empty where the system gives no identifier for the machine
    std::string demarrage; // the system's boot
    std::string espacePid;
    pid_t pid = 0;
    std::string debut; // when the process started, in the system's ticks since the boot

    bool operator==(const TEcrivain&) const = default;
};

// The process numbered `pid` in this process's set of numbers, as a writer; none when it does
// not run, or when the system does not say what it needs.
[[nodiscard]] std::optional<TEcrivain> ecrivainDe(pid_t pid);
[[nodiscard]] std::optional<TEcrivain> ecrivainCourant();

enum class TEtatEcrivain {
    vivant,
    parti,   // ended, killed, or of an earlier boot of this machine
    inconnu, // what this process cannot see: another machine's, or a container's
};

// `nous`: this process, as ecrivainCourant() gives it (a folder's names are judged against one
// reading of it).
[[nodiscard]] TEtatEcrivain etatEcrivain(const TEcrivain& ecrivain, const TEcrivain& nous);

// When this boot of the machine began, in seconds since 1970.
[[nodiscard]] std::time_t instantDemarrage();

// For the start of each program: past a file size limit a write fails and is reported instead
// of killing the program (SIGXFSZ ignored), and SIGINT, SIGTERM and SIGHUP first remove the
// temporary files the program is writing (see TRetraitSurArret), then end it as they would
// have. A signal that the program was started ignoring (nohup) stays ignored.
void prepareSignaux();

// While it lives, a stop signal removes the file `nom` of the folder `dossier` (a descriptor
// that must stay open as long) before it ends the program. What the signal handler can reach
// is a table of a few places set aside beforehand, without a lock; were they all taken, the
// file would only be removed by the next run that writes in its folder (see
// retireAbandonnes).
class TRetraitSurArret {
public:
    TRetraitSurArret(int dossier, const std::string& nom);
    TRetraitSurArret(const TRetraitSurArret&) = delete;
    TRetraitSurArret& operator=(const TRetraitSurArret&) = delete;
    ~TRetraitSurArret();

private:
    std::optional<std::size_t> place_;
};
