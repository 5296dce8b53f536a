/*
 * Reads or replaces one entry of an ini text held in memory, without touching a file. Both public
 * functions first have localise scan the lines for byte offsets. Reading cuts the value out at
 * those offsets and hands it to litValeur. Writing encodes the value with ecritValeur and splices
 * it into a copy of the text at the same offsets. litValeur and ecritValeur must stay inverses: an
 * escape or quoting rule changed in one has to be matched in the other.
 */
#include "windows/texte_ini.h"

#include <QList>

namespace {

bool blanc(char octet) {
    return octet == ' ' || octet == '\t';
}

// Narrows the view without copying, so the result is valid only as long as the caller's bytes.
// Text made of blanks alone comes back empty.
QByteArrayView sansBlancs(QByteArrayView texte) {
    while (!texte.isEmpty() && blanc(texte.front())) {
        texte = texte.sliced(1);
    }
    while (!texte.isEmpty() && blanc(texte.back())) {
        texte.chop(1);
    }
    return texte;
}

// Where the entry's line stands in the text, and where a missing entry would go.
struct TPlace {
    std::optional<qsizetype> debutLigne; // the entry's line
    qsizetype finLigne = 0;              // before its line end
    // Just past the last line of the first section of the name that is not blank, its line
    // end included; none without such a section.
    std::optional<qsizetype> finSection;
};

// One pass over the lines, stopping at the first matching key. When the key is found, finSection
// may cover only part of the section, so callers must test debutLigne first.
TPlace localise(QByteArrayView texte, QByteArrayView section, QByteArrayView cle) {
    TPlace place;
    int sections = 0; // of that name, so far
    bool dansSection = false;
    for (qsizetype debut = 0; debut < texte.size();) {
        qsizetype fin = texte.indexOf('\n', debut);
        const qsizetype suivant = fin < 0 ? texte.size() : fin + 1;
        fin = fin < 0 ? texte.size() : fin;
        // The "\r" is left outside the line, so replacing the line keeps its CRLF ending.
        if (fin > debut && texte[fin - 1] == '\r') {
            --fin;
        }
        const QByteArrayView ligne = sansBlancs(texte.sliced(debut, fin - debut));
        if (ligne.startsWith('[') && ligne.contains(']')) {
            // In "[CARTE]" the bracket is at index 6, so 5 characters are taken from index 1. Text
            // after the bracket is ignored.
            dansSection = sansBlancs(ligne.sliced(1, ligne.indexOf(']') - 1)) == section;
            sections += dansSection ? 1 : 0;
        } else if (dansSection && !ligne.isEmpty()) {
            const qsizetype egal = ligne.indexOf('=');
            if (egal > 0 && !ligne.startsWith(';') && !ligne.startsWith('#') &&
                sansBlancs(ligne.first(egal)) == cle) {
                // The offset is that of the raw line, leading blanks included, so a rewrite drops
                // any indentation.
                place.debutLigne = debut;
                place.finLigne = fin;
                return place;
            }
        }
        // The header line counts too, so an empty section takes its new entry right under the
        // header. Later sections of the same name are still searched for the key, but never move
        // the insertion point.
        if (dansSection && sections == 1 && !ligne.isEmpty()) {
            place.finSection = suivant;
        }
        debut = suivant;
    }
    return place;
}

// The value after the "=" of its line, its escapes and quotes undone.
QString litValeur(QByteArrayView ecrite) {
    ecrite = sansBlancs(ecrite);
    QString valeur;
    QByteArray octets; // UTF-8 not yet added to the value
    // Pending bytes are decoded first, which keeps the order of the text and lets a multi-byte
    // UTF-8 character be decoded whole.
    const auto ajouteUnite = [&](char16_t unite) {
        valeur += QString::fromUtf8(octets);
        octets.clear();
        valeur += QChar(unite);
    };
    const auto chiffres = [&](qsizetype& i, int base) {
        char16_t unite = 0;
        while (i < ecrite.size()) {
            const char c = ecrite[i];
            int chiffre = -1;
            if (c >= '0' && c <= '9' && c - '0' < base) {
                chiffre = c - '0';
            } else if (base == 16 && c >= 'a' && c <= 'f') {
                chiffre = c - 'a' + 10;
            } else if (base == 16 && c >= 'A' && c <= 'F') {
                chiffre = c - 'A' + 10;
            }
            if (chiffre < 0) {
                break;
            }
            // For "\x41", 4 then 4 * 16 + 1 gives 65, the letter A. The number of digits is not
            // limited, and only the low 16 bits are kept.
            unite = static_cast<char16_t>(unite * base + chiffre);
            ++i;
        }
        return unite;
    };
    for (qsizetype i = 0; i < ecrite.size();) {
        const char c = ecrite[i++];
        if (c == '"') {
            continue;
        }
        // A lone backslash at the very end has nothing to escape and is kept.
        if (c != '\\' || i == ecrite.size()) {
            octets += c;
            continue;
        }
        const char suite = ecrite[i++];
        switch (suite) {
        case 'a':
            octets += '\a';
            break;
        case 'b':
            octets += '\b';
            break;
        case 'f':
            octets += '\f';
            break;
        case 'n':
            octets += '\n';
            break;
        case 'r':
            octets += '\r';
            break;
        case 't':
            octets += '\t';
            break;
        case 'v':
            octets += '\v';
            break;
        case 'x':
            ajouteUnite(chiffres(i, 16));
            break;
        case '"':
        case '\'':
        case '?':
        case '\\':
            octets += suite;
            break;
        default:
            if (suite >= '0' && suite <= '7') {
                // Steps back because this digit is already the first of the octal number.
                --i;
                ajouteUnite(chiffres(i, 8));
            } else {
                // An escape that means nothing stays as written: a Windows path typed by hand.
                octets += '\\';
                octets += suite;
            }
        }
    }
    valeur += QString::fromUtf8(octets);
    if (valeur.startsWith(QStringLiteral("@@"))) {
        valeur.remove(0, 1);
    }
    return valeur;
}

// The value as Qt's settings files write a string.
QByteArray ecritValeur(const QString& valeur) {
    QByteArray ecrite;
    bool guillemets = false;
    bool echapperChiffre = false; // after "\x1f", a hex digit would run on into the escape
    // Whole code points are walked, not UTF-16 units, so a character outside the basic plane is
    // encoded as one UTF-8 sequence.
    for (const char32_t code : (valeur.startsWith('@') ? '@' + valeur : valeur).toUcs4()) {
        if (code == ';' || code == ',' || code == '=') {
            guillemets = true;
        }
        const bool chiffreHexa = (code >= '0' && code <= '9') || (code >= 'a' && code <= 'f') ||
                                 (code >= 'A' && code <= 'F');
        // The flag stays set here: U+001F followed by "ab" becomes "\x1f\x61\x62", since each
        // escaped digit would also absorb the next one.
        if (echapperChiffre && chiffreHexa) {
            ecrite += "\\x" + QByteArray::number(code, 16);
            continue;
        }
        echapperChiffre = false;
        switch (code) {
        case '\a':
            ecrite += "\\a";
            break;
        case '\b':
            ecrite += "\\b";
            break;
        case '\f':
            ecrite += "\\f";
            break;
        case '\n':
            ecrite += "\\n";
            break;
        case '\r':
            ecrite += "\\r";
            break;
        case '\t':
            ecrite += "\\t";
            break;
        case '\v':
            ecrite += "\\v";
            break;
        case '"':
        case '\\':
            ecrite += '\\';
            ecrite += static_cast<char>(code);
            break;
        default:
            if (code < 0x20) {
                ecrite += "\\x" + QByteArray::number(code, 16);
                echapperChiffre = true;
            } else {
                ecrite += QString::fromUcs4(&code, 1).toUtf8();
            }
        }
    }
    // Without quotes, spaces at either end would be trimmed when the value is read.
    if (guillemets || ecrite.startsWith(' ') || ecrite.endsWith(' ')) {
        ecrite = '"' + ecrite + '"';
    }
    return ecrite;
}

} // namespace

std::optional<QString> valeurIni(QByteArrayView texte, QByteArrayView section, QByteArrayView cle) {
    const TPlace place = localise(texte, section, cle);
    if (!place.debutLigne) {
        return std::nullopt;
    }
    const QByteArrayView ligne =
        texte.sliced(*place.debutLigne, place.finLigne - *place.debutLigne);
    // Cuts at the first "=", so further ones belong to the value.
    return litValeur(ligne.sliced(ligne.indexOf('=') + 1));
}

QByteArray avecValeurIni(QByteArrayView texte, QByteArrayView section, QByteArrayView cle,
                         const QString& valeur) {
    // A single CRLF anywhere selects CRLF for the added lines; an empty text gets "\n".
    const QByteArray finLigne = texte.contains("\r\n") ? "\r\n" : "\n";
    const QByteArray entree = cle.toByteArray() + '=' + ecritValeur(valeur);
    const TPlace place = localise(texte, section, cle);
    QByteArray nouveau = texte.toByteArray();
    if (place.debutLigne) {
        return nouveau.replace(*place.debutLigne, place.finLigne - *place.debutLigne, entree);
    }
    if (place.finSection) {
        // A last line without a line end needs one first, or the entry would be glued to it.
        const bool fermee = nouveau.first(*place.finSection).endsWith('\n');
        return nouveau.insert(*place.finSection, (fermee ? "" : finLigne) + entree + finLigne);
    }
    if (!nouveau.isEmpty()) {
        // Either way one blank line separates the new section from the text before it.
        nouveau += nouveau.endsWith('\n') ? finLigne : finLigne + finLigne;
    }
    return nouveau + '[' + section.toByteArray() + ']' + finLigne + entree + finLigne;
}
