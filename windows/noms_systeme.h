#pragma once

#include <QString>

#include <string>
#include <string_view>

// File names between the window and the core, which takes them as the system's file functions
// do: UTF-8 on every system, Windows' layer turning it into UTF-16. Not QFile::encodeName: on
// Windows it gives the ANSI code page, where most names of other scripts than the user's have
// no bytes at all.
[[nodiscard]] std::string nomSysteme(const QString& nom);
[[nodiscard]] QString nomAffiche(std::string_view nom);
