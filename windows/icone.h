#pragma once

#include <QIcon>

// The program's icon, drawn from the same SVG as the one installed in the icon theme.
[[nodiscard]] QIcon iconeVireloup();
