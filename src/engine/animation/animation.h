#pragma once

#include <functional>
#include <map>
#include <string_view>

#include "engine/animation/clip.h"
#include "engine/scene/object.h"

namespace engine {

/// Plays one of its clips at a time. The first clip is the default one.
class Animation final : public Component, public Listed<Animation> {
 public:
  explicit Animation(std::vector<ClipPtr> clips = {}) : Listed(this), clips(std::move(clips)) {}

  /// Playing the clip that is already playing changes nothing. An unknown name is a missing object.
  void play(std::string_view name);
  void play();
  void stop() { playing_ = nullptr; }
  bool is_playing() const { return playing_ != nullptr; }
  bool is_playing(std::string_view name) const { return playing_ && playing_->name == name; }
  /// Jumps to a time in the clip that is playing.
  void seek(float seconds) { time_ = seconds; }

  /// Called by the engine once in each frame; runs the animators first.
  static void advance_all(float seconds);

  std::vector<ClipPtr> clips;
  float speed = 1;  ///< Not negative.
  /// A new clip takes over from the pose that it finds within this time.
  float blend_seconds = 0;

 private:
  struct Binding {
    ObjectRef target;
    Vec3 blend_from;
  };

  void advance(float seconds);

  ClipPtr playing_;
  std::vector<Binding> bindings_;  ///< One for each track.
  float time_ = 0, blended_ = 0;
};

/// Chooses the clip of its object's Animation by named parameters.
class Animator final : public Component, public Listed<Animator> {
 public:
  struct State {
    std::string clip{};
    std::function<bool(const Animator&)> applies{};  ///< Empty for always.
  };

  /// The first state that applies is played.
  explicit Animator(std::vector<State> states) : Listed(this), states_(std::move(states)) {}

  void set_float(std::string_view name, float value);
  void set_bool(std::string_view name, bool value) { set_float(name, value ? 1 : 0); }
  /// A parameter that was never set reads 0, or false.
  float get_float(std::string_view name) const;
  bool get_bool(std::string_view name) const { return get_float(name) != 0; }

 private:
  friend class Animation;

  void choose_state();

  std::vector<State> states_;
  std::map<std::string, float, std::less<>> parameters_;
  const State* state_ = nullptr;
  bool parameters_changed_ = true;
};

}  // namespace engine
