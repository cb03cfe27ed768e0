#pragma once

#include "content/hud/widgets.h"
#include "controllers/character/shooter.h"
#include "game/opponents/soldiers.h"

namespace content::ui {

/// The gun's controls at the right thumb, the player's health bar and the blood flash.
struct ShooterControls {
  Object& fire;    ///< "TriggerBtn": held, it fires; it pulses while the aim help has a target.
  Object& aim;     ///< "AimBtn": lowers and raises the gun.
  Object& health;  ///< The bar's group.
  Object& bar;     ///< "Healthfilling", with the Image.
  Object& blood;   ///< "BloodImage", a red edge round the screen, its Image switched off.
};

ShooterControls add_shooter_controls(Object& playing, controllers::Shooter& shooter, game::weaponcount& aim);

}  // namespace content::ui
