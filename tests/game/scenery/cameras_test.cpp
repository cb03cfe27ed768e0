/*
 * Checks the camera button, three panning cameras and the shake by pressing the button or running
 * frames and then reading the mode, position and direction of view. The shake is started through
 * the shared state's shootcheck flag, which it clears itself when it ends.
 */
#include "game/scenery/cameras.h"

#include "controllers/camera/follow_camera.h"
#include "game/core/game_manager.h"
#include "support/engine_test.h"

namespace game {
namespace {

using SceneryCameras = EngineTest;

TEST_F(SceneryCameras, TheButtonGoesRoundTheModesAndTheSecondView) {
  using Mode = controllers::FollowCamera::Mode;
  const auto& follower = spawn("Follow camera").add<controllers::FollowCamera>();
  cameractive& button = spawn("Button").add<cameractive>();
  button.cam = {follower.object(), spawn("Cab camera")};
  button.cam.switch_off({cameractive::second_view});
  // The second press shows the other camera and leaves the mode at high; the third returns to the
  // follow camera and moves the mode on to close.
  for (const auto& [mode, following] :
       {std::pair{Mode::high, true}, {Mode::high, false}, {Mode::close, true}, {Mode::chase, true}}) {
    button.camer();
    EXPECT_EQ(follower.mode(), mode);
    EXPECT_EQ(button.cam[cameractive::follow_view]->active(), following);
    EXPECT_EQ(button.cam[cameractive::second_view]->active(), !following);
  }
}

TEST_F(SceneryCameras, PanningCamerasSweepRightAtTheirPaceAndFaceTheTarget) {
  Object& target = spawn("Target", {0, 0, 100});
  camermove& by_frame = spawn("A").add<camermove>();
  by_frame.traget = target;
  by_frame.speed = 0.1f;
  camermovementt& fixed = spawn("B").add<camermovementt>();
  fixed.target = target;
  lookat& by_time = spawn("C").add<lookat>();
  by_time.target = target;
  by_time.speed = 4;
  run_seconds(1);
  // The first camera moves 0.1 a frame, so 30 frames make 3 metres; the third moves 4 a second.
  // The second is given no speed here and keeps its own pace of 2.5.
  for (const auto& [camera, metres] :
       {std::pair{&by_frame.object(), 3.f}, {&fixed.object(), 2.5f}, {&by_time.object(), 4.f}}) {
    EXPECT_NEAR(camera->position().x, metres, 0.01f);
    EXPECT_TRUE(is_near(camera->forward(), glm::normalize(target.position() - camera->position())));
  }
}

TEST_F(SceneryCameras, AShakeEndsByItselfAndLeavesTheCameraLevel) {
  const Object& camera = spawn("Camera").add<cameffect>().object();
  state().shootcheck = true;
  run_frames(2);
  EXPECT_FALSE(is_near(camera.forward(), z_axis));
  run_seconds(0.3f);
  EXPECT_FALSE(state().shootcheck);
  EXPECT_TRUE(is_near(camera.forward(), z_axis));
}

}  // namespace
}  // namespace game
