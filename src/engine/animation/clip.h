#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/base/math.h"

namespace engine {

/// Keyframes for an object and its descendants.
struct Clip {
  enum class Property { position, euler, scale, active };

  struct Key {
    float time;
    Vec3 value;  ///< Local. For `active`, x above 0 means on, until the next key.
  };
  struct Track {
    std::string path;  ///< As Object::find_child() takes it; empty for the animated object itself.
    Property property;
    std::vector<Key> keys;  ///< At least one, by rising time.
    bool smooth = false;    ///< Eases in and out of each key.

    Vec3 sample(float time) const;
  };
  /// A message sent to the animated object when the clip passes `time`.
  struct Cue {
    float time;
    std::string message;
  };

  std::string name{};
  float seconds = 1;
  bool loops = false;
  std::vector<Track> tracks{};
  std::vector<Cue> cues{};
};

using ClipPtr = std::shared_ptr<const Clip>;

inline ClipPtr share(Clip clip) { return std::make_shared<const Clip>(std::move(clip)); }

}  // namespace engine
