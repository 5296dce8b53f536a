#pragma once

#include <QIcon>

// The program's icon: the images drawn at build time from the SVG installed in the icon theme.
[[nodiscard]] QIcon iconeVireloup();
