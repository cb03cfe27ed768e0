/*
 * Translates key names into game keys through a fixed table in which two names may share one key.
 * held_ remembers the names that are down, so a shared key is lifted only when the last of its
 * names is released.
 */
#include "platform/shared/stand_in_keys.h"

#include "engine/input/input.h"

namespace platform {
namespace {

using namespace engine;

struct Binding {
  std::string_view name;
  Key key;
};

constexpr Binding bindings[] = {{"Left", key_left},    {"A", key_left},     {"Right", key_right}, {"D", key_right},
                                {"Up", key_up},        {"W", key_up},       {"Down", key_down},   {"S", key_down},
                                {"Space", key_action}, {"Escape", key_back}};

}  // namespace

bool StandInKeys::report(std::string_view name, bool down) {
  const Binding* binding = std::find_if(std::begin(bindings), std::end(bindings),
                                        [&](const Binding& candidate) { return candidate.name == name; });
  if (binding == std::end(bindings)) return false;
  if (down) {
    // held_ stores views, so it takes the table's name, whose characters last for the whole run.
    // The caller's may be gone after the call.
    held_.insert(binding->name);
  } else {
    held_.erase(binding->name);
  }
  const auto holds_it = [&](const Binding& other) { return other.key == binding->key && held_.contains(other.name); };
  // With Left and A both held, releasing A still reports key_left as down, because Left remains in
  // held_.
  input().report_key(binding->key, std::any_of(std::begin(bindings), std::end(bindings), holds_it));
  return true;
}

void StandInKeys::lose_focus() {
  // A name left behind here would keep its game key down when the other name for it is released
  // later.
  held_.clear();
  input().release_everything();
}

}  // namespace platform
