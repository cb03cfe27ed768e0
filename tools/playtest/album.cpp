/*
 * Draws the running game off screen, saves each picture at full size and keeps a small copy for
 * the contact sheet. The sheet takes its cell size from the first copy, so the pictures of one
 * album must share one size.
 */
#include "playtest/album.h"

#include <filesystem>

#include "engine/base/text.h"
#include "engine/ui/painter.h"

namespace playtest {
namespace {

using namespace engine;

/// Each pixel is the mean of a square of `factor` by `factor`.
Texture shrunk(const Texture& picture, int factor) {
  // Pixels left over by the division are dropped: 1280 across by a factor of 3 gives 426, and the
  // last two columns go unused.
  Texture small(picture.width / factor, picture.height / factor);
  for (int y = 0; y < small.height; ++y) {
    for (int x = 0; x < small.width; ++x) {
      glm::ivec3 sum{0};
      for (int i = 0; i < factor * factor; ++i) {
        const Rgba8 pixel = picture.at(x * factor + i % factor, y * factor + i / factor);
        sum += glm::ivec3{pixel.r, pixel.g, pixel.b};
      }
      sum /= factor * factor;
      small.at(x, y) = {uint8_t(sum.r), uint8_t(sum.g), uint8_t(sum.b), 255};
    }
  }
  return small;
}

}  // namespace

Album::Album(const std::string& folder, const std::string& name) : prefix_(folder + "/" + name) {
  std::filesystem::create_directories(folder);
}

void Album::take(const std::string& caption) {
  display_.draw(paint_interface());
  const Texture picture = display_.renderer().read_pixels();
  save_png(picture, formatted("{}_{:02}_{}.png", prefix_, thumbnails_.size(), caption));
  // A picture 1280 wide is shrunk by 3. One narrower than 400 would give 0, so the factor is held
  // at 1 or more.
  thumbnails_.push_back(shrunk(picture, std::max(1, picture.width / 400)));
}

void Album::save_contact_sheet() const {
  if (thumbnails_.empty()) return;
  constexpr int columns = 4, gap = 4;
  const int rows = (int(thumbnails_.size()) + columns - 1) / columns;
  const int width = thumbnails_[0].width, height = thumbnails_[0].height;
  Texture sheet(columns * (width + gap) - gap, rows * (height + gap) - gap, colors::black);
  for (int i = 0; i < int(thumbnails_.size()); ++i) {
    // Rows count upwards, so the first pictures go into the highest one.
    const int left = i % columns * (width + gap), bottom = (rows - 1 - i / columns) * (height + gap);
    for (int y = 0; y < height; ++y) std::copy_n(&thumbnails_[size_t(i)].at(0, y), width, &sheet.at(left, bottom + y));
  }
  save_png(sheet, prefix_ + "_sheet.png");
}

}  // namespace playtest
