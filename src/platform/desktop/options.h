#pragma once

#include <cstdint>
#include <optional>

namespace platform {

struct Options {
  int width = 1280, height = 720;
  bool fullscreen = false;
  bool verbose = false;
  uint64_t seed = 0;  ///< By chance, unless it was given.
};

/// Nothing when help was asked for, and has been printed. Throws std::runtime_error on a bad option.
std::optional<Options> parse_options(int argc, char** argv);

}  // namespace platform
