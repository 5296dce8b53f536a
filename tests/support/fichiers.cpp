#include "tests/support/fichiers.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

TDossierTemporaire::TDossierTemporaire() {
    std::string modele = (std::filesystem::temp_directory_path() / "vireloup-test-XXXXXX").string();
    if (::mkdtemp(modele.data()) == nullptr) {
        throw std::runtime_error("mkdtemp failed");
    }
    chemin_ = modele;
}

TDossierTemporaire::~TDossierTemporaire() {
    std::error_code ignore;
    std::filesystem::remove_all(chemin_, ignore);
}

std::string TDossierTemporaire::ecrit(std::string_view nom, std::string_view octets) const {
    const auto chemin = chemin_ / nom;
    ecritFichier(chemin, octets);
    return chemin.string();
}

std::string litFichier(const std::filesystem::path& chemin) {
    std::ifstream entree(chemin, std::ios::binary);
    if (!entree) {
        throw std::runtime_error("cannot read " + chemin.string());
    }
    return {std::istreambuf_iterator<char>(entree), std::istreambuf_iterator<char>()};
}

void ecritFichier(const std::filesystem::path& chemin, std::string_view octets) {
    std::ofstream sortie(chemin, std::ios::binary | std::ios::trunc);
    sortie.write(octets.data(), static_cast<std::streamsize>(octets.size()));
    if (!sortie.flush()) {
        throw std::runtime_error("cannot write " + chemin.string());
    }
}

std::string listeDossier(const std::filesystem::path& dossier) {
    std::vector<std::string> noms;
    for (const auto& entree : std::filesystem::directory_iterator(dossier)) {
        noms.push_back(entree.path().filename().string());
    }
    std::sort(noms.begin(), noms.end());
    std::string liste;
    for (const auto& nom : noms) {
        liste += (liste.empty() ? "" : " ") + nom;
    }
    return liste;
}

bool ecritEnPlace(const std::string& chemin) {
    ::usleep(20'000);
    const int fd = ::open(chemin.c_str(), O_WRONLY);
    const bool ecrit = fd >= 0 && ::pwrite(fd, "<gpx>", 5, 0) == 5;
    if (fd >= 0) {
        ::close(fd);
    }
    return ecrit;
}

bool reecritSansTrace(const std::string& chemin) {
    const std::string octets = litFichier(chemin);
    const std::size_t chiffre = octets.find_first_of("0123456789");
    struct stat etat {};
    if (chiffre == std::string::npos || ::stat(chemin.c_str(), &etat) != 0) {
        return false;
    }
    const char autre = octets[chiffre] == '9' ? '0' : static_cast<char>(octets[chiffre] + 1);
    const int fd = ::open(chemin.c_str(), O_WRONLY);
    const std::array<struct timespec, 2> temps = {{{0, UTIME_OMIT}, etat.st_mtim}};
    const bool fait = fd >= 0 && ::pwrite(fd, &autre, 1, static_cast<off_t>(chiffre)) == 1 &&
                      ::futimens(fd, temps.data()) == 0;
    if (fd >= 0) {
        ::close(fd);
    }
    struct stat apres {};
    return fait && ::stat(chemin.c_str(), &apres) == 0 && apres.st_size == etat.st_size &&
           apres.st_mtim.tv_sec == etat.st_mtim.tv_sec &&
           apres.st_mtim.tv_nsec == etat.st_mtim.tv_nsec;
}
