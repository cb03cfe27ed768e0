#pragma once

#include <vector>

#include "engine/render/light.h"
#include "engine/render/material.h"
#include "engine/scene/behaviour.h"

namespace game {
using namespace engine;

/// Switches a light on and off, a second each way, for as long as the routine's component lives.
Routine blink(Ref<Light> light);

/// Blinks a light: a second on, a second off.
class lightseffect final : public Behaviour {
 public:
  void on_start() override { start_routine(blink(lig)); }

  Ref<Light> lig;
};

/// On the sun: a button's switch for its shadows.
struct misc_toogleshadows final : Behaviour {
  void Toggle();
};

/// Gives its object's mesh one of some materials.
struct randomize_color final : Behaviour {
  void on_start() override;

  std::vector<Material> array;
};

/// Gives one part of its object's mesh one of some materials, and picks again every second.
struct randomize_by_num : Behaviour {
  void on_start() override { change(); }
  void change();

  std::vector<Material> array;
  int no = 0;  ///< The slot among the renderer's materials.
};

/// The same for a mesh with one material.
struct randomize_color_everysec final : randomize_by_num {};

/// Scrolls the texture of its object's mesh.
struct repeattex final : Behaviour {
  void on_update() override;

  float scrollSpeed = 0;  ///< Texture heights a second.
};

/// Slows the game while the jet ski passes a ramp's trigger, tagged "JET". It leaves a stopped clock stopped.
struct slow_motion final : Behaviour {
  void on_trigger_enter(Collider& other) override;
  void on_trigger_exit(Collider& other) override;
  void RESUME_TIME();
};

/// Makes its character begin at rest.
struct Testscript final : Behaviour {
  void on_start() override;
};

}  // namespace game
