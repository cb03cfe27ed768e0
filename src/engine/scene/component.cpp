/*
 * Registers component classes on first use and keeps each component's liveness in step with its
 * own switch and its object's activation.
 */
#include "engine/scene/component.h"

#include <cxxabi.h>

#include <cstdlib>
#include <deque>
#include <memory>

#include "engine/scene/object.h"
#include "engine/scene/scene.h"

namespace engine {
namespace {

std::vector<ComponentType*>& known_types() {
  static std::vector<ComponentType*> types;
  return types;
}

}  // namespace

const std::vector<ComponentType*>& ComponentType::all() { return known_types(); }

ComponentType& ComponentType::add(const std::type_info& info) {
  // A deque never moves its elements as it grows, so the references cached by of() stay valid.
  static std::deque<ComponentType> storage;
  const std::unique_ptr<char, decltype(&std::free)> name(abi::__cxa_demangle(info.name(), nullptr, nullptr, nullptr),
                                                         &std::free);
  ComponentType& type = storage.emplace_back();
  type.name = name ? name.get() : info.name();
  known_types().push_back(&type);
  return type;
}

void Component::set_enabled(bool enabled) {
  enabled_ = enabled;
  refresh_liveness();
}

void Component::remove() { scene().remove_at_frame_end(*this); }

void Component::refresh_liveness() {
  // The flag changes before the callback, so liveness_changed() sees the new state; a call that
  // changes nothing stays silent.
  const bool live = enabled_ && object_ && object_->active();
  if (live == live_) return;
  live_ = live;
  liveness_changed();
}

}  // namespace engine
