#include "plateforme/langue_systeme.h"

#include <windows.h>

std::string langueDuSysteme() {
    // The language of the user's interface (not of their formats), as "de-DE", in gettext's
    // form "de_DE".
    wchar_t nom[LOCALE_NAME_MAX_LENGTH];
    const LCID langueInterface = MAKELCID(GetUserDefaultUILanguage(), SORT_DEFAULT);
    if (LCIDToLocaleName(langueInterface, nom, LOCALE_NAME_MAX_LENGTH, 0) == 0) {
        return {};
    }
    std::string langue;
    for (const wchar_t* c = nom; *c != L'\0'; ++c) {
        // Names are ASCII letters, digits and dashes.
        langue += *c == L'-' ? '_' : static_cast<char>(*c);
    }
    return langue;
}
