#pragma once

#include <cstddef>

// How many files, folders and other objects of the system this process holds open: what a
// test counts to see that nothing was left open.
[[nodiscard]] std::size_t descripteursOuverts();
