#pragma once

#include <string>

#include "engine/scene/object.h"

/// The boat's cannon, its shells, and what they do where they land. The cannon stands on its origin and faces +Z.
namespace content {
using namespace engine;

struct CannonParts {
  Object& root;
  Object& turret;  ///< Turns about its local Y: the carriage and the shield.
  Object& barrel;  ///< Rises about its local X.
  Object& muzzle;  ///< At the barrel's mouth, facing the way it points.
};
/// A short naval gun on a round pedestal, with a shield, some 1.6 m tall.
CannonParts add_cannon(Object& parent, std::string name, Vec3 position = Vec3{0});

/// A shell's looks, body and collider, for a template. `radius` is the collider's, which may be larger than the shell.
void furnish_shell(Object& shell, float radius);
/// The templates "ShellSplash" (on the sea at `sea_level`), "ShellBlast", "MuzzleFlash" and "ShipExplosion".
void define_gunnery_effects(float sea_level);

}  // namespace content
