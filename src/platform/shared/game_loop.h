#pragma once

#include <memory>
#include <optional>

#include "engine/audio/audio_output.h"
#include "engine/engine.h"
#include "engine/input/input.h"
#include "engine/render/renderer.h"
#include "engine/time/frame_pacer.h"

namespace platform {
using namespace engine;

/// The game with its picture and sound, kept in step with the wall clock. It stands still while the player cannot see
/// it. A Host must outlive it.
class GameLoop {
 public:
  /// A graphics context must be current. Throws std::runtime_error when it cannot run the shaders.
  explicit GameLoop(uint64_t seed);

  /// Runs the frames that are due at `now`, in seconds of the wall clock. Says whether it has drawn a new picture.
  bool advance(double now, const Screen& screen);
  double seconds_until_due(double now) const { return pacer_.seconds_until_due(now); }
  bool is_running() const { return !in_background_ && renderer_; }

  void set_in_background(bool in_background);
  void lose_graphics();
  void restore_graphics() { renderer_.emplace(Renderer::Settings{}); }

 private:
  void stand_still();

  std::optional<Renderer> renderer_;
  std::unique_ptr<Engine> game_;
  AudioOutput audio_;
  FramePacer pacer_;
  bool in_background_ = false;
};

/// Whether an OpenGL renderer of that name draws on the processor, where every further sample costs dearly.
bool is_software_renderer(std::string_view name);

}  // namespace platform
