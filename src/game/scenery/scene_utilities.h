#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/behaviour.h"

namespace game {
using namespace engine;

/// Moves the children of `fromThis` under the object named `NameOfParent`, in the order of the first three
/// character codes of their names; those with equal codes keep their order. A child with a code outside
/// `min_ACCII`..`max_ACCII` - 1 among its first three stays. The names are read half a second after the start, and
/// the children moved five seconds after it.
class SortMyWayQib final : public Behaviour {
 public:
  static constexpr float gathering_after = 0.5f, moving_after = 5;

  void on_start() override;

  std::string NameOfParent = "RANDOMT";
  ObjectRef fromThis;
  int min_ACCII = 60, max_ACCII = 125;
  int total_length = 0;  ///< Children of its own object at the start.
  std::vector<std::string> array1;
  std::vector<int> array2, array3, array4;  ///< The codes of the first, second and third character.
  std::vector<ObjectRef> gameOBJS;

 private:
  void sorter_alpha();
  void sorter_alpha_next2();
};

/// Gives everything under `XXX` that is drawn but has no collider a mesh collider, and takes away its animations,
/// once at the start. The walk stops at an object of the name that marks its end.
class mesher final : public Behaviour {
 public:
  static constexpr std::string_view end_of_walk = "ARasdasdasdROW__";

  void on_start() override { MESH_FOR_ALL(); }
  void MESH_FOR_ALL();
  /// The first object of that name below `parent`, depth first; every object passed on the way is treated.
  ObjectRef FindTransform(Object& parent, std::string_view name);

  ObjectRef XXX;
  int count_objects = 0;

 private:
  static void checker(Object& object);
};

/// The lock flags of five jet skis and of a second world, in the preference store: 1 is locked, and 0 or an absent
/// key is open. Jet skis are numbered 1 to 5; another number reads and writes nothing, and reads as open.
class prefs1 final : public Behaviour {
 public:
  static constexpr int jet_skis = 5;
  static constexpr std::string_view world2 = "WORLD22";

  /// The first run's flags: the first jet ski open, the other four and the second world locked.
  void setFIRST();
  bool check_jetski_locked(int i) const;
  bool check_world2() const;
  void unlock_jetski(int i);
  void unlock_WORLD2();

  std::vector<std::string> JETS{"JETSKI1", "JETSKI2", "JETSKI3", "JETSKI4", "JETSKI5"};

 private:
  /// Null for a number outside 1..5.
  const std::string* key_of(int i) const;
};

}  // namespace game
