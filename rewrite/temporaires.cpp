#include "rewrite/temporaires.h"

#include "plateforme/dossier.h"

#include <charconv>
#include <cstdio>
#include <random>
#include <vector>

namespace {

constexpr std::string_view prefixe = ".vireloup-";
constexpr std::string_view suffixe = ".tmp";
constexpr char separateur = '-';

std::string partAuHasard() {
    static thread_local std::mt19937_64 hasard{std::random_device{}()};
    char texte[17];
    std::snprintf(texte, sizeof texte, "%016llx", static_cast<unsigned long long>(hasard()));
    return texte;
}

// The fields between the separators; the identifiers in them hold none.
std::vector<std::string_view> champs(std::string_view texte) {
    std::vector<std::string_view> resultat;
    for (std::size_t debut = 0;;) {
        const std::size_t fin = texte.find(separateur, debut);
        resultat.push_back(texte.substr(debut, fin - debut));
        if (fin == std::string_view::npos) {
            return resultat;
        }
        debut = fin + 1;
    }
}

bool estNombre(std::string_view texte) {
    return !texte.empty() && texte.find_first_not_of("0123456789") == std::string_view::npos;
}

} // namespace

std::string nomTemporaire(const std::optional<TEcrivain>& ecrivain) {
    std::string nom(prefixe);
    if (ecrivain) {
        const std::string pid = std::to_string(ecrivain->pid);
        for (const std::string* champ : {&ecrivain->machine, &ecrivain->demarrage,
                                         &ecrivain->espacePid, &pid, &ecrivain->debut}) {
            nom.append(*champ).push_back(separateur);
        }
    }
    return nom.append(partAuHasard()).append(suffixe);
}

std::optional<TEcrivain> ecrivainDuNom(std::string_view nom) {
    if (!nom.starts_with(prefixe) || !nom.ends_with(suffixe)) {
        return std::nullopt;
    }
    nom = nom.substr(prefixe.size(), nom.size() - prefixe.size() - suffixe.size());
    const std::vector<std::string_view> parts = champs(nom);
    // machine, boot, set of numbers, number, start, random part
    if (parts.size() != 6 || parts[1].empty() || !estNombre(parts[2]) || !estNombre(parts[3]) ||
        !estNombre(parts[4])) {
        return std::nullopt;
    }
    pid_t pid = 0;
    if (std::from_chars(parts[3].data(), parts[3].data() + parts[3].size(), pid).ec !=
            std::errc{} ||
        pid <= 0) {
        return std::nullopt;
    }
    return TEcrivain{.machine = std::string(parts[0]),
                     .demarrage = std::string(parts[1]),
                     .espacePid = std::string(parts[2]),
                     .pid = pid,
                     .debut = std::string(parts[4])};
}

namespace {

// Machines made from one image (containers, virtual machines) may share a machine identifier
// and a folder, and a writer of another boot may then run on elsewhere: a temporary of an
// earlier boot is taken as abandoned only when it was last written before this boot began.
bool ecritAvant(int dossier, const char* nom, std::time_t demarrage) {
    const std::optional<std::time_t> ecriture = instantEcriture(dossier, nom);
    return ecriture && *ecriture < demarrage;
}

} // namespace

void retireAbandonnes(int dossier) {
    // This process, who can tell for none, and this boot's start are read once for all names.
    const std::optional<TEcrivain> nous = ecrivainCourant();
    if (!nous) {
        return;
    }
    const std::time_t demarrage = instantDemarrage();
    pourChaqueNom(dossier, [&](const char* nom) {
        const std::optional<TEcrivain> ecrivain = ecrivainDuNom(nom);
        if (ecrivain && etatEcrivain(*ecrivain, *nous) == TEtatEcrivain::parti &&
            (ecrivain->demarrage == nous->demarrage || ecritAvant(dossier, nom, demarrage))) {
            // Another run may have removed it first.
            retireNom(dossier, nom);
        }
    });
}

TNomTemporaire::TNomTemporaire(int dossier)
    : nom_(nomTemporaire(ecrivainCourant())), retrait_(dossier, nom_) {}
