#pragma once

#include "content/art/people.h"

namespace content {

/// A rifle held before the chest of a figure's "Body", pointing along the figure's +Z. `muzzle` is at the end of
/// its barrel, facing the way that shots leave.
struct Rifle {
  Object& rifle;
  Object& muzzle;
};
Rifle add_rifle(Object& body);

/// A soldier: a figure in uniform and helmet with a rifle, origin at the feet, facing +Z. Its Animation has the
/// clips "Idle" (the default, already playing), "Walk" and "Walk women" (both for 1.4 m a second, the rifle at the
/// port), "GunPlay" (aiming), "Hit" and "Death" (which end where they stop). Returns the figure, "Person".
Object& make_soldier(Object& parent, int number);

/// The arms of a figure that holds a rifle up to aim: degrees about X and Z, as `Shooter` poses them.
inline constexpr Vec3 aiming_right_arm{-84, 0, -4}, aiming_left_arm{-84, 0, 28};

}  // namespace content
