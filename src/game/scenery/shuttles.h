#pragma once

#include "engine/tween/tween.h"

namespace game {
using namespace engine;

/// Goes back and forth for ever: each leg names the other as its completion, which every shuttle of the object hears.
class Shuttle : public Behaviour {
 public:
  void on_start() override { startMoving(); }
  void startMoving();
  void moveDown();

 protected:
  struct Stroke {
    float top, bottom;
    float rest;  ///< Seconds before each rise.
    float speed;
  };

  Shuttle();

  /// Asked for again at every leg.
  virtual Stroke stroke() const = 0;
  /// Moves along Y, unless overridden.
  virtual void launch(float target, Tween leg);
};

class loopro final : public Shuttle {
  Stroke stroke() const override { return {.top = 12.75f, .bottom = 9.12f, .rest = 2, .speed = 2}; }
};

class jack final : public Shuttle {
  Stroke stroke() const override;
};

class jack1 final : public Shuttle {
  Stroke stroke() const override;
};

/// A shuttle that turns about X. It has a motion of its own, and only swings once a leg's message reaches its object.
class Swing : public Shuttle {
  void launch(float target, Tween leg) override;
};

class looproat final : public Swing {
 public:
  void on_start() override;

 private:
  Stroke stroke() const override { return {.top = -20, .bottom = -70, .rest = 0.5f, .speed = 55}; }
};

class looproat1 final : public Swing {
 public:
  void on_start() override { tween::move_to(object(), {.y = 4, .speed = 1, .loop = Loop::loop}); }

 private:
  Stroke stroke() const override { return {.top = -100, .bottom = -160, .rest = 0.5f, .speed = 55}; }
};

/// Slides from side to side.
class FinishMove final : public Behaviour {
 public:
  void on_start() override { MoveLeft(); }
  void MoveLeft() { slide(-reach, &FinishMove::MoveRight); }
  void MoveRight() { slide(reach, &FinishMove::MoveLeft); }

 private:
  static constexpr float reach = 3.5f;

  void slide(float x, void (FinishMove::*then)());
};

}  // namespace game
