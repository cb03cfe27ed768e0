/*
 * Defines four looks of the sky, and makes the objects that light a world or rain on it. A world
 * starts with the first sky of the table on its skybox and a sun beside it. The rain is one object
 * that carries its drops, its sound and the behaviours that keep it near the camera, so that
 * switching this object on or off switches the whole shower.
 */
#include "content/worlds/skies.h"

#include "content/sounds/sounds.h"
#include "engine/audio/audio_source.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/particles.h"
#include "game/scenery/effects.h"

namespace content {
namespace {

/// Keeps its object above the ground in front of the main camera.
class AheadOfCamera final : public Behaviour {
 public:
  // The 17 m ahead follow the camera's tilt, the 8 m up do not: a level camera at height 2 puts
  // the object at height 10, one looking 30 degrees down at 1.5. Without a main camera the object
  // stays where it is.
  void on_late_update() override {
    if (const Ref<Camera> camera = Camera::main())
      object().set_position(camera->object().to_world({0, 0, 17}) + y_axis * 8.f);
  }
};

/// Keeps its object's sound going while the object is active, so that the rain is heard whenever it falls.
class HeardWhileActive final : public Behaviour {
 public:
  // Asks at each update rather than once, so that the sound also comes back after a dry spell. It
  // needs an AudioSource on the same object.
  void on_update() override {
    auto& sound = object().get<AudioSource>();
    if (!sound.is_playing()) sound.play();
  }
};

}  // namespace

// The clear day is a Sky with its defaults, and the others name only what they change. Callers go
// by position, so the order must stay. The table is built once, and the reference stays good from
// then on.
const std::array<Sky, 4>& skies() {
  // Shared by both nights, so that the moon stays put when rain sets in. Its length is very nearly
  // 1.
  constexpr Vec3 towards_moon{0.45f, 0.62f, 0.64f};
  static const std::array<Sky, 4> all{Sky{},
                                      Sky{.zenith = rgb(0x6c7d94),
                                          .horizon = rgb(0xb4c0cc),
                                          .ground = rgb(0xa4a6aa),
                                          .fill = rgb(0xc6cfde),
                                          .sun = rgb(0x62625e),
                                          .fog_start = 15,
                                          .fog_end = 230,
                                          .cloud = rgb(0x8e9aab),
                                          .cloud_cover = 0.85f,
                                          .night_glow = 0.3f,
                                          .wetness = 1},
                                      Sky{.zenith = rgb(0x0b1438),
                                          .horizon = rgb(0x34457c),
                                          .ground = rgb(0x363850),
                                          .fill = rgb(0x465488),
                                          .sun = rgb(0x46527a),
                                          .towards_sun = towards_moon,
                                          .fog_start = 70,
                                          .fog_end = 300,
                                          .cloud = rgb(0x3b487a),
                                          .cloud_cover = 0.25f,
                                          .night_glow = 1},
                                      Sky{.zenith = rgb(0x121a30),
                                          .horizon = rgb(0x36425f),
                                          .ground = rgb(0x383b4c),
                                          .fill = rgb(0x515d86),
                                          .sun = rgb(0x262c40),
                                          .towards_sun = towards_moon,
                                          .fog_start = 15,
                                          .fog_end = 210,
                                          .cloud = rgb(0x28324c),
                                          .cloud_cover = 0.85f,
                                          .night_glow = 1,
                                          .wetness = 1}};
  return all;
}

void add_daylight(Object& root) {
  Object& sun = root.add_child("Sun");
  sun.add<Light>(Light::Kind::sun);
  sun.add<game::misc_toogleshadows>();
  root.add_child("Sky").add<Skybox>(skies().front());
}

Object& add_rain(Object& parent) {
  constexpr Color drop = rgb(0xe4f0ff).with_alpha(0.55f);
  Object& rain = parent.add_child("Rain");
  // Switched off before anything is added, so that neither drops nor sound start while the object
  // is put together.
  rain.set_active(false);
  rain.add<AheadOfCamera>();
  // With 2200 drops a second that last 0.7 s, about 1540 are in the air at once, and each falls 14
  // m.
  rain.add<ParticleSystem>(ParticleSettings{.rate = 2200,
                                            .lifetime = 0.7f,
                                            .box = {44, 8, 44},
                                            .velocity = {2.5f, -20, 1},
                                            .start_size = 0.045f,
                                            .end_size = 0.045f,
                                            .start_color = drop,
                                            .end_color = drop,
                                            .streak_seconds = 0.06f});
  auto& patter = rain.add<AudioSource>(sounds::rain());
  patter.loop = true;
  patter.volume = 0.7f;
  rain.add<HeardWhileActive>();
  return rain;
}

}  // namespace content
