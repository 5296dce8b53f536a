#pragma once

#include <string>
#include <vector>

// The arguments the program was started with, its own name first, in UTF-8 as the core takes
// names: on Windows from its command line in UTF-16, which holds any name, where `argv` has
// them in the ANSI code page, which holds few.
[[nodiscard]] std::vector<std::string> argumentsDuProgramme(int argc, char** argv);
