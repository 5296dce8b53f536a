#include "plateforme/noms_windows.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

// A device's name takes the device, whatever comes after its first dot and whatever blanks end
// it; a name that only begins like one, or holds one further on, is a file's.
TEST(NomsWindows, ADevicesNameOrADotOrBlankAtTheEndIsRefused) {
    const std::vector<std::pair<std::string, bool>> cas = {
        {"tour_INV.gpx", true},
        {"CON", false},
        {"con.gpx", false},
        {"Con.old_INV.gpx", false},
        {"NUL.tar.gz", false},
        {"prn", false},
        {"AUX.gpx", false},
        {"CON .x_INV.gpx", false},
        {"nul  ", false},
        {"COM1.gpx", false},
        {"com9", false},
        {"LPT1_INV.gpx", true},
        {"lpt5.x_DEP_12.gpx", false},
        {"COM\u00B9.gpx", false},
        {"LPT\u00B3", false},
        {"COM\u00B4.gpx", true},
        {"COM0.gpx", true},
        {"COM10.gpx", true},
        {"COM", true},
        {"LPT.gpx", true},
        {"CONS.gpx", true},
        {"CON_INV.gpx", true},
        {"xCON.gpx", true},
        {" CON.gpx", true},
        {"tour_DEP_CON.gpx", true},
        {"tour_DEP_NUL", true},
        {".gpx", true},
        {"tour_INV.", false},
        {"tour_INV.gpx ", false},
        {"tour_INV. . ", false},
        {"tour .gpx", true},
        {"été_INV.gpx", true},
    };
    for (const auto& [nom, tenu] : cas) {
        EXPECT_EQ(nomTenuParWindows(nom), tenu) << nom;
    }
}

} // namespace
