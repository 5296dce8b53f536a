#include "tests/support/fichiers_speciaux.h"

#include <stdexcept>

#include <sys/stat.h>

TFichiersSpeciaux::TFichiersSpeciaux(const std::filesystem::path& dossier) {
    const std::string fifo = (dossier / "fifo.gpx").string();
    if (::mkfifo(fifo.c_str(), 0600) != 0) {
        throw std::runtime_error("mkfifo failed");
    }
    cas_ = {
        {"read error", "/proc/self/mem", true},
        {"device that never ends", "/dev/zero", false},
        {"FIFO without a writer", fifo, false},
    };
}
