#pragma once

#include "cli/console.h"

#include <string>
#include <vector>

// The commands of vireloup-cli; each takes the arguments after its name and returns the exit
// status.
int commandeLire(const std::vector<std::string>& arguments, TConsole& console);
int commandeInverser(const std::vector<std::string>& arguments, TConsole& console);
int commandeOrigine(const std::vector<std::string>& arguments, TConsole& console);
