/*
 * Owns one instance of each service and drives them through a frame in a fixed order. Physics runs
 * first, then input, updates, timed work and animation, and last the late updates, removals, sound
 * and saving. The services share the clock's deltas, so moving a call changes which state the
 * later ones see.
 */
#include "engine/engine.h"

#include "engine/animation/animation.h"
#include "engine/audio/audio_listener.h"
#include "engine/audio/audio_source.h"
#include "engine/base/random.h"
#include "engine/input/input.h"
#include "engine/physics/physics.h"
#include "engine/scene/dispatcher.h"
#include "engine/scene/scene.h"
#include "engine/store/preferences.h"
#include "engine/time/clock.h"
#include "engine/time/scheduler.h"
#include "engine/tween/tween.h"
#include "engine/ui/touch_router.h"

namespace engine {

/// The scene comes last, so that its components go first and find every other service still there.
struct Engine::Services {
  Services(std::vector<SceneRecipe> scenes, uint64_t seed) : chance(seed), loader(std::move(scenes)) {}

  Chance chance;
  SceneLoader loader;
  Clock clock;
  Input input;
  TouchRouter touches;
  Preferences preferences;
  AudioListener listener;
  Dispatcher dispatcher;
  Scheduler scheduler;
  Physics physics;
  Scene scene;
};

Engine::Engine(std::vector<SceneRecipe> scenes, uint64_t seed)
    : services_(std::make_unique<Services>(std::move(scenes), seed)) {}

Engine::~Engine() = default;

void Engine::run_frame() {
  Services& s = *services_;
  s.loader.advance();
  s.clock.begin_frame();
  s.dispatcher.run_starts();
  s.physics.begin_frame();
  // With a delta of 0 no physics step runs, while updates still do.
  for (int step = 0; step < Clock::physics_steps_per_frame && s.clock.delta() > 0; ++step) {
    s.dispatcher.run_physics_step();
    s.physics.step(s.clock.physics_delta());
  }
  // Input changes only here, so handlers called during the physics steps above still see the
  // previous frame's keys and fingers.
  s.input.begin_frame();
  s.touches.route(s.input);
  s.dispatcher.run_updates();
  s.scheduler.run_due();
  tween::advance_all(s.clock.delta());
  Animation::advance_all(s.clock.delta());
  // Late updates see where this frame's tweens and animations have left things.
  s.dispatcher.run_late_updates();
  s.scene.carry_out_removals();
  AudioSource::advance_all();
  s.preferences.save_changes();
}

}  // namespace engine
