#include "tests/support/fichiers.h"

#include <algorithm>
#include <chrono>
#include <fstream>
#include <iterator>
#include <random>
#include <stdexcept>
#include <thread>
#include <vector>

std::filesystem::path cheminDe(std::string_view utf8) {
    return {std::u8string(utf8.begin(), utf8.end())};
}

std::string texteDe(const std::filesystem::path& chemin) {
    const std::u8string texte = chemin.u8string();
    return {texte.begin(), texte.end()};
}

TDossierTemporaire::TDossierTemporaire() {
    std::random_device hasard;
    for (int essai = 0; essai < 100; ++essai) {
        const auto nom = "vireloup-test-" + std::to_string(hasard());
        chemin_ = std::filesystem::temp_directory_path() / nom;
        if (std::filesystem::create_directory(chemin_)) {
            return;
        }
    }
    throw std::runtime_error("no fresh temporary folder");
}

TDossierTemporaire::~TDossierTemporaire() {
    std::error_code ignore;
    std::filesystem::remove_all(chemin_, ignore);
}

std::string TDossierTemporaire::dans(std::string_view nom) const {
    return texteDe(chemin_ / cheminDe(nom));
}

std::string TDossierTemporaire::ecrit(std::string_view nom, std::string_view octets) const {
    const std::string chemin = dans(nom);
    ecritFichier(chemin, octets);
    return chemin;
}

std::string litFichier(const std::filesystem::path& chemin) {
    std::ifstream entree(chemin, std::ios::binary);
    if (!entree) {
        throw std::runtime_error("cannot read " + texteDe(chemin));
    }
    return {std::istreambuf_iterator<char>(entree), std::istreambuf_iterator<char>()};
}

void ecritFichier(const std::filesystem::path& chemin, std::string_view octets) {
    std::ofstream sortie(chemin, std::ios::binary | std::ios::trunc);
    sortie.write(octets.data(), static_cast<std::streamsize>(octets.size()));
    if (!sortie.flush()) {
        throw std::runtime_error("cannot write " + texteDe(chemin));
    }
}

std::string litFichier(const std::string& chemin) {
    return litFichier(cheminDe(chemin));
}

void ecritFichier(const std::string& chemin, std::string_view octets) {
    ecritFichier(cheminDe(chemin), octets);
}

std::string listeDossier(const std::filesystem::path& dossier) {
    std::vector<std::string> noms;
    for (const auto& entree : std::filesystem::directory_iterator(dossier)) {
        noms.push_back(texteDe(entree.path().filename()));
    }
    std::sort(noms.begin(), noms.end());
    std::string liste;
    for (const auto& nom : noms) {
        liste += (liste.empty() ? "" : " ") + nom;
    }
    return liste;
}

bool ecritEnPlace(const std::string& chemin) {
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    // Read and write: the file is not cut to nothing first.
    std::fstream fichier(cheminDe(chemin), std::ios::binary | std::ios::in | std::ios::out);
    return fichier.write("<gpx>", 5) && fichier.flush();
}
