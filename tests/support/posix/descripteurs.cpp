#include "tests/support/descripteurs.h"

#include <filesystem>
#include <iterator>

std::size_t descripteursOuverts() {
    return static_cast<std::size_t>(
        std::distance(std::filesystem::directory_iterator("/proc/self/fd"),
                      std::filesystem::directory_iterator()));
}
