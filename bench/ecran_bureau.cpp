#include "bench/ecran_bureau.h"

#include <cstdlib>
#include <fstream>
#include <string>
#include <string_view>

void ecranDeBureau(const std::filesystem::path& dossier) {
    const char* const plateforme = std::getenv("QT_QPA_PLATFORM");
    if (plateforme == nullptr || std::string_view(plateforme) != "offscreen") {
        return;
    }
    const std::filesystem::path reglage = dossier / "vireloup-bench-ecran.json";
    std::ofstream(reglage) << R"({"screens": [{"name": "bureau", "x": 0, "y": 0, )"
                           << R"("width": 1920, "height": 1080, "logicalDpi": 96}]})" << '\n';
    ::setenv("QT_QPA_PLATFORM", ("offscreen:configfile=" + reglage.string()).c_str(), 1);
}
