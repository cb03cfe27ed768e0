#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/transform.h"

namespace engine {

class Behaviour;
class Object;
using ObjectRef = Ref<Object>;

/// A node of the scene: a named transform with components and children. Made by spawn() and add_child().
class Object final : public Tracked, public Transform {
 public:
  ~Object();

  const std::string& name() const { return name_; }
  const std::string& tag() const { return tag_; }
  void set_name(std::string name);
  void set_tag(std::string tag);

  /// Switched on, and so is every ancestor.
  bool active() const { return active_; }
  /// Its own switch.
  bool active_self() const { return active_self_; }
  void set_active(bool active);

  /// Empty for an object at the top of the scene.
  ObjectRef parent() const { return parent_; }
  Object& root();
  bool is_within(const Object& ancestor) const;
  const std::vector<Object*>& children() const { return children_; }
  Object& child(size_t index) const;
  /// A child by name, active or not; "Arm/Hand" names a grandchild.
  ObjectRef find_child(std::string_view path) const;
  Object& child(std::string_view path) const;
  Object& add_child(std::string name, Vec3 local_position = Vec3{0}, Vec3 local_euler = Vec3{0});
  /// Makes it the last child of `parent`, or a top object. `keep` names the position and rotation that stay.
  void set_parent(ObjectRef parent, Space keep = Space::local);

  template <class T, class... Args>
  T& add(Args&&... arguments) {
    auto component = std::make_unique<T>(std::forward<Args>(arguments)...);
    T& added = *component;
    attach(std::move(component), ComponentType::of<T>());
    return added;
  }
  /// Its first component of that class; null when it has none.
  template <class T>
  T* try_get() const {
    for (const auto& component : components_) {
      if (&component->type() == &ComponentType::of<T>()) return static_cast<T*>(component.get());
      if constexpr (!std::is_final_v<T>) {
        if (T* found = dynamic_cast<T*>(component.get())) return found;
      }
    }
    return nullptr;
  }
  template <class T>
  T& get() const {
    T* component = try_get<T>();
    if (!component) throw_missing(ComponentType::of<T>().name + " on \"" + name_ + "\"");
    return *component;
  }
  /// Looks here, then in the ancestors.
  template <class T>
  T* try_get_above() const {
    T* component = try_get<T>();
    return component || !parent_ ? component : parent_->try_get_above<T>();
  }
  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }
  const std::vector<Behaviour*>& behaviours() const { return behaviours_; }

  /// Calls every behaviour here that listens for the message; one that nobody listens for is ignored.
  void send(std::string_view message);

  /// Removes it and its children at the end of the frame in which `seconds` of game time have passed.
  /// Of several requests the earliest wins.
  void destroy(float seconds = 0);
  /// A top object that calls this outlives its scene.
  void keep_across_loads() { kept_across_loads_ = true; }

 private:
  friend class Scene;
  friend class Behaviour;

  Object(std::string name, Object* parent);
  void attach(std::unique_ptr<Component> component, ComponentType& type);
  void detach(Component& component);
  void link(Object* parent);
  void unlink();
  void refresh_activation();

  std::string name_;
  std::string tag_;
  Object* parent_ = nullptr;
  std::vector<Object*> children_;
  std::vector<std::unique_ptr<Component>> components_;
  std::vector<Behaviour*> behaviours_;
  bool active_self_ = true;
  bool active_ = false;
  bool kept_across_loads_ = false;
};

}  // namespace engine
