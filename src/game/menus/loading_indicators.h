#pragma once

#include "engine/scene/behaviour.h"
#include "engine/scene/slots.h"

namespace game {
using namespace engine;

/// Three dots that light up one after another, go out together and start again, while a scene loads.
class Loadingdots final : public Behaviour {
 public:
  void on_start() override;

  Slots dots;  ///< At least three, in order.

 private:
  void wait();
  void wait1();
  void wait2();
  void wait3();
};

/// Keeps its object turning, anticlockwise seen from the front.
class loadingrota final : public Behaviour {
 public:
  void on_start() override;
};

/// Marks the loading panel; it has no behaviour.
class loading1 final : public Behaviour {};

}  // namespace game
