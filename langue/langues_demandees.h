#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// What the environment names, by the variable's name; none where it is unset.
using TEnvironnement = std::function<std::optional<std::string>(std::string_view)>;

// The languages the user asks for, the first preferred, as gettext reads them: the locale is the
// first set and non-empty of LC_ALL, LC_MESSAGES and LANG; where it is "C" or "POSIX" the
// program speaks its own language and nothing else counts. Else LANGUAGE's list (separated by
// colons) comes first, then the locale, and then `langueSysteme` (the desktop's language where
// the system does not give it through the environment, as Windows does). Each name yields its
// language and region then its language alone ("de_AT.UTF-8@euro" gives "de_AT", "de"), once.
[[nodiscard]] std::vector<std::string> languesDemandees(const TEnvironnement& environnement,
                                                        std::string_view langueSysteme = {});
