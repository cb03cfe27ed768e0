#pragma once

#include <string>

#include "engine/tween/tween.h"

namespace game {
using namespace engine;

/// Turns an object without end. The target counts from the angle that it has, so that whole turns repeat without a
/// jump.
void spin(Object& object, Tween turns);

/// Spins its object from its start on.
class Spinner : public Behaviour {
 public:
  void on_start() override { spin(object(), turns_); }

 protected:
  explicit Spinner(const Tween& turns) : turns_(turns) {}

 private:
  Tween turns_;
};

struct xxroatation final : Spinner {
  xxroatation() : Spinner({.x = 10800, .speed = 450}) {}
};
struct yroatation2 final : Spinner {
  yroatation2() : Spinner({.y = 1080, .speed = 100}) {}
};
struct yroatation3 final : Spinner {
  yroatation3() : Spinner({.y = 1080, .speed = 25}) {}
};
struct zroatation1 final : Spinner {
  zroatation1() : Spinner({.z = 1080, .speed = 200}) {}
};
struct zroatation2 final : Spinner {
  zroatation2() : Spinner({.z = -10800, .speed = 250}) {}
};
struct zroatation3 final : Spinner {
  zroatation3() : Spinner({.z = 1080, .speed = 50}) {}
};
struct LoopRotate final : Spinner {
  LoopRotate() : Spinner({.z = 1080, .speed = 5}) {}
};
struct MOVETRYE final : Spinner {
  MOVETRYE() : Spinner({.x = -1080, .speed = 35, .space = Space::world}) {}
};
struct whelling final : Spinner {
  whelling() : Spinner({.z = -1080, .speed = 500}) {}
};
struct cartrye final : Spinner {
  cartrye() : Spinner({.x = -1080, .speed = 300, .space = Space::world}) {}
};

/// Spins about the world's Y.
struct LoopRotateQib final : Behaviour {
  void on_start() override { spin(object(), {.y = 1080, .speed = speed, .space = Space::world}); }

  float speed = 50;  ///< Degrees a second.
};

/// Turns its object about its own axes in each frame, so it combines with whatever else turns it.
class Turner : public Behaviour {
 public:
  void on_update() override;

 protected:
  explicit Turner(Vec3 axis) : axis_(axis) {}

 private:
  Vec3 axis_;
};

struct RotateScript final : Turner {
  RotateScript() : Turner(z_axis) {}
};
struct StopRotation final : Turner {
  StopRotation() : Turner(y_axis) {}
};
struct TyreRotation final : Turner {
  TyreRotation() : Turner(x_axis) {}
};

/// Turns about Z by a fixed step in each frame, also while the game is paused.
struct rotate final : Behaviour {
  void on_update() override;
};

/// Turns slowly about the world's Z for some twelve minutes, and then rests.
struct Rotation final : Behaviour {
  void on_start() override;
};

/// After a wait, rocks about X between its own angle and 80 degrees.
struct updown1 final : Behaviour {
  void on_start() override;
};

/// Turns once to an angle.
struct moveTOO final : Behaviour {
  void on_start() override;

  std::string axis = "y";            ///< "x", "y" or "z".
  float value = 0;                   ///< The angle to reach.
  std::string timeOrSpeed = "time";  ///< "time" or "speed": what `ThatValueTime` is.
  float ThatValueTime = 1;
  float delay = 0;
};

/// Faces the way the main camera does.
struct BillBoard final : Behaviour {
  void on_late_update() override;
};

}  // namespace game
