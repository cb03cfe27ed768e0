/*
 * Takes behaviours from enrolment to their frame calls. They wait in unstarted_ until run_starts()
 * creates and starts them, then join the rosters that run_each() walks. Both call handlers through
 * handle(), which hands a missing object to report().
 */
#include "engine/scene/dispatcher.h"

#include "engine/base/log.h"

namespace engine {

void Dispatcher::run_starts() {
  // A start may wake further behaviours, older ones included, and those start in this frame too.
  for (bool any_started = true; any_started;) {
    any_started = false;
    // By index, since a handler may add components and so enrol more behaviours here.
    for (size_t i = 0; i < unstarted_.size(); ++i) {
      Behaviour* behaviour = unstarted_[i].get();
      if (!behaviour || behaviour->created_ || !behaviour->object().active()) continue;
      behaviour->created_ = true;
      handle(*behaviour, Handler::create, &Behaviour::on_create);
    }
    for (size_t i = 0; i < unstarted_.size(); ++i) {
      Behaviour* behaviour = unstarted_[i].get();
      if (!behaviour || !behaviour->is_live()) continue;
      any_started = true;
      // Woken by a start in this very pass: the flag above forces another round, which creates it
      // first.
      if (!behaviour->created_) continue;
      behaviour->started_ = true;
      for (Roster* roster : {&stepping_, &updating_, &late_updating_}) roster->push_back(behaviour);
      handle(*behaviour, Handler::start, &Behaviour::on_start);
    }
    // One that was created but is disabled stays enrolled.
    std::erase_if(unstarted_, [](Ref<Behaviour> behaviour) { return !behaviour || behaviour->started_; });
  }
}

void Dispatcher::run_each(Roster& roster, Handler handler, void (Behaviour::*method)()) {
  size_t kept = 0;
  // Compacts in place: of A, a removed one and B, B moves to slot 1 and the size becomes 2.
  // Disabled behaviours keep their place.
  for (const Ref<Behaviour> entry : roster) {
    Behaviour* behaviour = entry.get();
    if (!behaviour || !behaviour->may_have(handler)) continue;
    roster[kept++] = entry;
    if (behaviour->is_live()) handle(*behaviour, handler, method);
  }
  roster.resize(kept);
}

std::string_view Dispatcher::name_of(Handler handler) {
  constexpr std::string_view names[] = {
      "on_create",         "on_start",        "on_physics_step", "on_update",          "on_late_update",
      "on_trigger_enter",  "on_trigger_stay", "on_trigger_exit", "on_collision_enter", "on_collision_stay",
      "on_collision_exit", "on_pointer_down", "on_pointer_drag", "on_pointer_up"};
  static_assert(std::size(names) == size_t(Handler::pointer_up) + 1);
  return names[size_t(handler)];
}

void Dispatcher::report(const Component* owner, std::string_view what, const MissingObject& missing) {
  ++aborted_handlers_;
  const std::string place =
      owner ? formatted("{} of {} on \"{}\"", what, owner->type().name, owner->object().name()) : std::string(what);
  // Every abort counts, but each place is logged once.
  if (reported_.insert(place).second) warn("{} ended early at {}.", place, missing.what());
}

}  // namespace engine
