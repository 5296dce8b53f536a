#include "tests/support/descripteurs.h"

#include <windows.h>

std::size_t descripteursOuverts() {
    DWORD poignees = 0;
    ::GetProcessHandleCount(::GetCurrentProcess(), &poignees);
    return poignees;
}
