/*
 * Runs delayed calls and routines once their deadlines have passed, each measured in game time or
 * real time. start() runs a routine at once up to its first wait and lists it only if it goes on;
 * run_due() then handles the calls before the routines and drops entries whose owner is gone.
 */
#include "engine/time/scheduler.h"

#include "engine/scene/dispatcher.h"
#include "engine/time/clock.h"

namespace engine {
namespace {

double now_of(Wait::Kind kind) { return kind == Wait::Kind::game_time ? game_clock().now() : game_clock().real_now(); }

}  // namespace

Scheduler::Deadline Scheduler::Deadline::after(Wait wait) {
  return {wait.kind, now_of(wait.kind) + wait.seconds, game_clock().frame()};
}

// The frame test makes even a wait of 0 seconds last until the next frame.
bool Scheduler::Deadline::passed() const { return game_clock().frame() > set_in_frame && has_come(time, now_of(kind)); }

void Scheduler::call_after(Behaviour& owner, float seconds, std::function<void()> call) {
  calls_.push_back({owner, Deadline::after(wait_seconds(seconds)), std::move(call)});
}

void Scheduler::start(Behaviour& owner, Routine routine) {
  WaitingRoutine waiting{owner, owner.routine_epoch_, {}, std::move(routine)};
  if (resume(waiting)) routines_.push_back(std::move(waiting));
}

void Scheduler::run_due() {
  for (auto entry = calls_.begin(); entry != calls_.end();) {
    const bool due = entry->owner && entry->deadline.passed();
    if (due) dispatcher().run(*entry->owner, "a delayed call", entry->call);
    // A call is erased only after it has run, since the entry holds its function. Entries added
    // meanwhile at the back leave the iterator valid.
    entry = due || !entry->owner ? calls_.erase(entry) : std::next(entry);
  }
  for (auto entry = routines_.begin(); entry != routines_.end();) {
    // A changed epoch in the owner ends the routines started under the old one.
    bool goes_on = entry->owner && entry->owner->routine_epoch_ == entry->epoch;
    if (goes_on && entry->deadline.passed()) goes_on = resume(*entry);
    entry = goes_on ? std::next(entry) : routines_.erase(entry);
  }
}

bool Scheduler::resume(WaitingRoutine& waiting) {
  bool goes_on = false;
  dispatcher().run(*waiting.owner, "a routine", [&] { goes_on = waiting.routine.resume(); });
  if (goes_on) waiting.deadline = Deadline::after(waiting.routine.waiting_for());
  return goes_on;
}

}  // namespace engine
