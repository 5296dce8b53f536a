#pragma once

#include <optional>
#include <string>
#include <string_view>

// The junction as BRouter's comment block describes it (" 6(90)6 (0)6 (-89)2": the priority of
// the way the rider comes by, then the way taken, its angle to the right in degrees and its
// priority, then the ways left aside), for a rider coming the other way: he comes by the way
// taken, takes the way he came by at the opposite angle, and sees each other way turned by
// half a turn less that angle. The blanks before it stay. None for a text of another form.
[[nodiscard]] std::optional<std::string> carrefourInverse(std::string_view description);
