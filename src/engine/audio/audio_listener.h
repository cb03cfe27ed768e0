#pragma once

#include "engine/base/current.h"

namespace engine {

/// The player's ears.
class AudioListener : public Current<AudioListener> {
 public:
  /// Holds every sound where it is.
  bool pause = false;
};

inline AudioListener& audio_listener() { return AudioListener::current(); }

}  // namespace engine
