#include "plateforme/dossiers_utilisateur.h"

#include "plateforme/windows/systeme.h"

#include <shlobj.h>

namespace {

// The known folder `id` of the user, with the program's folder below it; empty when Windows
// tells none.
std::string dossierConnu(const KNOWNFOLDERID& id, std::string_view programme) {
    PWSTR chemin = nullptr;
    const bool trouve = ::SHGetKnownFolderPath(id, KF_FLAG_DEFAULT, nullptr, &chemin) == S_OK;
    const std::string resultat = trouve ? etroit(chemin) + "\\" + std::string(programme) : "";
    // Given back even on failure, as the documentation asks.
    ::CoTaskMemFree(chemin);
    return resultat;
}

} // namespace

TDossiersUtilisateur dossiersUtilisateur(std::string_view programme) {
    // Roaming settings follow the user's account to other machines of a domain; the cache is
    // this machine's own.
    return {.reglages = dossierConnu(FOLDERID_RoamingAppData, programme),
            .caches = dossierConnu(FOLDERID_LocalAppData, programme)};
}
