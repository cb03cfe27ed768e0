#pragma once

#include <string>
#include <vector>

#include "engine/scene/behaviour.h"
#include "engine/scene/slots.h"

namespace game {
using namespace engine;

/// On "GamePlay": keeps four arena cars counted, and brings a new one into the pen 10 s after each loss.
class addenemy final : public Behaviour {
 public:
  static constexpr int cars_in_play = 4;
  static constexpr float respawn_seconds = 10;

  void on_update() override;
  void addobj();

  Slots position;                   ///< Spawn points; template 0 comes in at the first, the others at the rest.
  std::vector<std::string> projet;  ///< The four enemy car templates, one for each slot.
  ObjectRef pro, pro1, pro2, pro3;  ///< The car made last from each template.
  ObjectRef parent;                 ///< Where new cars go; the top of the scene when empty.
  int no = 0;

 private:
  int next_point_ = 0;
};

}  // namespace game
