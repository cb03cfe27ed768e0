#pragma once

#include <string>
#include <vector>

#include "playtest/offscreen_display.h"

namespace playtest {

/// Saves pictures of the running game as numbered PNGs, and all of them together as a contact sheet.
class Album {
 public:
  /// The files are `folder`/`name`_NN_caption.png and `folder`/`name`_sheet.png.
  Album(const std::string& folder, const std::string& name);

  void take(const std::string& caption);
  void save_contact_sheet() const;

 private:
  std::string prefix_;
  OffscreenDisplay display_{{.shadows = true, .multisampled = true}};
  std::vector<engine::Texture> thumbnails_;
};

}  // namespace playtest
