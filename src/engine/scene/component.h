#pragma once

#include <algorithm>
#include <cstdint>
#include <string>
#include <typeinfo>
#include <vector>

#include "engine/scene/ref.h"

namespace engine {

class Object;

/// What is known of one component class in this process.
struct ComponentType {
  std::string name;              ///< With its namespace.
  uint64_t instances = 0;        ///< Ever made.
  uint64_t runs = 0;             ///< Calls of its own handlers and of operations bound to it.
  uint32_t absent_handlers = 0;  ///< A bit for each Handler that it turned out not to have.

  template <class T>
  static ComponentType& of() {
    static ComponentType& type = add(typeid(T));
    return type;
  }
  /// Every class that has been asked about so far.
  static const std::vector<ComponentType*>& all();

 private:
  static ComponentType& add(const std::type_info& info);
};

/// Something that an object has or does. Made by Object::add(); it has no object while its constructor runs.
class Component : public Tracked {
 public:
  virtual ~Component() = default;

  Object& object() const { return *object_; }
  ComponentType& type() const { return *type_; }

  bool enabled() const { return enabled_; }
  void set_enabled(bool enabled);
  /// Enabled, on an active object.
  bool is_live() const { return live_; }

  /// Takes the component off its object at the end of the frame.
  void remove();

 protected:
  /// It has just been given its object.
  virtual void attached() {}
  /// is_live() has just changed. Also called when it is attached live, and before it is removed while live.
  virtual void liveness_changed() {}
  /// Its object has just become active or inactive, whether or not the component is enabled.
  virtual void activation_changed() {}

 private:
  friend class Object;
  friend class Scene;

  void refresh_liveness();

  Object* object_ = nullptr;
  ComponentType* type_ = nullptr;
  bool enabled_ = true;
  bool live_ = false;
};

/// Keeps a list of every T there is, live or not, oldest first: `class Camera : public Component, Listed<Camera>`.
template <class T>
class Listed {
 public:
  /// Components are only ever deleted between handlers, but a handler may add some: walk by index if one may run.
  static const std::vector<T*>& all() { return all_; }

 protected:
  explicit Listed(T* self) : self_(self) { all_.push_back(self); }
  ~Listed() { all_.erase(std::find(all_.rbegin(), all_.rend(), self_).base() - 1); }

 private:
  static inline std::vector<T*> all_;
  T* self_;
};

/// The oldest live T; an empty reference when there is none.
template <class T>
Ref<T> first_live() {
  for (T* component : T::all()) {
    if (component->is_live()) return component;
  }
  return {};
}

}  // namespace engine
