#pragma once

#include "controllers/car/car.h"
#include "engine/audio/audio_source.h"

namespace controllers {

struct CarEffectsSettings {
  float roll = 0.35f, pitch = 0.18f;  ///< Degrees of lean for each metre a second, each second.
  float sway_rate = 9;                ///< Radians a second: lower feels heavier.
  float idle_pitch = 1, top_pitch = 2.3f;
};

/// On a car: what one sees and hears of its driving. Fill in every part before its first frame.
class CarEffects final : public Behaviour {
 public:
  struct Wheel {
    ObjectRef object;  ///< At the hub, whose height is its radius.
    bool steers = false;
  };

  explicit CarEffects(const CarEffectsSettings& settings = {}) : settings(settings) {}

  void on_start() override;
  void on_update() override;
  void on_collision_enter(const Collision& collision) override;

  CarEffectsSettings settings;
  std::vector<Wheel> wheels;
  ObjectRef leaning_body, brake_lights, reversing_lights;
  Ref<AudioSource> engine_sound, bump_sound;

 private:
  void move_wheels(float seconds);
  void lean(float seconds);
  void sound_engine(float seconds);

  Ref<Car> car_;
  Ref<Rigidbody> body_;
  std::vector<Vec3> hubs_;
  double rolled_ = 0;  ///< Metres.
  float last_velocity_ = 0;
  Vec2 lean_{0}, lean_velocity_{0};  ///< Pitch and roll.
  double next_bump_ = 0;
};

}  // namespace controllers
