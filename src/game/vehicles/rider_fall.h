#pragma once

#include "controllers/bike/bike.h"

namespace game {
using namespace engine;

/// On a bike: throws its rider off while the game says the rider is falling, and seats them again once it no
/// longer does (a continue puts the rider back on the trail).
class RiderFall final : public Behaviour {
 public:
  void on_start() override { bike_ = object().get<controllers::Bike>(); }
  void on_update() override;

 private:
  Ref<controllers::Bike> bike_;
};

}  // namespace game
