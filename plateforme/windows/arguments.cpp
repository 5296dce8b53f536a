#include "plateforme/arguments.h"

#include "plateforme/windows/systeme.h"

#include <memory>

#include <shellapi.h>

std::vector<std::string> argumentsDuProgramme(int argc, char** argv) {
    int nombre = 0;
    const std::unique_ptr<LPWSTR, decltype(&::LocalFree)> larges(
        ::CommandLineToArgvW(::GetCommandLineW(), &nombre), &::LocalFree);
    // It fails only for want of memory.
    if (!larges) {
        return {argv, argv + argc};
    }
    std::vector<std::string> arguments;
    arguments.reserve(static_cast<std::size_t>(nombre));
    for (int i = 0; i < nombre; ++i) {
        arguments.push_back(etroit(larges.get()[i]));
    }
    return arguments;
}
