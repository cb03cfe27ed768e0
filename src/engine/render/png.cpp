/*
 * Writes a texture to a PNG file through stb_image_write.
 */
#include "engine/render/png.h"

#include <stdexcept>

#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb/stb_image_write.h>

namespace engine {

void save_png(const Texture& texture, const std::string& path) {
  constexpr int channels = sizeof(Rgba8);
  // Textures hold their bottom row first, PNG its top row. The switch is global to the library.
  stbi_flip_vertically_on_write(true);
  if (!stbi_write_png(path.c_str(), texture.width, texture.height, channels, texture.pixels.data(), 0)) {
    throw std::runtime_error("Cannot write " + path);
  }
}

}  // namespace engine
