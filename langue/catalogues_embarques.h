#pragma once

#include <span>
#include <string_view>

// A catalogue that the build compiled from po/<langue>.po and put into the program, so that it
// needs no file beside it to speak, on every system.
struct TCatalogueEmbarque {
    std::string_view langue;
    std::string_view octets; // the compiled catalogue (.mo)
};

[[nodiscard]] std::span<const TCatalogueEmbarque> cataloguesEmbarques();
