// vireloup-cli stopped while it writes an output: on a file system without unnamed files (a
// FUSE folder through bindfs) and on one with them, the program is held just before it puts the
// output in place (pause_renommage), its temporary named and whole, then stopped or let go.
#include "tests/support/fichiers.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/vfs.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace {

namespace fs = std::filesystem;

const fs::path donnees = DONNEES_TEST;
constexpr auto delaiMaximal = std::chrono::seconds(10);
constexpr long magiqueFuse = 0x65735546;

struct TLancement {
    std::vector<std::string> commande;
    fs::path dossier;          // where it runs
    std::string pause{};       // the FIFO that holds it before it puts an output in place, if any
    bool ignoreSighup = false; // started as nohup starts it
    bool silencieux = false;   // its output to /dev/null
};

// The child's environment: this one's, and the pause library when asked. The sanitizers'
// runtime wants to come first among the libraries; here it does not need to.
std::vector<std::string> environnement(const std::string& pause) {
    std::vector<std::string> variables;
    for (char** variable = environ; *variable != nullptr; ++variable) {
        const std::string_view texte(*variable);
        if (!texte.starts_with("LD_PRELOAD=") && !texte.starts_with("PAUSE_RENOMMAGE=") &&
            !texte.starts_with("ASAN_OPTIONS=")) {
            variables.emplace_back(texte);
        }
    }
    if (!pause.empty()) {
        variables.emplace_back(std::string("LD_PRELOAD=") + PAUSE_RENOMMAGE);
        variables.emplace_back("PAUSE_RENOMMAGE=" + pause);
        const char* const asan = std::getenv("ASAN_OPTIONS");
        variables.emplace_back(std::string("ASAN_OPTIONS=") + (asan != nullptr ? asan : "") +
                               ":verify_asan_link_order=0");
    }
    return variables;
}

pid_t lance(const TLancement& lancement) {
    std::vector<std::string> variables = environnement(lancement.pause);
    std::vector<char*> env;
    for (std::string& variable : variables) {
        env.push_back(variable.data());
    }
    env.push_back(nullptr);
    std::vector<std::string> commande = lancement.commande;
    std::vector<char*> argv;
    for (std::string& argument : commande) {
        argv.push_back(argument.data());
    }
    argv.push_back(nullptr);
    const pid_t pid = ::fork();
    if (pid == 0) {
        // Whatever the test runner was started with, the stop signals as a terminal gives them.
        for (const int signal : {SIGINT, SIGTERM, SIGHUP}) {
            (void)std::signal(signal, SIG_DFL);
        }
        if (lancement.ignoreSighup) {
            (void)std::signal(SIGHUP, SIG_IGN);
        }
        if (lancement.silencieux) {
            const int rien = ::open("/dev/null", O_WRONLY);
            ::dup2(rien, STDOUT_FILENO);
            ::dup2(rien, STDERR_FILENO);
        }
        if (::chdir(lancement.dossier.c_str()) == 0) {
            ::execvpe(argv[0], argv.data(), env.data());
        }
        ::_exit(127);
    }
    return pid;
}

// Whether `condition` came true within the delay.
bool attendsQue(const std::function<bool()>& condition) {
    const auto limite = std::chrono::steady_clock::now() + delaiMaximal;
    while (!condition()) {
        if (std::chrono::steady_clock::now() > limite) {
            return false;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

// How the process ended; none when it did not within the delay (it is killed then).
std::optional<int> attendsFin(pid_t pid) {
    int statut = 0;
    if (attendsQue([&] { return ::waitpid(pid, &statut, WNOHANG) == pid; })) {
        return statut;
    }
    ::kill(pid, SIGKILL);
    ::waitpid(pid, &statut, 0);
    return std::nullopt;
}

bool execute(const std::vector<std::string>& commande) {
    const std::optional<int> statut = attendsFin(
        lance({.commande = commande, .dossier = fs::current_path(), .silencieux = true}));
    return statut && WIFEXITED(*statut) && WEXITSTATUS(*statut) == 0;
}

// A folder seen through bindfs, where a file always has a name.
class TDossierFuse {
public:
    TDossierFuse() {
        fs::create_directory(source());
        fs::create_directory(chemin());
        if (::access("/dev/fuse", R_OK | W_OK) != 0) {
            indisponible_ = "/dev/fuse cannot be opened";
        } else if (!execute({"bindfs", source().string(), chemin().string()})) {
            indisponible_ = "bindfs is missing or cannot mount a folder here";
        } else {
            monte_ = true;
        }
    }
    TDossierFuse(const TDossierFuse&) = delete;
    TDossierFuse& operator=(const TDossierFuse&) = delete;
    ~TDossierFuse() {
        if (monte_ && !execute({"fusermount", "-u", chemin().string()})) {
            (void)execute({"fusermount3", "-u", chemin().string()});
        }
    }

    [[nodiscard]] const std::optional<std::string>& indisponible() const { return indisponible_; }
    [[nodiscard]] fs::path chemin() const { return base_.chemin() / "montage"; }

private:
    [[nodiscard]] fs::path source() const { return base_.chemin() / "source"; }

    TDossierTemporaire base_;
    std::optional<std::string> indisponible_;
    bool monte_ = false;
};

#define PRENDS_FUSE(dossier)                                                                       \
    TDossierFuse dossier;                                                                          \
    if (dossier.indisponible()) {                                                                  \
        GTEST_SKIP() << *dossier.indisponible();                                                   \
    }                                                                                              \
    ASSERT_NO_FATAL_FAILURE(verifieSansFichiersAnonymes(dossier.chemin()))

// What these tests are for: a FUSE folder that refuses unnamed files, so that an output goes
// through a named temporary.
void verifieSansFichiersAnonymes(const fs::path& dossier) {
    struct statfs systeme {};
    ASSERT_EQ(::statfs(dossier.c_str(), &systeme), 0);
    ASSERT_EQ(systeme.f_type, magiqueFuse);
    const int fd = ::open(dossier.c_str(), O_TMPFILE | O_WRONLY, 0600);
    if (fd >= 0) {
        ::close(fd);
    }
    ASSERT_LT(fd, 0) << "this FUSE folder takes unnamed files: the named temporary is untested";
}

// A run of `inverser` on a copy of the fixture, held before it puts its output in place.
class TEcritureRetenue {
public:
    TEcritureRetenue(const fs::path& dossier, const std::string& nom, bool ignoreSighup = false) {
        fs::copy_file(donnees / "trois-points.gpx", dossier / nom);
        const fs::path fifo = attente_.chemin() / "pause";
        if (::mkfifo(fifo.c_str(), 0600) != 0) {
            throw std::runtime_error("mkfifo failed");
        }
        // Open both ways, it never blocks, and the program's read waits for a byte.
        fifo_ = ::open(fifo.c_str(), O_RDWR | O_CLOEXEC);
        pid_ = lance({.commande = {VIRELOUP_CLI, "inverser", nom, "--heures", "garder"},
                      .dossier = dossier,
                      .pause = fifo.string(),
                      .ignoreSighup = ignoreSighup,
                      .silencieux = true});
    }
    TEcritureRetenue(const TEcritureRetenue&) = delete;
    TEcritureRetenue& operator=(const TEcritureRetenue&) = delete;
    ~TEcritureRetenue() {
        if (pid_ > 0) {
            (void)attendsFin(pid_);
        }
        ::close(fifo_);
    }

    // Whether the program came to the pause, its temporary whole beside the output's place.
    [[nodiscard]] bool attendsLaPause() const {
        const fs::path signe = attente_.chemin() / "pause.attente";
        return attendsQue([&] { return fs::exists(signe); });
    }
    void signale(int signal) const { ::kill(pid_, signal); }
    void laisseFinir() const { (void)::write(fifo_, "x", 1); }
    // How it ended, once.
    [[nodiscard]] std::optional<int> fin() { return attendsFin(std::exchange(pid_, -1)); }

private:
    TDossierTemporaire attente_;
    int fifo_ = -1;
    pid_t pid_ = -1;
};

std::vector<std::string> temporaires(const fs::path& dossier) {
    std::vector<std::string> noms;
    for (const fs::directory_entry& entree : fs::directory_iterator(dossier)) {
        if (entree.path().filename().string().starts_with(".vireloup-")) {
            noms.push_back(entree.path().filename().string());
        }
    }
    return noms;
}

// SIGINT, SIGTERM and SIGHUP end the program as they always did, its temporary gone with it.
void verifieArretsSansReste(const fs::path& dossier) {
    for (const int signal : {SIGTERM, SIGINT, SIGHUP}) {
        SCOPED_TRACE(strsignal(signal));
        std::optional<int> statut;
        {
            TEcritureRetenue ecriture(dossier, "tour.gpx");
            ASSERT_TRUE(ecriture.attendsLaPause());
            ASSERT_EQ(temporaires(dossier).size(), 1U);
            ecriture.signale(signal);
            statut = ecriture.fin();
        }
        ASSERT_TRUE(statut.has_value());
        EXPECT_TRUE(WIFSIGNALED(*statut));
        EXPECT_EQ(WTERMSIG(*statut), signal);
        EXPECT_EQ(listeDossier(dossier), "tour.gpx");
        fs::remove(dossier / "tour.gpx");
    }
}

} // namespace

TEST(Interruptions, AStopSignalRemovesTheNamedTemporaryBeingWritten) {
    PRENDS_FUSE(fuse);
    verifieArretsSansReste(fuse.chemin());
}

// Where the output has no name until it is whole, it has one for a moment before it is put in
// place: a stop then removes it too.
TEST(Interruptions, AStopSignalRemovesTheTemporaryNamedAMomentBeforeItsPlace) {
    const TDossierTemporaire dossier;
    verifieArretsSansReste(dossier.chemin());
}

// Started as nohup starts it, the program goes on through a SIGHUP and writes its output.
TEST(Interruptions, ASignalIgnoredAtTheStartStaysIgnored) {
    const TDossierTemporaire dossier;
    TEcritureRetenue ecriture(dossier.chemin(), "tour.gpx", true);
    ASSERT_TRUE(ecriture.attendsLaPause());
    ecriture.signale(SIGHUP);
    ecriture.laisseFinir();
    const std::optional<int> statut = ecriture.fin();
    ASSERT_TRUE(statut.has_value());
    EXPECT_TRUE(WIFEXITED(*statut) && WEXITSTATUS(*statut) == 0);
    EXPECT_EQ(litFichier(dossier.chemin() / "tour_INV.gpx"),
              litFichier(donnees / "attendu" / "trois-points_INV.gpx"));
    EXPECT_EQ(listeDossier(dossier.chemin()), "tour.gpx tour_INV.gpx");
}

// A killed run cannot remove its temporary: the next run that writes in the folder does, and
// writes its own output as usual.
TEST(Interruptions, AKilledRunsTemporaryIsRemovedByTheNextRun) {
    PRENDS_FUSE(fuse);
    {
        TEcritureRetenue tuee(fuse.chemin(), "tour.gpx");
        ASSERT_TRUE(tuee.attendsLaPause());
        tuee.signale(SIGKILL);
        (void)tuee.fin();
    }
    ASSERT_EQ(temporaires(fuse.chemin()).size(), 1U);
    fs::copy_file(donnees / "trois-points.gpx", fuse.chemin() / "autre.gpx");
    const std::optional<int> statut =
        attendsFin(lance({.commande = {VIRELOUP_CLI, "inverser", "autre.gpx", "--heures", "garder"},
                          .dossier = fuse.chemin(),
                          .silencieux = true}));
    ASSERT_TRUE(statut.has_value());
    EXPECT_TRUE(WIFEXITED(*statut) && WEXITSTATUS(*statut) == 0);
    EXPECT_EQ(listeDossier(fuse.chemin()), "autre.gpx autre_INV.gpx tour.gpx");
}

// A run that writes beside another, still running, leaves the other's temporary where it is:
// the other then puts its output in place.
TEST(Interruptions, ALiveRunsTemporaryIsKept) {
    PRENDS_FUSE(fuse);
    TEcritureRetenue vivante(fuse.chemin(), "tour.gpx");
    ASSERT_TRUE(vivante.attendsLaPause());
    const std::vector<std::string> avant = temporaires(fuse.chemin());
    ASSERT_EQ(avant.size(), 1U);
    fs::copy_file(donnees / "trois-points.gpx", fuse.chemin() / "autre.gpx");
    const std::optional<int> voisine =
        attendsFin(lance({.commande = {VIRELOUP_CLI, "inverser", "autre.gpx", "--heures", "garder"},
                          .dossier = fuse.chemin(),
                          .silencieux = true}));
    ASSERT_TRUE(voisine.has_value());
    EXPECT_TRUE(WIFEXITED(*voisine) && WEXITSTATUS(*voisine) == 0);
    EXPECT_EQ(temporaires(fuse.chemin()), avant);
    vivante.laisseFinir();
    const std::optional<int> statut = vivante.fin();
    ASSERT_TRUE(statut.has_value());
    EXPECT_TRUE(WIFEXITED(*statut) && WEXITSTATUS(*statut) == 0);
    EXPECT_EQ(litFichier(fuse.chemin() / "tour_INV.gpx"),
              litFichier(donnees / "attendu" / "trois-points_INV.gpx"));
    EXPECT_EQ(listeDossier(fuse.chemin()), "autre.gpx autre_INV.gpx tour.gpx tour_INV.gpx");
}
