#pragma once

#include "engine/scene/behaviour.h"

namespace game {
using namespace engine;

/// On the jet ski: at the ramp's "JET" trigger a jump camera comes on and the floating tiles beyond the ramp let it
/// through; the dome moves under it while it is low, and once it is up again the tiles close and the camera goes.
class jet_ski_stunt_1 final : public Behaviour {
 public:
  static constexpr float low = 30;  ///< The height of "JETSKI" below which it is low.
  static constexpr int tiles = 4;
  static constexpr float tilt = 43, tilt_seconds = 1.5f;

  void on_start() override;
  void on_trigger_enter(Collider& other) override;
  void on_trigger_exit(Collider& other) override;
  void on_update() override;

  void ROTX();
  void RESUME_TIME();
  void cam_fo0();

  ObjectRef jetski;  ///< "JETSKI", found when it starts.
  bool b_coll_on = false, b_coll_on2 = false;

 private:
  static void set_tiles_passable(bool passable);
};

}  // namespace game
