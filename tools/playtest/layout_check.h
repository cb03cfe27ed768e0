#pragma once

#include <optional>
#include <string>

namespace playtest {

/// What is wrong with the controls that the player can reach now: one too small for a thumb, off the safe area, or
/// overlapping another. Panels that only block touches do not count.
std::optional<std::string> find_layout_fault();

}  // namespace playtest
