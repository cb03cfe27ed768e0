#pragma once

#include "engine/scene/behaviour.h"
#include "engine/scene/slots.h"
#include "engine/ui/text_mesh.h"

namespace game {
using namespace engine;

/// On the till's bill: shows what is left to pay, takes one payment for each drag of a note onto it, and wins the
/// level when nothing is left.
class recipt final : public Behaviour {
 public:
  static constexpr int picture_slots = 6;
  static constexpr const char* amount_line = "Pay Amount  $";

  struct Bill {
    int level, amount;
    int picture;  ///< The `amountimg` slot that shows the first note to pay.
  };
  struct Payment {
    int level;
    int cashcount;      ///< Before the payment; -1 for any.
    int hidden, shown;  ///< `amountimg` slots; -1 for none shown, which makes it the last payment.
    int left;           ///< The amount left after it.
  };
  static const Bill* bill_for(int level);
  static const Payment* payment_for(int level, int cashcount);

  void on_start() override;
  void on_update() override;
  void on_trigger_enter(Collider& other) override;

  int amount_left() const { return totalamount; }

  Ref<TextMesh> cashamount;
  Slots amountimg;     ///< Pictures of the notes to pay next.
  ObjectRef indicate;  ///< A hint, until the first payment.
  ObjectRef cashhand;  ///< The notes in hand, until the last payment.
  ObjectRef part;      ///< A ParticleSystem and an AudioSource, for each payment.
  ObjectRef timesound;

 private:
  void wait();

  int totalamount = 0;
};

/// A handle that keeps its object under the finger, within a rectangle of the till's plane, shrinking its `card`.
class DragHandle : public Behaviour {
 public:
  struct Settings {
    float min_x, max_x, min_y, max_y;
    float z;       ///< Of the plane, in world space.
    float shrink;  ///< The scale that `card` shrinks to while it is dragged.
    bool rearms_bill;
  };

  void on_pointer_down(Vec2 position) override;
  void on_pointer_drag(Vec2 position) override;

  ObjectRef card;

 protected:
  explicit DragHandle(const Settings& settings) : settings_(settings) {}

 private:
  /// Where the finger meets the plane.
  Vec3 under_finger(Vec2 position) const;

  Settings settings_;
  Vec3 offset_{0};
};

/// On a note that is paid onto the bill. Each drag lets the bill take another payment.
class Drag1 final : public DragHandle {
 public:
  static constexpr Settings settings{309.15f, 314.94f, -101.48f, -98, -191.4f, 0.45f, true};
  Drag1() : DragHandle(settings) {}
};

/// On the cash machine's card.
class Drag final : public DragHandle {
 public:
  static constexpr Settings settings{309.15f, 316.1f, -101.52f, -98, -191.4f, 0.75f, false};
  Drag() : DragHandle(settings) {}
};

}  // namespace game
