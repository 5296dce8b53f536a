#include "track/caracteres.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

TEST(CaractereAuDebut, DecodesUtf8AndRefusesWhatIsNot) {
    struct TCas {
        std::string texte;
        std::optional<TCaractere> attendu;
    };
    const std::vector<TCas> cas = {
        {"a", TCaractere{'a', 1}},
        {"\x1b[", TCaractere{0x1B, 1}},
        {"\xC2\x9B"
         "2J",
         TCaractere{0x9B, 2}},
        {"\xC3\xA9t\xC3\xA9", TCaractere{0xE9, 2}},
        {"\xE2\x82\xAC", TCaractere{0x20AC, 3}},
        {"\xE2\x80\xA8", TCaractere{0x2028, 3}},
        {"\xF0\x9F\x9A\xB2", TCaractere{0x1F6B2, 4}},
        {"\xF4\x8F\xBF\xBF", TCaractere{0x10FFFF, 4}},
        {"", std::nullopt},
        {"\x9B"
         "2J",
         std::nullopt},                     // a stray continuation byte
        {"\xE9t\xE9", std::nullopt},        // Latin-1
        {"\xC2", std::nullopt},             // cut short
        {"\xE2\x80", std::nullopt},         // cut short
        {"\xE2\x80x", std::nullopt},        // a continuation missing
        {"\xC1\x9B", std::nullopt},         // overlong ESC
        {"\xE0\x82\x9B", std::nullopt},     // overlong U+009B
        {"\xED\xA0\x80", std::nullopt},     // a surrogate
        {"\xF4\x90\x80\x80", std::nullopt}, // past U+10FFFF
        {"\xF8\x88\x80\x80\x80", std::nullopt},
    };
    for (const TCas& c : cas) {
        SCOPED_TRACE(testing::PrintToString(c.texte));
        const std::optional<TCaractere> lu = caractereAuDebut(c.texte);
        ASSERT_EQ(lu.has_value(), c.attendu.has_value());
        if (lu) {
            EXPECT_EQ(lu->code, c.attendu->code);
            EXPECT_EQ(lu->taille, c.attendu->taille);
        }
    }
}

} // namespace
