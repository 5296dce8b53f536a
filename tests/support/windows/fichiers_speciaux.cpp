#include "tests/support/fichiers_speciaux.h"

#include <random>
#include <stdexcept>

#include <windows.h>

// A named pipe that this process serves and never writes: the reader opens it as a client.
TFichiersSpeciaux::TFichiersSpeciaux(const std::filesystem::path& /*dossier*/) {
    const std::string tube = R"(\\.\pipe\vireloup-test-)" + std::to_string(std::random_device{}());
    const HANDLE serveur = ::CreateNamedPipeA(
        tube.c_str(), PIPE_ACCESS_OUTBOUND, PIPE_TYPE_BYTE | PIPE_WAIT, 1, 4096, 4096, 0, nullptr);
    if (serveur == INVALID_HANDLE_VALUE) {
        throw std::runtime_error("CreateNamedPipeA failed");
    }
    tenu_ = std::shared_ptr<void>(serveur, ::CloseHandle);
    cas_ = {
        {"device", "NUL", false},
        {"device, as a path", R"(\\.\NUL)", false},
        {"pipe without a writer", tube, false},
    };
}
