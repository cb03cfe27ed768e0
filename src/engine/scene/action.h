#pragma once

#include <concepts>
#include <functional>
#include <vector>

#include "engine/scene/dispatcher.h"

namespace engine {

/// Something to call later, as a scene binds it to a button or an event. An empty action does nothing.
class Action {
 public:
  Action() = default;

  /// An operation of a component, with its arguments: `{panel, &levelselection::select, 3}`.
  template <std::derived_from<Component> Owner, class Base, class... Params, class... Args>
  Action(Owner& owner, void (Base::*method)(Params...), Args... arguments)
      : call_([target = Ref<Owner>(owner), method, arguments...] {
          if (!target) return;
          dispatcher().run(*target, "a bound operation", [&] { ((*target).*method)(arguments...); });
        }) {}

  template <std::invocable Call>
  requires(!std::same_as<Call, Action>) Action(Call call)
      : call_([call]() mutable { dispatcher().run("a bound action", call); }) {}

  void operator()() const {
    if (call_) call_();
  }

 private:
  std::function<void()> call_;
};

/// The actions bound to one occurrence, run in the order they were added.
class Event {
 public:
  void add(Action action) { actions_.push_back(std::move(action)); }
  void clear() { actions_.clear(); }
  bool empty() const { return actions_.empty(); }

  void raise() const {
    // On a copy, since an action may bind or clear.
    for (const Action& action : std::vector<Action>(actions_)) action();
  }

 private:
  std::vector<Action> actions_;
};

}  // namespace engine
