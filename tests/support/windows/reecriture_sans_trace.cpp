#include "tests/support/fichiers.h"

#include <optional>

#include <windows.h>

namespace {

// Its size and time of change, as Windows keeps them (the time in 100 ns steps).
struct TEtat {
    ULARGE_INTEGER taille{};
    ULARGE_INTEGER ecriture{};

    bool operator==(const TEtat& autre) const {
        return taille.QuadPart == autre.taille.QuadPart &&
               ecriture.QuadPart == autre.ecriture.QuadPart;
    }
};

std::optional<TEtat> etatDe(HANDLE fichier) {
    BY_HANDLE_FILE_INFORMATION info{};
    if (::GetFileInformationByHandle(fichier, &info) == 0) {
        return std::nullopt;
    }
    TEtat etat;
    etat.taille.HighPart = info.nFileSizeHigh;
    etat.taille.LowPart = info.nFileSizeLow;
    etat.ecriture.HighPart = info.ftLastWriteTime.dwHighDateTime;
    etat.ecriture.LowPart = info.ftLastWriteTime.dwLowDateTime;
    return etat;
}

HANDLE ouvre(const std::string& chemin, DWORD acces) {
    return ::CreateFileW(cheminDe(chemin).c_str(), acces,
                         FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                         OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
}

} // namespace

// The time is set back through the handle that wrote: Windows then leaves it as set when the
// handle closes.
bool reecritSansTrace(const std::string& chemin) {
    const std::string octets = litFichier(chemin);
    const std::size_t chiffre = octets.find_first_of("0123456789");
    if (chiffre == std::string::npos) {
        return false;
    }
    const char autre = octets[chiffre] == '9' ? '0' : static_cast<char>(octets[chiffre] + 1);
    const HANDLE fichier = ouvre(chemin, GENERIC_WRITE | FILE_READ_ATTRIBUTES);
    if (fichier == INVALID_HANDLE_VALUE) {
        return false;
    }
    const std::optional<TEtat> avant = etatDe(fichier);
    OVERLAPPED position{};
    position.Offset = static_cast<DWORD>(chiffre);
    DWORD ecrits = 0;
    FILETIME ecriture{};
    if (avant) {
        ecriture.dwHighDateTime = avant->ecriture.HighPart;
        ecriture.dwLowDateTime = avant->ecriture.LowPart;
    }
    const bool fait = avant && ::WriteFile(fichier, &autre, 1, &ecrits, &position) != 0 &&
                      ecrits == 1 && ::SetFileTime(fichier, nullptr, nullptr, &ecriture) != 0;
    ::CloseHandle(fichier);
    const HANDLE relu = ouvre(chemin, FILE_READ_ATTRIBUTES);
    if (relu == INVALID_HANDLE_VALUE) {
        return false;
    }
    const std::optional<TEtat> apres = etatDe(relu);
    ::CloseHandle(relu);
    return fait && apres == avant;
}
