#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

// The translations of one language, read from a compiled gettext catalogue (.mo): a header of
// seven 32-bit words (the magic number 0x950412de, whose byte order gives the file's, the
// revision, the count N of texts, the places of the table of sources and of the table of
// translations, then the hash table's size and place, which this reader does not need), and
// each table N pairs of a length and a place of a text ended by a NUL byte. A text with a
// context is stored as the context, byte 0x04, then the text.
class TCatalogue {
public:
    // None when the bytes are not such a catalogue, or point outside themselves.
    [[nodiscard]] static std::optional<TCatalogue> lis(std::string_view octets);

    // The translation of `source`, none where the catalogue has none (or an empty one).
    [[nodiscard]] std::optional<std::string_view> traduction(std::string_view source) const;

private:
    std::map<std::string, std::string, std::less<>> traductions_;
};
