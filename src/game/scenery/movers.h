#pragma once

#include "engine/tween/tween.h"

namespace game {
using namespace engine;

/// Sets its object moving when it starts.
class Mover : public Behaviour {
 public:
  void on_start() override { tween::move_to(object(), move_); }

 protected:
  explicit Mover(const Tween& move) : move_(move) {}

 private:
  Tween move_;
};

struct moob final : Mover {
  moob() : Mover({.y = 4.3f, .speed = 0.25f, .loop = Loop::loop}) {}
};
struct move12 final : Mover {
  move12() : Mover({.y = 30, .speed = 6, .loop = Loop::loop}) {}
};
struct dogmove final : Mover {
  dogmove() : Mover({.y = 1.93f, .z = -8, .speed = 1.5f}) {}
};

/// Tilts an object by up to a degree about X and Z. The rates are radians a second.
void wobble(Object& object, float x_rate, float z_rate);

/// Bobs between its own height and another, and wobbles.
class Bobber : public Mover {
 public:
  void on_update() override { wobble(object(), wobble_rate_, wobble_rate_); }

 protected:
  Bobber(float y, float speed, float wobble_rate)
      : Mover({.y = y, .speed = speed, .loop = Loop::ping_pong}), wobble_rate_(wobble_rate) {}

 private:
  float wobble_rate_;
};

struct moneybox final : Bobber {
  moneybox() : Bobber(-0.505f, 0.05f, 5) {}
};
struct container final : Bobber {
  container() : Bobber(3.7f, 0.25f, 7) {}
};

/// A pedestrian who sets off along Z in some levels.
struct walk final : Behaviour {
  void on_start() override;

  ObjectRef lady;  ///< Comes along in level 10.
};

/// Creeps up in levels 2 and 11.
struct updown final : Behaviour {
  void on_start() override;
};

/// Walks the dogs down. In the second stage it first puts them in their places.
struct dogdown final : Behaviour {
  void on_start() override;

  ObjectRef dog, dog1;
};

struct downpos final : Behaviour {
  void on_start() override { object().set_local_position({2.46f, -0.452f, 1.514f}); }
};

struct padelpos final : Behaviour {
  void on_start() override { object().set_local_position({0.0082f, -0.154f, 0.71f}); }
};

/// Opens the two lids of a rubbish bin, "dhakan1" and then "dhakan2".
struct animation_drop_garbage final : Behaviour {
  animation_drop_garbage() { listen("drop2", &animation_drop_garbage::drop2); }

  void on_start() override;
  void init_drop();
  void drop2();
};

}  // namespace game
