#pragma once

#include <string>

#include "engine/render/texture.h"

namespace engine {

/// Throws std::runtime_error when the file cannot be written.
void save_png(const Texture& texture, const std::string& path);

}  // namespace engine
