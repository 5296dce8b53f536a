#pragma once

// Whether the error output is a terminal, where a line may be rewritten in place.
[[nodiscard]] bool erreursSurTerminal();
