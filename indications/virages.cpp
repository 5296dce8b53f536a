#include "indications/virages.h"

#include "track/caracteres.h"
#include "track/nombre.h"

#include <algorithm>
#include <array>
#include <cstdint>

namespace {

// One turn as the routers write it: BRouter's code (also OsmAnd's), Locus's action number, the
// message and the symbol of the waypoints that BRouter's web client writes.
struct TLigneVirage {
    TVirage virage;
    std::string_view code;
    int locus;
    std::string_view message;
    std::string_view symbole;
};

// The web client's table (js/format/VoiceHints.js). Keeping left or right has no symbol of its
// own there: it takes the slight turn's. Leaving the route has neither number nor words.
constexpr std::array<TLigneVirage, 12> table = {{
    {TVirage::toutDroit, "C", 1, "straight", "Straight"},
    {TVirage::gauche, "TL", 4, "left", "Left"},
    {TVirage::legerementGauche, "TSLL", 3, "slight left", "TSLL"},
    {TVirage::fortementGauche, "TSHL", 5, "sharp left", "TSHL"},
    {TVirage::droite, "TR", 7, "right", "Right"},
    {TVirage::legerementDroite, "TSLR", 6, "slight right", "TSLR"},
    {TVirage::fortementDroite, "TSHR", 8, "sharp right", "TSHR"},
    {TVirage::resterGauche, "KL", 9, "keep left", "TSLL"},
    {TVirage::resterDroite, "KR", 10, "keep right", "TSLR"},
    {TVirage::demiTour, "TU", 13, "u-turn", "TU"},
    {TVirage::demiTourDroite, "TRU", 14, "u-turn", "TU"},
    {TVirage::horsItineraire, "OFFR", 0, "", ""},
}};

// A roundabout's exit n: code "RNDB" + n (or "RNLB" + n, "RNLB-" + n where traffic keeps
// left), Locus's number 26 + n (26 - n), for the exits that Locus numbers.
constexpr int locusRondPoint = 26;
constexpr int sortiesLocus = 8;
// Beyond this, a number after "RNDB" is no exit of a roundabout.
constexpr std::size_t sortieMax = 99;

const TLigneVirage* ligneDe(TVirage virage) {
    const auto* ligne = std::find_if(table.begin(), table.end(),
                                     [&](const TLigneVirage& l) { return l.virage == virage; });
    return ligne == table.end() ? nullptr : ligne;
}

char minuscule(char octet) {
    return octet >= 'A' && octet <= 'Z' ? static_cast<char>(octet - 'A' + 'a') : octet;
}
char majuscule(char octet) {
    return octet >= 'a' && octet <= 'z' ? static_cast<char>(octet - 'a' + 'A') : octet;
}

// The word in lower case without its blanks, "-" and "_": "Slight-Left" gives "slightleft".
std::string normalise(std::string_view mot) {
    std::string normal;
    for (const char octet : mot) {
        if (octet != ' ' && octet != '-' && octet != '_' && octet != '\t' && octet != '\r' &&
            octet != '\n') {
            normal += minuscule(octet);
        }
    }
    return normal;
}

// The exit number that ends `texte` after `prefixe`, a "-" before it allowed; 0 when the text
// ends with the prefix.
std::optional<int> sortieApres(std::string_view texte, std::string_view prefixe) {
    if (!texte.starts_with(prefixe)) {
        return std::nullopt;
    }
    std::string_view reste = texte.substr(prefixe.size());
    if (reste.starts_with('-')) {
        reste.remove_prefix(1);
    }
    if (reste.empty()) {
        return 0;
    }
    const std::optional<std::size_t> sortie = litEntierNaturel(reste);
    return sortie && *sortie <= sortieMax ? std::optional(static_cast<int>(*sortie)) : std::nullopt;
}

// `modele`'s case on `texte`: upper case when it has no lower-case letter, a capital first when
// it begins with one, lower case otherwise.
std::string casseDe(std::string_view texte, std::string_view modele) {
    const bool minuscules = std::any_of(modele.begin(), modele.end(),
                                        [](char octet) { return octet >= 'a' && octet <= 'z'; });
    const bool capitale = !modele.empty() && modele.front() >= 'A' && modele.front() <= 'Z';
    std::string ecrit;
    for (const char octet : texte) {
        ecrit += minuscules ? minuscule(octet) : majuscule(octet);
    }
    if (minuscules && capitale && !ecrit.empty()) {
        ecrit.front() = majuscule(ecrit.front());
    }
    return ecrit;
}

// `mot` with its "left" or "right" (in any case) turned to the other side, in the case it had.
std::optional<std::string> coteInverse(std::string_view mot) {
    const std::string normal = [&] {
        std::string bas;
        for (const char octet : mot) {
            bas += minuscule(octet);
        }
        return bas;
    }();
    for (const auto& [cote, autre] :
         {std::pair<std::string_view, std::string_view>{"left", "right"}, {"right", "left"}}) {
        const std::size_t p = normal.find(cote);
        if (p != std::string::npos) {
            return std::string(mot.substr(0, p)) + casseDe(autre, mot.substr(p, cote.size())) +
                   std::string(mot.substr(p + cote.size()));
        }
    }
    return std::nullopt;
}

} // namespace

TVirage virageInverse(TVirage virage) {
    switch (virage) {
    case TVirage::gauche:
        return TVirage::droite;
    case TVirage::droite:
        return TVirage::gauche;
    case TVirage::legerementGauche:
        return TVirage::legerementDroite;
    case TVirage::legerementDroite:
        return TVirage::legerementGauche;
    case TVirage::fortementGauche:
        return TVirage::fortementDroite;
    case TVirage::fortementDroite:
        return TVirage::fortementGauche;
    case TVirage::resterGauche:
        return TVirage::resterDroite;
    case TVirage::resterDroite:
        return TVirage::resterGauche;
    case TVirage::depart:
        return TVirage::arrivee;
    case TVirage::arrivee:
        return TVirage::depart;
    default:
        return virage;
    }
}

bool rondPoint(TVirage virage) {
    return virage == TVirage::rondPoint || virage == TVirage::rondPointGauche;
}

std::optional<TDirection> directionDuCode(std::string_view code) {
    code = sansBlancsXml(code);
    for (const auto& [prefixe, virage] :
         {std::pair<std::string_view, TVirage>{"RNDB", TVirage::rondPoint},
          {"RNLB", TVirage::rondPointGauche}}) {
        if (const std::optional<int> sortie = sortieApres(code, prefixe)) {
            return TDirection{virage, *sortie};
        }
    }
    for (const TLigneVirage& ligne : table) {
        if (ligne.code == code) {
            return TDirection{ligne.virage};
        }
    }
    return std::nullopt;
}

std::optional<TDirection> directionLocus(std::string_view nombre) {
    const std::optional<std::size_t> lue = litEntierNaturel(nombre);
    if (!lue) {
        return std::nullopt;
    }
    const auto action = static_cast<int>(std::min<std::size_t>(*lue, INT32_MAX));
    const int ecart = action - locusRondPoint;
    if (ecart != 0 && std::abs(ecart) <= sortiesLocus) {
        return TDirection{ecart > 0 ? TVirage::rondPoint : TVirage::rondPointGauche,
                          std::abs(ecart)};
    }
    for (const TLigneVirage& ligne : table) {
        if (ligne.locus != 0 && ligne.locus == action) {
            return TDirection{ligne.virage};
        }
    }
    return TDirection{TVirage::autre};
}

std::optional<TDirection> directionDuMot(std::string_view mot) {
    const std::string normal = normalise(mot);
    if (normal.empty()) {
        return std::nullopt;
    }
    for (const auto& [prefixe, virage] :
         {std::pair<std::string_view, TVirage>{"rndb", TVirage::rondPoint},
          {"rnlb", TVirage::rondPointGauche},
          {"roundabout", TVirage::rondPoint},
          {"takeexit", TVirage::rondPoint}}) {
        if (const std::optional<int> sortie = sortieApres(normal, prefixe)) {
            return TDirection{virage, *sortie};
        }
    }
    if (normal == "start") {
        return TDirection{TVirage::depart};
    }
    if (normal == "destination") {
        return TDirection{TVirage::arrivee};
    }
    for (const TLigneVirage& ligne : table) {
        // "C" alone names too many other things to be taken for straight on.
        const bool parCode = ligne.code.size() > 1 && ligne.virage != TVirage::horsItineraire &&
                             normal == normalise(ligne.code);
        if (parCode || (!ligne.message.empty() && normal == normalise(ligne.message)) ||
            (!ligne.symbole.empty() && normal == normalise(ligne.symbole))) {
            return TDirection{ligne.virage};
        }
    }
    return std::nullopt;
}

std::optional<std::string> codeInverse(std::string_view code) {
    const std::optional<TDirection> direction = directionDuCode(code);
    if (!direction || rondPoint(direction->virage)) {
        return std::nullopt;
    }
    const TVirage inverse = virageInverse(direction->virage);
    if (inverse == direction->virage) {
        return std::nullopt;
    }
    return std::string(ligneDe(inverse)->code);
}

std::optional<std::string> locusInverse(std::string_view nombre) {
    const std::optional<TDirection> direction = directionLocus(nombre);
    if (!direction || rondPoint(direction->virage) || direction->virage == TVirage::autre) {
        return std::nullopt;
    }
    const TVirage inverse = virageInverse(direction->virage);
    if (inverse == direction->virage) {
        return std::nullopt;
    }
    return std::to_string(ligneDe(inverse)->locus);
}

std::optional<std::string> motInverse(std::string_view mot) {
    const std::optional<TDirection> direction = directionDuMot(mot);
    if (!direction || rondPoint(direction->virage)) {
        return std::nullopt;
    }
    const TVirage inverse = virageInverse(direction->virage);
    if (inverse == direction->virage) {
        return std::nullopt;
    }
    const std::string_view brut = sansBlancsXml(mot);
    const std::string_view avant =
        mot.substr(0, static_cast<std::size_t>(brut.data() - mot.data()));
    const std::string_view apres = mot.substr(avant.size() + brut.size());
    std::optional<std::string> nouveau;
    if (inverse == TVirage::depart || inverse == TVirage::arrivee) {
        nouveau = casseDe(inverse == TVirage::depart ? "start" : "destination", brut);
    } else if (const TLigneVirage* ligne = ligneDe(direction->virage);
               normalise(brut) == normalise(ligne->code)) {
        nouveau = casseDe(ligneDe(inverse)->code, brut);
    } else {
        nouveau = coteInverse(brut);
    }
    if (!nouveau) {
        return std::nullopt;
    }
    return std::string(avant) + *nouveau + std::string(apres);
}
