/*
 * Enrols a behaviour with the dispatcher, passes its delays and routines to the scheduler and
 * matches messages to its listeners.
 */
#include "engine/scene/behaviour.h"

#include "engine/scene/dispatcher.h"
#include "engine/time/scheduler.h"

namespace engine {

void Behaviour::call_after(float seconds, std::function<void()> call) {
  Scheduler::current().call_after(*this, seconds, std::move(call));
}

void Behaviour::start_routine(Routine routine) {
  if (object().active()) Scheduler::current().start(*this, std::move(routine));
}

// Enrolled even while inactive: the dispatcher keeps the entry until the behaviour can start.
void Behaviour::attached() {
  object().behaviours_.push_back(this);
  dispatcher().enrol(*this);
}

void Behaviour::activation_changed() {
  if (!object().active()) stop_routines();
}

void Behaviour::receive(std::string_view message) {
  for (const Listener& listener : listeners_) {
    if (listener.message == message) dispatcher().run(*this, message, listener.call);
  }
}

}  // namespace engine
