#pragma once

#include <functional>
#include <list>

#include "engine/base/current.h"
#include "engine/scene/behaviour.h"

namespace engine {

/// Keeps the delayed calls and waiting routines of behaviours. Both die with their behaviour.
class Scheduler : public Current<Scheduler> {
 public:
  void call_after(Behaviour& owner, float seconds, std::function<void()> call);
  void start(Behaviour& owner, Routine routine);

  /// Runs what has fallen due, in the order it was scheduled. Nothing runs in the frame that scheduled it.
  void run_due();

 private:
  struct Deadline {
    Wait::Kind kind;
    double time;
    uint64_t set_in_frame;

    static Deadline after(Wait wait);
    bool passed() const;
  };
  struct DelayedCall {
    Ref<Behaviour> owner;
    Deadline deadline;
    std::function<void()> call;
  };
  struct WaitingRoutine {
    Ref<Behaviour> owner;
    uint32_t epoch;
    Deadline deadline;
    Routine routine;
  };

  /// False when the routine has ended.
  static bool resume(WaitingRoutine& waiting);

  // Lists, because what runs may schedule more.
  std::list<DelayedCall> calls_;
  std::list<WaitingRoutine> routines_;
};

}  // namespace engine
