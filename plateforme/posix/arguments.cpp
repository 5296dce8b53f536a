#include "plateforme/arguments.h"

std::vector<std::string> argumentsDuProgramme(int argc, char** argv) {
    return {argv, argv + argc};
}
