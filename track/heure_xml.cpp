#include "track/heure_xml.h"

#include <algorithm>
#include <chrono>
#include <limits>

namespace {

constexpr std::int64_t secondesParJour = 86'400;
constexpr std::uint32_t nanosParSeconde = 1'000'000'000;
constexpr std::uint16_t chiffresNanos = 9;
// "YYYY-MM-DDThh:mm:ss": what every value begins with.
constexpr std::size_t tailleSansFraction = 19;

bool chiffre(char octet) {
    return octet >= '0' && octet <= '9';
}

// The number that the `taille` digits at `debut` write, or -1 when one of them is no digit.
int nombre(std::string_view texte, std::size_t debut, std::size_t taille) {
    int valeur = 0;
    for (std::size_t p = debut; p < debut + taille; ++p) {
        if (!chiffre(texte[p])) {
            return -1;
        }
        valeur = valeur * 10 + (texte[p] - '0');
    }
    return valeur;
}

std::uint32_t puissanceDeDix(std::uint16_t exposant) {
    std::uint32_t valeur = 1;
    for (std::uint16_t i = 0; i < exposant; ++i) {
        valeur *= 10;
    }
    return valeur;
}

// Reads the zone designator that ends the value, from `p`, into `forme`: none, "Z", or
// "+hh:mm"/"-hh:mm" up to 14:00; false for anything else. (Filled in place: a form built apart
// and copied back would be written and read again in pieces of different sizes, which costs a
// million values dearly.)
bool litZone(std::string_view texte, std::size_t p, TFormeHeure& forme) {
    using TZone = TFormeHeure::TZone;
    const std::string_view reste = texte.substr(p);
    if (reste.empty()) {
        forme.zone = TZone::aucune;
        return true;
    }
    if (reste == "Z") {
        forme.zone = TZone::utc;
        return true;
    }
    if (reste.size() != 6 || (reste[0] != '+' && reste[0] != '-') || reste[3] != ':') {
        return false;
    }
    const int heures = nombre(reste, 1, 2);
    const int minutes = nombre(reste, 4, 2);
    if (heures < 0 || minutes < 0 || minutes > 59 || heures > 14 || (heures == 14 && minutes > 0)) {
        return false;
    }
    forme.zone = reste[0] == '+' ? TZone::plus : TZone::moins;
    forme.minutesDecalage = static_cast<std::uint16_t>(heures * 60 + minutes);
    return true;
}

void ajouteDeuxChiffres(char* ou, int valeur) {
    ou[0] = static_cast<char>('0' + valeur / 10);
    ou[1] = static_cast<char>('0' + valeur % 10);
}

} // namespace

TTemps operator+(TTemps a, TTemps b) {
    TTemps somme{a.secondes + b.secondes, a.nanos + b.nanos};
    if (somme.nanos >= nanosParSeconde) {
        somme.nanos -= nanosParSeconde;
        ++somme.secondes;
    }
    return somme;
}

TTemps ecart(TTemps a, TTemps b) {
    if (a < b) {
        std::swap(a, b);
    }
    if (a.nanos < b.nanos) {
        return {a.secondes - b.secondes - 1, a.nanos + nanosParSeconde - b.nanos};
    }
    return {a.secondes - b.secondes, a.nanos - b.nanos};
}

std::int32_t TFormeHeure::decalage() const {
    return zone == TZone::moins ? -std::int32_t{minutesDecalage} : std::int32_t{minutesDecalage};
}

std::optional<THeureXml> litHeureXml(std::string_view texte) {
    if (texte.size() < tailleSansFraction || texte[4] != '-' || texte[7] != '-' ||
        texte[10] != 'T' || texte[13] != ':' || texte[16] != ':') {
        return std::nullopt;
    }
    const int annee = nombre(texte, 0, 4);
    const int mois = nombre(texte, 5, 2);
    const int jour = nombre(texte, 8, 2);
    const int heure = nombre(texte, 11, 2);
    const int minute = nombre(texte, 14, 2);
    const int seconde = nombre(texte, 17, 2);
    if (annee < 1 || mois < 0 || jour < 0 || heure < 0 || heure > 24 || minute < 0 || minute > 59 ||
        seconde < 0 || seconde > 59) {
        return std::nullopt;
    }
    const std::chrono::year_month_day date{std::chrono::year(annee),
                                           std::chrono::month(static_cast<unsigned>(mois)),
                                           std::chrono::day(static_cast<unsigned>(jour))};
    if (!date.ok()) {
        return std::nullopt;
    }
    THeureXml heureXml;
    std::size_t p = tailleSansFraction;
    bool fractionNulle = true;
    if (p < texte.size() && texte[p] == '.') {
        const std::size_t debut = ++p;
        for (; p < texte.size() && chiffre(texte[p]); ++p) {
            fractionNulle = fractionNulle && texte[p] == '0';
            if (p - debut < chiffresNanos) {
                heureXml.instant.nanos =
                    heureXml.instant.nanos * 10 + static_cast<std::uint32_t>(texte[p] - '0');
            }
        }
        const std::size_t chiffres = p - debut;
        if (chiffres == 0 || chiffres > std::numeric_limits<std::uint16_t>::max()) {
            return std::nullopt;
        }
        heureXml.forme.chiffres = static_cast<std::uint16_t>(chiffres);
        if (chiffres < chiffresNanos) {
            heureXml.instant.nanos *=
                puissanceDeDix(static_cast<std::uint16_t>(chiffresNanos - chiffres));
        }
    }
    if (heure == 24 && (minute != 0 || seconde != 0 || !fractionNulle)) {
        return std::nullopt;
    }
    if (!litZone(texte, p, heureXml.forme)) {
        return std::nullopt;
    }
    const std::int64_t jours = std::chrono::sys_days(date).time_since_epoch().count();
    heureXml.instant.secondes = jours * secondesParJour + std::int64_t{heure} * 3600 +
                                std::int64_t{minute} * 60 + seconde -
                                std::int64_t{heureXml.forme.decalage()} * 60;
    return heureXml;
}

TFormeHeure formeExacte(TFormeHeure forme, TTemps instant) {
    if (forme.chiffres >= chiffresNanos ||
        instant.nanos %
                puissanceDeDix(static_cast<std::uint16_t>(chiffresNanos - forme.chiffres)) ==
            0) {
        return forme;
    }
    std::uint16_t chiffres = chiffresNanos;
    for (std::uint32_t reste = instant.nanos; reste % 10 == 0; reste /= 10) {
        --chiffres;
    }
    forme.chiffres = chiffres;
    return forme;
}

bool ecritHeureXml(std::string& sortie, TTemps instant, TFormeHeure forme) {
    const std::int64_t local = instant.secondes + std::int64_t{forme.decalage()} * 60;
    if (local < premiereSecondeXml || local > derniereSecondeXml) {
        return false;
    }
    // Days and seconds counted on from midnight, also before 1970.
    std::int64_t jours = local / secondesParJour;
    std::int64_t dansLeJour = local % secondesParJour;
    if (dansLeJour < 0) {
        dansLeJour += secondesParJour;
        --jours;
    }
    const std::chrono::year_month_day date{std::chrono::sys_days(std::chrono::days(jours))};
    const int annee = static_cast<int>(date.year());
    sortie.assign("0000-00-00T00:00:00");
    ajouteDeuxChiffres(sortie.data(), annee / 100);
    ajouteDeuxChiffres(sortie.data() + 2, annee % 100);
    ajouteDeuxChiffres(sortie.data() + 5, static_cast<int>(unsigned{date.month()}));
    ajouteDeuxChiffres(sortie.data() + 8, static_cast<int>(unsigned{date.day()}));
    ajouteDeuxChiffres(sortie.data() + 11, static_cast<int>(dansLeJour / 3600));
    ajouteDeuxChiffres(sortie.data() + 14, static_cast<int>(dansLeJour / 60 % 60));
    ajouteDeuxChiffres(sortie.data() + 17, static_cast<int>(dansLeJour % 60));
    if (forme.chiffres > 0) {
        char nanos[chiffresNanos];
        std::uint32_t reste = instant.nanos;
        for (std::size_t i = chiffresNanos; i-- > 0; reste /= 10) {
            nanos[i] = static_cast<char>('0' + reste % 10);
        }
        sortie += '.';
        sortie.append(nanos, std::min<std::size_t>(forme.chiffres, chiffresNanos));
        if (forme.chiffres > chiffresNanos) {
            sortie.append(forme.chiffres - chiffresNanos, '0');
        }
    }
    using TZone = TFormeHeure::TZone;
    if (forme.zone == TZone::utc) {
        sortie += 'Z';
    } else if (forme.zone != TZone::aucune) {
        char decalage[6] = {forme.zone == TZone::plus ? '+' : '-', '0', '0', ':', '0', '0'};
        ajouteDeuxChiffres(decalage + 1, forme.minutesDecalage / 60);
        ajouteDeuxChiffres(decalage + 4, forme.minutesDecalage % 60);
        sortie.append(decalage, sizeof decalage);
    }
    return true;
}
