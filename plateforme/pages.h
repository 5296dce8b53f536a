#pragma once

#include <cstddef>

// Memory taken from the system by whole pages, in huge pages where it offers them. `taille` is
// a multiple of the huge page size the caller rounds to. Taking or growing a block throws
// std::bad_alloc on failure.
[[nodiscard]] void* prendsPages(std::size_t taille);
// The block grown from `ancienne` to `nouvelle` bytes, its content kept, moved where it must
// be: never copied where the system can remap it.
[[nodiscard]] void* agranditPages(void* bloc, std::size_t ancienne, std::size_t nouvelle);
void rendsPages(void* bloc, std::size_t taille) noexcept;
