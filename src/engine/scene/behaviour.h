#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "engine/scene/object.h"
#include "engine/time/routine.h"

namespace engine {

class Collider;
struct Collision;

/// The calls that the engine makes on a behaviour.
enum class Handler {
  create,
  start,
  physics_step,
  update,
  late_update,
  trigger_enter,
  trigger_stay,
  trigger_exit,
  collision_enter,
  collision_stay,
  collision_exit,
  pointer_down,
  pointer_drag,
  pointer_up,
};

/// A message by name for whichever behaviours of an object listen for it. The name must outlive it: use a literal.
struct Message {
  ObjectRef target{};
  std::string_view name{};

  void send() const {
    if (target) target->send(name);
  }
  bool operator==(const Message&) const = default;
};

/// A component with rules of its own. Override the handlers that it needs, and never call the ones overridden:
/// that is how the engine learns which handlers a class lacks, and stops calling them.
class Behaviour : public Component {
 public:
  /// Once, when its object is first active, before any start of that frame.
  virtual void on_create() { lacks(Handler::create); }
  /// Once, when it is first enabled on an active object, before its first frame.
  virtual void on_start() { lacks(Handler::start); }
  /// Before each physics step, of which a frame has two, and none at time scale 0.
  virtual void on_physics_step() { lacks(Handler::physics_step); }
  /// Each frame, also at time scale 0.
  virtual void on_update() { lacks(Handler::update); }
  /// Each frame, after tweens and animation: the place for cameras and whatever follows something else.
  virtual void on_late_update() { lacks(Handler::late_update); }

  virtual void on_trigger_enter(Collider& /*other*/) { lacks(Handler::trigger_enter); }
  virtual void on_trigger_stay(Collider& /*other*/) { lacks(Handler::trigger_stay); }
  virtual void on_trigger_exit(Collider& /*other*/) { lacks(Handler::trigger_exit); }
  virtual void on_collision_enter(const Collision&) { lacks(Handler::collision_enter); }
  virtual void on_collision_stay(const Collision&) { lacks(Handler::collision_stay); }
  virtual void on_collision_exit(const Collision&) { lacks(Handler::collision_exit); }

  /// A finger on the object's collider or control. `position` is in the interface plane.
  virtual void on_pointer_down(Vec2 /*position*/) { lacks(Handler::pointer_down); }
  /// Each frame from the press to the release, even if the finger rests or the collider has been disabled.
  virtual void on_pointer_drag(Vec2 /*position*/) { lacks(Handler::pointer_drag); }
  virtual void on_pointer_up(Vec2 /*position*/) { lacks(Handler::pointer_up); }

  bool started() const { return started_; }
  bool may_have(Handler handler) const { return !(type().absent_handlers >> int(handler) & 1); }

  /// Calls `method` after `seconds` of game time, even if the object is inactive by then.
  template <class Self>
  void call_after(float seconds, void (Self::*method)()) {
    call_after(seconds, [this, method] { (static_cast<Self*>(this)->*method)(); });
  }
  void call_after(float seconds, std::function<void()> call);

  /// Runs the routine up to its first wait. It goes on if the component is disabled and ends if the object is
  /// deactivated; on an inactive object it does not begin.
  void start_routine(Routine routine);
  void stop_routines() { ++routine_epoch_; }

 protected:
  /// Makes `method` reachable by Object::send(); call it in the constructor.
  template <class Self>
  void listen(std::string_view message, void (Self::*method)()) {
    listeners_.push_back({message, [this, method] { (static_cast<Self*>(this)->*method)(); }});
  }

  void attached() override;
  void activation_changed() override;

 private:
  friend class Dispatcher;
  friend class Object;
  friend class Scheduler;

  struct Listener {
    std::string_view message;
    std::function<void()> call;
  };

  void lacks(Handler handler) { type().absent_handlers |= 1u << int(handler); }
  void receive(std::string_view message);

  std::vector<Listener> listeners_;
  uint32_t routine_epoch_ = 0;
  bool created_ = false;
  bool started_ = false;
};

}  // namespace engine
