#pragma once

#include <memory>

namespace engine {

/// Makes the scene's audio sources heard. Without a sound device it does nothing.
class AudioOutput {
 public:
  AudioOutput();
  ~AudioOutput();

  /// Once after each frame.
  void update();
  /// Holds every sound until the next update: for a game that goes into the background.
  void suspend();

 private:
  class Device;
  std::unique_ptr<Device> device_;
};

}  // namespace engine
