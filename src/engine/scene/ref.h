#pragma once

#include <concepts>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

namespace engine {

/// Thrown on the use of a dead handle, an empty slot or an absent component. It ends the handler, not the game.
class MissingObject : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

[[noreturn]] void throw_missing(const std::string& what);

/// Base of everything that a Ref can point at.
class Tracked {
 public:
  Tracked(const Tracked&) = delete;
  Tracked& operator=(const Tracked&) = delete;

 protected:
  Tracked();
  ~Tracked();

 private:
  template <class>
  friend class Ref;

  struct Entry {
    Tracked* target = nullptr;
    uint32_t generation = 0;
  };
  /// Entry 0 stays empty: it is where unset handles point.
  static std::vector<Entry> entries_;
  static std::vector<uint32_t> free_entries_;

  uint32_t index_;
};

/// A generation-checked handle to an object or a component: false once the target is gone, and then throws on use.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(T& target) : index_(static_cast<const Tracked&>(target).index_), generation_(entry().generation) {}
  Ref(T* target) : Ref(target ? Ref(*target) : Ref()) {}
  template <class Derived>
  requires std::convertible_to<Derived*, T*> Ref(Ref<Derived> other) : Ref(static_cast<T*>(other.get())) {}

  T* get() const { return entry().generation == generation_ ? static_cast<T*>(entry().target) : nullptr; }
  T& operator*() const {
    T* target = get();
    if (!target) throw_missing(index_ ? "an object that has been removed" : "an empty reference");
    return *target;
  }
  T* operator->() const { return &**this; }
  explicit operator bool() const { return get() != nullptr; }
  bool operator==(const Ref&) const = default;

 private:
  const Tracked::Entry& entry() const { return Tracked::entries_[index_]; }

  uint32_t index_ = 0;
  uint32_t generation_ = 0;
};

}  // namespace engine
