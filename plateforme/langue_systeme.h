#pragma once

#include <string>

// The desktop's language where the system does not give it through the environment, in
// gettext's form ("de_DE"); empty where the environment says it (POSIX systems).
[[nodiscard]] std::string langueDuSysteme();
