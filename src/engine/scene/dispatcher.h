#pragma once

#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/current.h"
#include "engine/scene/behaviour.h"

namespace engine {

/// Makes every call into the game's code. A call that meets a missing object ends there, is logged once and counted,
/// and the game goes on.
class Dispatcher : public Current<Dispatcher> {
 public:
  /// Runs an operation, delayed call or routine step of `owner`; `what` names it in the log.
  template <class Call>
  void run(Component& owner, std::string_view what, Call&& call) {
    guard(&owner, what, call);
    ++owner.type().runs;
  }
  /// Runs code that belongs to no component.
  template <class Call>
  void run(std::string_view what, Call&& call) {
    guard(nullptr, what, call);
  }

  /// Calls a handler on the live behaviours of an object that have started.
  template <class... Params, class... Args>
  void notify(Object& object, Handler handler, void (Behaviour::*method)(Params...), Args&... arguments) {
    for (size_t i = 0; i < object.behaviours().size(); ++i) {
      Behaviour& behaviour = *object.behaviours()[i];
      if (behaviour.is_live() && behaviour.started()) handle(behaviour, handler, method, arguments...);
    }
  }

  void enrol(Behaviour& behaviour) { unstarted_.push_back(behaviour); }
  /// Creates and starts whatever has become live, oldest first.
  void run_starts();
  void run_physics_step() { run_each(stepping_, Handler::physics_step, &Behaviour::on_physics_step); }
  void run_updates() { run_each(updating_, Handler::update, &Behaviour::on_update); }
  void run_late_updates() { run_each(late_updating_, Handler::late_update, &Behaviour::on_late_update); }

  int aborted_handlers() const { return aborted_handlers_; }

 private:
  using Roster = std::vector<Ref<Behaviour>>;

  template <class Call>
  void guard(const Component* owner, std::string_view what, Call&& call) {
    try {
      call();
    } catch (const MissingObject& missing) {
      report(owner, what, missing);
    }
  }

  template <class... Params, class... Args>
  void handle(Behaviour& behaviour, Handler handler, void (Behaviour::*method)(Params...), Args&... arguments) {
    if (!behaviour.may_have(handler)) return;
    try {
      (behaviour.*method)(arguments...);
    } catch (const MissingObject& missing) {
      report(&behaviour, name_of(handler), missing);
    }
    if (behaviour.may_have(handler)) ++behaviour.type().runs;
  }

  static std::string_view name_of(Handler handler);
  void run_each(Roster& roster, Handler handler, void (Behaviour::*method)());
  void report(const Component* owner, std::string_view what, const MissingObject& missing);

  Roster unstarted_, stepping_, updating_, late_updating_;
  std::set<std::string> reported_;
  int aborted_handlers_ = 0;
};

inline Dispatcher& dispatcher() { return Dispatcher::current(); }

}  // namespace engine
