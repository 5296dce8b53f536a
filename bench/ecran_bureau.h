#pragma once

#include <filesystem>

// Under QT_QPA_PLATFORM=offscreen, a screen of a desktop's size (1920 × 1080) rather than the
// platform's 800 × 600, in which the window opens so narrow that its track view is some hundred
// pixels wide and every paint of it costs a fraction of what a user's costs. The platform's
// setting is written in `dossier`; call it before the application is made. Another platform is
// left as it is.
void ecranDeBureau(const std::filesystem::path& dossier);
