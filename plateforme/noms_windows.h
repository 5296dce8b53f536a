#pragma once

#include <string_view>

// Whether Windows lets a file bear the name `nom` (a name within its folder, in UTF-8). Its
// own programs take a device's name (CON, PRN, AUX, NUL, COM1 to COM9 and LPT1 to LPT9, with
// ¹, ² or ³ for a digit too, in any case) for that device, with or without an extension and
// blanks before it, and drop the dots and blanks that end a name: such a file, which a long
// path would still create, could be neither opened nor removed by them. The characters that
// no name holds (* ? : and the like) Windows refuses itself.
[[nodiscard]] bool nomTenuParWindows(std::string_view nom);
