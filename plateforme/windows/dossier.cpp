#include "plateforme/dossier.h"

#include "plateforme/windows/systeme.h"

void pourChaqueNom(int dossier, const std::function<void(const char* nom)>& action) {
    WIN32_FIND_DATAW entree{};
    const HANDLE liste = ::FindFirstFileW(cheminDans(dossier, "*").c_str(), &entree);
    if (liste == INVALID_HANDLE_VALUE) {
        return;
    }
    do {
        action(etroit(entree.cFileName).c_str());
    } while (::FindNextFileW(liste, &entree) != 0);
    ::FindClose(liste);
}

std::optional<std::time_t> instantEcriture(int dossier, const char* nom) {
    WIN32_FILE_ATTRIBUTE_DATA attributs{};
    if (::GetFileAttributesExW(cheminDans(dossier, nom).c_str(), GetFileExInfoStandard,
                               &attributs) == 0) {
        return std::nullopt;
    }
    return static_cast<std::time_t>(pasDe(attributs.ftLastWriteTime) / pasParSeconde -
                                    secondes1601a1970);
}

void retireNom(int dossier, const char* nom) noexcept {
    const std::wstring chemin = cheminDans(dossier, nom);
    // The temporary of a read-only output is read-only itself, which DeleteFileW refuses.
    if (::DeleteFileW(chemin.c_str()) == 0 && ::GetLastError() == ERROR_ACCESS_DENIED &&
        oteLectureSeule(chemin)) {
        ::DeleteFileW(chemin.c_str());
    }
}
