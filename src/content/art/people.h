#pragma once

#include "content/art/mesh_kit.h"
#include "content/art/palette.h"
#include "controllers/roads/road_graph.h"
#include "engine/scene/object.h"

namespace content {

struct PersonLook {
  enum class Hair { cropped, bob, bun, ponytail, curls, cap, sun_hat, peaked_cap };
  enum class Clothes { t_shirt, jacket, dress, shorts, uniform };

  Color skin = rgb(0xf2c29b);
  Color hair_color = rgb(0x5a3a26);
  Color top = palette::blue, bottom = palette::navy;
  Hair hair = Hair::cropped;
  Clothes clothes = Clothes::t_shirt;
  bool is_child = false;  ///< Children carry a school bag.

  /// The same number always gives the same look, and numbers in a row differ clearly.
  static PersonLook adult(int number);
  static PersonLook child(int number);
  /// The player.
  static PersonLook driver();
  /// The player out shopping, in everyday clothes.
  static PersonLook shopper();

  bool operator==(const PersonLook&) const = default;
};

/// A figure with its origin at the feet, facing +Z; an adult is 1.75 m tall. Its Animation has the looping clips
/// "Idle" (the default, already playing), "Walk" (for 1.4 m a second), "Run" (for 4.5) and "Wave".
Object& make_person(Object& parent, const PersonLook& look);

/// The player on foot: a Walker with a figure, its child "Person", that stands, walks and runs with it.
Object& make_walker(Object& parent, const controllers::Pose& pose, const PersonLook& look = PersonLook::driver());

/// Someone seen through a vehicle's window, from the lap up; the top of the head is 0.9 m above the origin.
void add_seated_person(MeshKit& kit, const PersonLook& look);

}  // namespace content
