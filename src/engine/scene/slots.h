#pragma once

#include <initializer_list>
#include <span>
#include <vector>

#include "engine/scene/object.h"

namespace engine {

/// The numbers of some slots, as a small value that can stand in a constant table.
class SlotSet {
 public:
  constexpr SlotSet() = default;
  constexpr SlotSet(std::initializer_list<int> slots) {
    for (const int slot : slots) bits_ |= uint64_t{1} << slot;
  }
  /// From `first` to `last`, both included.
  static constexpr SlotSet range(int first, int last) {
    SlotSet set;
    for (int slot = first; slot <= last; ++slot) set = set + SlotSet{slot};
    return set;
  }

  constexpr SlotSet operator+(SlotSet other) const {
    other.bits_ |= bits_;
    return other;
  }
  constexpr bool empty() const { return bits_ == 0; }
  constexpr bool contains(int slot) const { return slot >= 0 && slot < 64 && (bits_ >> slot & 1); }
  /// The lowest, of a set that is not empty.
  constexpr int first() const { return __builtin_ctzll(bits_); }

  /// In rising order.
  template <class Visit>
  void for_each(Visit visit) const {
    for (uint64_t rest = bits_; rest != 0; rest &= rest - 1) visit(__builtin_ctzll(rest));
  }

 private:
  uint64_t bits_ = 0;
};

/// A component's numbered references to objects, filled by the scene. Using a slot that holds nothing throws.
class Slots {
 public:
  Slots() = default;
  Slots(std::initializer_list<ObjectRef> objects) : objects_(objects) {}
  /// `count` slots that all hold `filler`.
  Slots(int count, ObjectRef filler) : objects_(size_t(count), filler) {}

  ObjectRef operator[](int slot) const { return slot >= 0 && slot < size() ? objects_[size_t(slot)] : ObjectRef(); }
  int size() const { return int(objects_.size()); }
  auto begin() const { return objects_.begin(); }
  auto end() const { return objects_.end(); }

  void put(int slot, ObjectRef object) {
    if (slot >= size()) objects_.resize(size_t(slot) + 1);
    objects_[size_t(slot)] = object;
  }
  void put(SlotSet slots, ObjectRef object) {
    slots.for_each([&](int slot) { put(slot, object); });
  }
  void append(ObjectRef object) { objects_.push_back(object); }

  void set_active(SlotSet slots, bool active) const {
    slots.for_each([&](int slot) { (*this)[slot]->set_active(active); });
  }
  void switch_on(SlotSet slots) const { set_active(slots, true); }
  void switch_off(SlotSet slots) const { set_active(slots, false); }
  void set_scale(SlotSet slots, float scale) const {
    slots.for_each([&](int slot) { (*this)[slot]->set_local_scale(scale); });
  }

 private:
  std::vector<ObjectRef> objects_;
};

}  // namespace engine
