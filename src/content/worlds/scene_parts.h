#pragma once

#include <string>

#include "content/worlds/world.h"
#include "engine/scene/action.h"
#include "engine/scene/slots.h"
#include "game/core/level_steps.h"

/// What makes the fixed names, slots and numbers in the components harmless to a scene.
namespace content {

/// An empty object for a slot or a name that the scene has no use for. It has a body, which takes no part in physics.
Object& spare(std::string name = "Spare");
/// That many slots, all holding one spare until they are given something better.
Slots spare_slots(int count);

/// A parent for an object that a component will put at `fixed`, chosen so that the object then stands at `wanted`.
Object& add_anchor_for(Object& parent, const game::LocalPose& fixed, const Pose& wanted);

inline Object& add_child_at(Object& parent, std::string name, const Pose& pose) {
  return parent.add_child(std::move(name), pose.position, {0, pose.heading, 0});
}

/// Runs an action when its object is first active, or some seconds later.
class OnStart final : public Behaviour {
 public:
  explicit OnStart(Action action, float delay = 0) : action_(std::move(action)), delay_(delay) {}

  void on_start() override { delay_ > 0 ? call_after(delay_, action_) : action_(); }

 private:
  Action action_;
  float delay_;
};

/// Runs an action when its object is sent a message, as by the cue of a clip.
class OnMessage final : public Behaviour {
 public:
  OnMessage(std::string_view message, Action action) : action_(std::move(action)) { listen(message, &OnMessage::act); }

 private:
  void act() { action_(); }

  Action action_;
};

}  // namespace content
