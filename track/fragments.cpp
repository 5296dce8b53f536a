#include "track/fragments.h"

#include "track/balises.h"
#include "track/caracteres.h"
#include "track/reperes.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <cstring>

namespace {

constexpr std::string_view debutCdata = "<![CDATA[";

// The bytes at which a fragment may end or a section begin.
constexpr std::array<char, 4> remarquables = {'>', '\n', '\r', '!'};

// The position of the first remarkable byte from `p`, or `taille`; sixteen bytes at a time.
std::size_t prochainRemarquable(const char* octets, std::size_t p, std::size_t taille) {
    for (; p < taille; p += 16) {
        const std::size_t seize = std::min<std::size_t>(16, taille - p);
        std::uint32_t trouves = 0;
        for (const char octet : remarquables) {
            trouves |= marqueSeize(octets + p, seize, octet);
        }
        if (trouves != 0) {
            return p + static_cast<std::size_t>(std::countr_zero(trouves));
        }
    }
    return taille;
}

// Whether the tag that ends with the ">" at `chevron` is a start tag whose end tag begins at
// `suite` (`<x a="1"></x>`).
bool fermeeAussitot(std::string_view texte, std::size_t chevron, std::size_t suite) {
    if (suite + 1 >= texte.size() || texte[suite + 1] != '/' || chevron == 0 ||
        texte[chevron - 1] == '/') {
        return false;
    }
    const std::size_t ouvre = texte.rfind('<', chevron);
    if (ouvre == std::string_view::npos) {
        return false;
    }
    std::size_t finNom = ouvre + 1; // the tag's ">" at `chevron` ends its name at the latest
    while (!finDeNom(texte, finNom)) {
        ++finNom;
    }
    const std::string_view nom = texte.substr(ouvre + 1, finNom - ouvre - 1);
    if (nom.empty() || nom.front() == '/' || nom.front() == '!' || nom.front() == '?') {
        return false;
    }
    return texte.substr(suite + 2).starts_with(nom) && finDeNom(texte, suite + 2 + nom.size());
}

} // namespace

// Whether the fragment ends after the ">" at `chevron`: blanks, then on the same line a "<"
// that does not open a CDATA section, nor, right after the ">", close the element it opened.
bool TCurseurFragments::coupeApres(std::size_t chevron) const {
    std::size_t suite = chevron + 1;
    while (suite < texte_.size() && blanc(texte_[suite])) {
        ++suite;
    }
    return suite < texte_.size() && texte_[suite] == '<' &&
           !texte_.substr(suite).starts_with(debutCdata) &&
           !(suite == chevron + 1 && fermeeAussitot(texte_, chevron, suite));
}

bool TCurseurFragments::debutDeFragment(std::size_t position) const {
    if (position == 0) {
        return true;
    }
    const char avant = texte_[position - 1];
    return avant == '\n' || avant == '\r' || (avant == '>' && coupeApres(position - 1));
}

// One pass over the bytes, stopping only at those that can matter: the lines of a GPX file are
// short, and a search call per kind of byte would cost more than the bytes themselves.
std::string_view TCurseurFragments::suivant() {
    const std::size_t debut = position_;
    const std::size_t taille = texte_.size();
    const char* const octets = texte_.data();
    std::size_t p = debut;
    for (;; ++p) {
        p = prochainRemarquable(octets, p, taille);
        if (p == taille) {
            position_ = taille;
            return texte_.substr(debut);
        }
        switch (octets[p]) {
        case '\n':
            position_ = p + 1;
            return texte_.substr(debut, p - debut);
        case '\r':
            position_ = p + (p + 1 < taille && octets[p + 1] == '\n' ? 2 : 1);
            return texte_.substr(debut, p - debut);
        case '>':
            if (coupeApres(p)) {
                position_ = p + 1;
                return texte_.substr(debut, position_ - debut);
            }
            break;
        default: // '!': a comment or a CDATA section is skipped whole
            if (p > debut && octets[p - 1] == '<' && ouvreSection(texte_, p - 1)) {
                const bool commentaire = !texte_.substr(p - 1).starts_with(debutCdata);
                p = finNonElement(texte_, p - 1);
                // After a comment the tags are cut apart as after any tag; a CDATA section
                // stays with the tags around it.
                if (p == taille || (commentaire && coupeApres(p - 1))) {
                    position_ = p;
                    return texte_.substr(debut, p - debut);
                }
                --p; // the loop goes on with the byte after the section
            }
            break;
        }
    }
}

std::string_view TCurseurFragments::ligneSuivante(std::size_t borne) {
    const std::size_t debut = position_;
    const char* const octets = texte_.data();
    const std::size_t limite = std::min(borne + 1, texte_.size());
    const auto place = [&](const void* trouve, std::size_t sinon) {
        return trouve == nullptr
                   ? sinon
                   : static_cast<std::size_t>(static_cast<const char*>(trouve) - octets);
    };
    const std::size_t lf = place(std::memchr(octets + debut, '\n', limite - debut), limite);
    const std::size_t cr = place(std::memchr(octets + debut, '\r', lf - debut), lf);
    if (cr < lf) {
        position_ = cr + (cr + 1 < texte_.size() && octets[cr + 1] == '\n' ? 2 : 1);
    } else {
        position_ = lf < limite ? lf + 1 : limite;
    }
    return texte_.substr(debut, cr - debut);
}

namespace {

bool blancs(std::string_view texte) {
    return std::all_of(texte.begin(), texte.end(), blanc);
}

// Whether the stretch holds neither "<" nor ">": no tag can cut its lines nor open a section in
// it, so its fragments are its lines (as the blanks between two records often are).
bool sansChevron(std::string_view texte, std::size_t debut, std::size_t fin) {
    const std::string_view troncon = texte.substr(debut, fin - debut);
    return std::memchr(troncon.data(), '<', troncon.size()) == nullptr &&
           std::memchr(troncon.data(), '>', troncon.size()) == nullptr;
}

// Where the line ends of a stretch stand, when every one is a CR LF within it.
struct TFinsCrLf {
    std::size_t premiere = std::string_view::npos; // the CR of the first one
    std::size_t apresDerniere = 0;                 // just past the LF of the last one
    bool chevrons = false;                         // a "<" or ">" stands in the stretch
};

// Those of `texte` from `debut` to `fin`; none when a CR stands without an LF after it, or an LF
// without a CR before it.
std::optional<TFinsCrLf> finsCrLf(std::string_view texte, std::size_t debut, std::size_t fin) {
    TFinsCrLf fins;
    bool crAvant = false; // the byte before the sixteen is a CR
    for (std::size_t p = debut; p < fin; p += 16) {
        // Whole sixteens are read while the text lasts; the bytes past the stretch are masked.
        const std::size_t lus = std::min<std::size_t>(16, texte.size() - p);
        const std::size_t dedans = std::min<std::size_t>(16, fin - p);
        const std::uint32_t garde = (1U << dedans) - 1;
        const char* const seize = texte.data() + p;
        const std::uint32_t cr = marqueSeize(seize, lus, '\r') & garde;
        const std::uint32_t lf = marqueSeize(seize, lus, '\n') & garde;
        fins.chevrons =
            fins.chevrons ||
            ((marqueSeize(seize, lus, '<') | marqueSeize(seize, lus, '>')) & garde) != 0;
        // Each LF right after a CR, each CR right before an LF (the last one's LF in the next
        // sixteen).
        if (lf != (((cr << 1) | std::uint32_t{crAvant}) & garde)) {
            return std::nullopt;
        }
        crAvant = (cr >> (dedans - 1)) != 0;
        const std::uint32_t fins16 = cr | lf;
        if (fins16 != 0) {
            if (fins.premiere == std::string_view::npos) {
                fins.premiere = p + static_cast<std::size_t>(std::countr_zero(fins16));
            }
            fins.apresDerniere = p + 32 - static_cast<std::size_t>(std::countl_zero(fins16));
        }
    }
    if (crAvant) {
        return std::nullopt; // a CR ends the stretch: its LF, if any, is past it
    }
    return fins;
}

} // namespace

std::optional<std::string_view> TListeFragments::enUnMorceau() const {
    if (fin_ >= texte_.size() || texte_[fin_] == '\r' || texte_[fin_] == '\n') {
        return std::nullopt;
    }
    const std::optional<TFinsCrLf> fins = finsCrLf(texte_, debut_, fin_);
    if (!fins || fins->premiere == std::string_view::npos ||
        (decoupe_ != TDecoupe::lignes && fins->chevrons)) {
        return std::nullopt;
    }
    // The piece before the first line end counts as none when it is blanks cut from a
    // fragment; the one after the last, when it is blanks.
    const std::string_view avant = texte_.substr(debut_, fins->premiere - debut_);
    const bool avantCompte = !blancs(avant) || TCurseurFragments(texte_).debutDeFragment(debut_);
    if (!blancs(texte_.substr(fins->apresDerniere, fin_ - fins->apresDerniere))) {
        return std::nullopt;
    }
    const std::size_t debut = avantCompte ? debut_ : fins->premiere + 2;
    return texte_.substr(debut, fins->apresDerniere - debut);
}

TListeFragments::Iterateur::Iterateur(std::string_view texte, std::size_t debut, std::size_t fin,
                                      TDecoupe decoupe)
    : curseur_(texte, debut), fin_(fin), fini_(debut >= fin), decoupe_(decoupe) {
    if (!fini_ && decoupe_ == TDecoupe::fragments && sansChevron(texte, debut, fin)) {
        decoupe_ = TDecoupe::lignes;
    }
    if (!fini_) {
        avance(true);
    }
}

// Takes the next piece, passing over a blank one that a bound cuts out of its fragment.
void TListeFragments::Iterateur::avance(bool premier) {
    for (;; premier = false) {
        const std::size_t debut = curseur_.position();
        courant_ = decoupe_ == TDecoupe::lignes ? curseur_.ligneSuivante(fin_) : curseur_.suivant();
        const std::size_t finFragment = debut + courant_.size();
        coupe_ = finFragment > fin_;
        if (coupe_) {
            courant_ = courant_.substr(0, fin_ - debut);
        }
        const bool bord = coupe_ || (premier && !curseur_.debutDeFragment(debut));
        if (!bord || !blancs(courant_)) {
            return;
        }
        if (coupe_ || curseur_.position() >= fin_) {
            fini_ = true;
            return;
        }
    }
}

TListeFragments::Iterateur& TListeFragments::Iterateur::operator++() {
    if (coupe_ || curseur_.position() >= fin_) {
        fini_ = true;
    } else {
        avance(false);
    }
    return *this;
}

std::size_t TListeFragments::size() const {
    std::size_t nombre = 0;
    for (auto fragment = begin(); fragment != end(); ++fragment) {
        ++nombre;
    }
    return nombre;
}
