#pragma once

// Closes a file or a folder opened by the platform layer; false, errno saying why, when the
// system reports a failure (a write it could not finish, on some file systems).
[[nodiscard]] bool ferme(int fd);
