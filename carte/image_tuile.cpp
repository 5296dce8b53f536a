/*
 * Checks a PNG's structure and its inflated size before Qt is allowed to decode it. imageTuile()
 * hands the bytes to dansLesBornes(), which walks the chunks, takes the format from the header
 * through entete(), and gathers the compressed pieces. At the end chunk, octetsFiltres() works out
 * how many bytes that format must inflate to and gonfleExactement() compares the stream with that
 * number. The pieces are views into the caller's bytes, which must outlive the walk.
 */
#include "carte/image_tuile.h"

#include "carte/tuile.h"

#include <QBuffer>
#include <QImageReader>

#include <zlib.h>

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace {

constexpr std::string_view signature = "\x89PNG\r\n\x1a\n";

// Reads four bytes, highest first: 00 00 01 00 gives 256. They go through unsigned char so that a
// byte of 0x80 or more is not sign-extended.
std::uint32_t entier(const char* octets) {
    const auto* u = reinterpret_cast<const unsigned char*>(octets);
    return (std::uint32_t{u[0]} << 24) | (std::uint32_t{u[1]} << 16) | (std::uint32_t{u[2]} << 8) |
           std::uint32_t{u[3]};
}

struct TEntete {
    std::uint32_t largeur = 0;
    std::uint32_t hauteur = 0;
    int bitsParPixel = 0;
    bool entrelace = false;
};

// The 13 header bytes hold the width at 0, the height at 4, the bit depth at 8, the colour type at
// 9 and the interlace method at 12.
std::optional<TEntete> entete(std::string_view donnees) {
    if (donnees.size() != 13) {
        return std::nullopt;
    }
    const int profondeur = static_cast<unsigned char>(donnees[8]);
    const int couleur = static_cast<unsigned char>(donnees[9]);
    int canaux = 0;
    switch (couleur) {
    case 0: // grey
    case 3: // palette
        canaux = 1;
        break;
    case 4: // grey and alpha
        canaux = 2;
        break;
    case 2: // red, green, blue
        canaux = 3;
        break;
    case 6: // and alpha
        canaux = 4;
        break;
    default:
        return std::nullopt;
    }
    if (profondeur != 1 && profondeur != 2 && profondeur != 4 && profondeur != 8 &&
        profondeur != 16) {
        return std::nullopt;
    }
    return TEntete{entier(donnees.data()), entier(donnees.data() + 4), canaux * profondeur,
                   donnees[12] != 0};
}

// The bytes of the filtered rows: each row one filter byte and its pixels; an interlaced image
// holds the seven reduced images of Adam7 one after the other.
std::uint64_t octetsFiltres(const TEntete& entete) {
    // Rounds the bits up to whole bytes and adds the filter byte: 256 pixels of 32 bits take 1 +
    // 1024 = 1025 bytes, so a plain tile takes 256 × 1025 = 262,400. An empty row has no filter
    // byte either.
    const auto rangee = [&](std::uint64_t largeur) {
        return largeur == 0
                   ? 0
                   : 1 + (largeur * static_cast<std::uint64_t>(entete.bitsParPixel) + 7) / 8;
    };
    if (!entete.entrelace) {
        return entete.hauteur * rangee(entete.largeur);
    }
    struct TPasse {
        std::uint32_t x0, y0, dx, dy;
    };
    constexpr std::array<TPasse, 7> passes = {{{0, 0, 8, 8},
                                               {4, 0, 8, 8},
                                               {0, 4, 4, 8},
                                               {2, 0, 4, 4},
                                               {0, 2, 2, 4},
                                               {1, 0, 2, 2},
                                               {0, 1, 1, 2}}};
    std::uint64_t total = 0;
    for (const TPasse& passe : passes) {
        // Columns of the pass, rounded up: for x0 = 4 and dx = 8, a width of 256 gives (252 + 7) /
        // 8 = 32. The test before it keeps the unsigned subtraction from wrapping on a narrow
        // image.
        const std::uint64_t colonnes =
            entete.largeur > passe.x0 ? (entete.largeur - passe.x0 + passe.dx - 1) / passe.dx : 0;
        const std::uint64_t lignes =
            entete.hauteur > passe.y0 ? (entete.hauteur - passe.y0 + passe.dy - 1) / passe.dy : 0;
        total += colonnes == 0 ? 0 : lignes * rangee(colonnes);
    }
    return total;
}

// Whether the compressed pixels inflate to exactly `attendus` bytes; stops as soon as they
// give more.
bool gonfleExactement(const std::vector<std::string_view>& morceaux, std::uint64_t attendus) {
    z_stream flux{};
    if (inflateInit(&flux) != Z_OK) {
        return false;
    }
    // Overwritten at each turn: only the count of the output matters, so memory use does not grow
    // with it.
    std::array<unsigned char, 16384> sortie{};
    std::uint64_t total = 0;
    int etat = Z_OK;
    for (const std::string_view morceau : morceaux) {
        flux.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(morceau.data()));
        flux.avail_in = static_cast<uInt>(morceau.size());
        // The total is tested after each buffer, so the work goes at most 16,384 bytes past
        // `attendus`.
        while (etat == Z_OK && flux.avail_in > 0 && total <= attendus) {
            flux.next_out = sortie.data();
            flux.avail_out = static_cast<uInt>(sortie.size());
            etat = inflate(&flux, Z_NO_FLUSH);
            total += sortie.size() - flux.avail_out;
        }
        if (etat != Z_OK || total > attendus) {
            break;
        }
    }
    inflateEnd(&flux);
    // Both tests are needed: a truncated stream never reaches its end, and a complete one may hold
    // too few bytes.
    return etat == Z_STREAM_END && total == attendus;
}

// Walks the chunks: the header first and of a tile's size, the compressed pixels within
// bounds, the end chunk reached within the bytes.
bool dansLesBornes(std::string_view octets) {
    if (!octets.starts_with(signature)) {
        return false;
    }
    std::size_t position = signature.size();
    std::optional<TEntete> lu;
    std::vector<std::string_view> pixels;
    // A chunk takes 12 bytes besides its data: length, type and checksum, four each. The checksum
    // is stepped over, not compared.
    while (octets.size() - position >= 12) {
        const std::uint32_t longueur = entier(octets.data() + position);
        const std::string_view type = octets.substr(position + 4, 4);
        // Compared by subtraction, which the loop condition keeps from going below zero; adding to
        // a huge length could overflow.
        if (longueur > octets.size() - position - 12) {
            return false;
        }
        const std::string_view donnees = octets.substr(position + 8, longueur);
        position += 12 + std::size_t{longueur};
        if (!lu) {
            lu = type == "IHDR" ? entete(donnees) : std::nullopt;
            if (!lu || lu->largeur != cotePixelsTuile || lu->hauteur != cotePixelsTuile) {
                return false;
            }
        } else if (type == "IDAT") {
            // The compressed stream may be split over several of these chunks, so the pieces are
            // kept in order and inflated as one.
            pixels.push_back(donnees);
        } else if (type == "IEND") {
            return gonfleExactement(pixels, octetsFiltres(*lu));
        }
    }
    // The bytes ran out before the end chunk, as in a cut-off download.
    return false;
}

} // namespace

QImage imageTuile(const QByteArray& octets) {
    if (!dansLesBornes(
            std::string_view(octets.constData(), static_cast<std::size_t>(octets.size())))) {
        return {};
    }
    QBuffer tampon;
    tampon.setData(octets);
    QImageReader lecteur(&tampon, "png");
    QImage image = lecteur.read();
    // Also turns a failed read into a null image, since its size does not match.
    return image.size() == QSize(cotePixelsTuile, cotePixelsTuile) ? image : QImage();
}
