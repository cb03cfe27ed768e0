/*
 * Lays out a place of work for an excavator: a pile of rocks to one side, a hopper to the other, a
 * counter and a hint for the next key. Both places are measured from the machine's own reach, so
 * turning the house and moving the boom is enough to get from one to the other. `GrabHold` carries
 * the rocks, `ExcavatorRule` reads its state to choose the hint, and `game::roller` in the
 * hopper's throat keeps the count. The stick has to be set before anything is measured.
 */
#include "content/art/vehicles/work_machines.h"
#include "content/campaigns/machines.h"
#include "content/campaigns/markers.h"
#include "engine/base/text.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/mesh_renderer.h"
#include "game/missions/roller.h"
#include "game/vehicles/work_machines.h"

namespace content {
namespace {

using game::excavatorMove;

// Degrees from the house's heading at the start, so the grab swings 76 degrees from the rocks to
// the hopper.
constexpr float rock_slew = -28, hopper_slew = 48;
// How many degrees the grab may be off its target before the hint asks for more turning.
constexpr float on_target = 2.5f;
constexpr int rocks_per_grab = 5;
/// Of the jaws above the ground, at the rocks.
constexpr float grab_height = 0.55f;

/// Carries the rocks that the grab has closed on, and lets them fall when it opens.
class GrabHold final : public Behaviour {
 public:
  static constexpr float reach = 1.5f;  ///< Metres from the jaws.

  GrabHold(Object& jaws, std::vector<ObjectRef> rocks) : jaws_(jaws), rocks_(std::move(rocks)) {}

  // The angle falls as the grab shuts. Rocks are taken at -75 and below and dropped at -30 and
  // above; in between nothing changes, so a grab that moves slightly near one limit doesn't pick
  // up and drop by turns.
  void on_update() override {
    const float shut = object().unwrapped_euler().x;
    if (shut <= -75) {
      for (const ObjectRef& rock : rocks_) {
        // The first rocks in the list that are within reach are taken, not the nearest. While the
        // grab stays shut, later frames may still add some, up to this limit.
        if (held_.size() >= rocks_per_grab) break;
        // Rocks that are gone or switched off are skipped, and so are those already held, which
        // would otherwise fill several places.
        if (!rock || !rock->active() || is_held(rock)) continue;
        if (glm::distance(rock->position(), jaws_->position()) > reach) continue;
        // A carried rock must not sweep the others off the pile.
        rock->get<Rigidbody>().set_kinematic(true);
        rock->get<BoxCollider>().set_enabled(false);
        // Kept in the jaws' own frame, so that the rock turns and tilts with them.
        held_.push_back({rock, jaws_->to_local(rock->position())});
      }
    } else if (shut >= -30) {
      for (const Held& held : held_) {
        if (!held.rock) continue;
        held.rock->get<BoxCollider>().set_enabled(true);
        held.rock->get<Rigidbody>().set_kinematic(false);
      }
      held_.clear();
    }
  }

  // Runs after the ordinary updates, so the rocks follow the jaws' position of this frame. The
  // offset is halved to draw them in: one caught 1.2 away rides at 0.6.
  void on_late_update() override {
    for (const Held& held : held_) {
      if (held.rock) held.rock->set_position(jaws_->to_world(held.offset * 0.5f));
    }
  }

  bool is_carrying() const { return !held_.empty(); }

 private:
  struct Held {
    ObjectRef rock;
    Vec3 offset;
  };
  bool is_held(const ObjectRef& rock) const {
    return std::any_of(held_.begin(), held_.end(), [&](const Held& held) { return held.rock == rock; });
  }

  ObjectRef jaws_;
  std::vector<ObjectRef> rocks_;
  std::vector<Held> held_;
};

/// The key that a player presses next: round to the rocks, down, grab; up, round to the hopper, drop.
class ExcavatorRule {
 public:
  ExcavatorRule(const Machine& excavator, const GrabHold& hold, Vec3 pivot, Vec3 rocks, Vec3 hopper)
      : keys_(excavator.coach.keys), hold_(hold), pivot_(pivot), rocks_(rocks), hopper_(hopper) {}

  ObjectRef operator()() const {
    // The names serve as indices, so they must keep the order of the coach's keys.
    enum Key { slew_left, slew_right, boom_up, boom_down, stick_in, stick_out, grab_shut, grab_open };
    const Object& grab = hold_.object();
    // The grab hangs on the stick and the stick on the boom, hence two parents up.
    const Object& boom = *grab.parent()->parent();
    const bool is_carrying = hold_.is_carrying();
    const float boom_angle = boom.unwrapped_euler().x, shut = grab.unwrapped_euler().x;
    const Vec3 target = is_carrying ? hopper_ : rocks_;
    const float turn = turn_between(heading_of(grab.position() - pivot_), heading_of(target - pivot_));
    // A grab that closed on nothing opens fully before it tries again.
    if (shut > -1) missed_ = false;
    if (!is_carrying && shut <= -89) missed_ = true;
    if (!is_carrying && missed_) return keys_[grab_open];
    if (std::abs(turn) > on_target) {
      // The boom goes up before the house turns, which lifts the grab clear of the pile. A larger
      // angle means a lower boom, and one degree short of the top is enough.
      if (boom_angle > excavatorMove::boom_up.target + 1) return keys_[boom_up];
      return keys_[turn > 0 ? slew_right : slew_left];
    }
    if (is_carrying) {
      return boom_angle > excavatorMove::boom_up.target + 1 ? keys_[boom_up] : keys_[grab_open];
    }
    // An open grab is asked for only while the boom is still up. Once it is down, a half-shut grab
    // is in the middle of its grip, and the hint stays on shutting.
    if (shut < -1 && boom_angle < excavatorMove::boom_down.target - 0.5f) return keys_[grab_open];
    if (boom_angle < excavatorMove::boom_down.target - 0.5f) return keys_[boom_down];
    return keys_[grab_shut];
  }

 private:
  std::vector<ObjectRef> keys_;
  const GrabHold& hold_;
  Vec3 pivot_, rocks_, hopper_;
  mutable bool missed_ = false;
};

/// Where the grab's jaws are, with the boom at `boom` and the house turned by `slew`.
Vec3 jaws_at(Object& house, Object& boom, const Object& jaws, float boom_angle, float slew) {
  // Poses the boom for a moment, measures, and puts it back. The house isn't turned; its slew is
  // added to the heading instead. For a radius of 6 and a slew of 48, the result lies 6 from the
  // pivot at 48 degrees past the present heading, at the measured height above zero.
  const Vec3 start = boom.unwrapped_euler();
  boom.set_local_euler({boom_angle, 0, 0});
  const Vec3 pivot = house.position(), point = jaws.position();
  boom.set_local_euler(start);
  const Vec3 offset = point - pivot;
  const float radius = glm::length(Vec2{offset.x, offset.z});
  return pivot * Vec3{1, 0, 1} + direction_of(heading_of(offset) + slew) * radius + y_axis * point.y;
}

Object& add_hopper(Object& site, Vec3 mouth) {
  constexpr float width = 2.6f, wall = 0.15f;
  // Leaves 2.2 between the rim and the raised jaws where the limits allow: a mouth at 4.3 gives
  // 2.1, and one at 6 gives 2.6, the most.
  const float height = std::clamp(mouth.y - 2.2f, 1.6f, 2.6f);
  MeshKit kit;
  constexpr Paint steel = glossy(rgb(0x3f7fc0)), stripe = glossy(palette::yellow);
  kit.mirrored([&] {
    kit.box({width / 2, height / 2, 0}, {wall, height, width}, steel, 0.03f);
    kit.box({0, height / 2, width / 2}, {width, height, wall}, steel, 0.03f);
    kit.box({width / 2 + 0.05f, height - 0.1f, 0}, {0.06f, 0.2f, width}, stripe);
    kit.rod({width / 2, 0, width / 2}, {width / 2 + 0.3f, 0, width / 2 + 0.3f}, 0.1f, steel);
  });
  kit.box({0, 0.3f, 0}, {width, 0.6f, width}, palette::charcoal);
  Object& hopper = site.add_child("Crusher", mouth * Vec3{1, 0, 1});
  hopper.add<MeshRenderer>(kit.finish());
  // Four walls and a floor instead of one solid box, so that rocks can fall in from above.
  std::vector<BoxSetCollider::Box> walls;
  for (const float side : {-1.f, 1.f}) {
    walls.push_back({.centre = {side * width / 2, height / 2, 0}, .size = {wall, height, width}});
    walls.push_back({.centre = {0, height / 2, side * width / 2}, .size = {width, height, wall}});
  }
  walls.push_back({.centre = {0, 0.3f, 0}, .size = {width, 0.6f, width}});
  hopper.add<BoxSetCollider>(std::move(walls));
  Object& throat = hopper.add_child("Throat");
  // The trigger is 2.2 wide between walls that are 2.45 apart, so a rock outside the hopper
  // doesn't touch it. It reaches from the floor's top at 0.6 up to 1.6.
  add_trigger<BoxCollider>(throat, Vec3{width - 0.4f, 1.0f, width - 0.4f}, y_axis * 1.1f);
  return throat;
}

/// A low kerb of sleepers round the rocks, which keeps them together.
void add_rock_bay(Object& site, Vec3 centre) {
  constexpr float half = 1.15f, height = 0.3f;
  MeshKit kit;
  std::vector<BoxSetCollider::Box> kerbs;
  for (const float side : {-1.f, 1.f}) {
    for (const bool along_x : {true, false}) {
      const Vec3 middle = along_x ? Vec3{0, height / 2, side * half} : Vec3{side * half, height / 2, 0};
      // Each kerb is 2 * 1.15 + 0.3 = 2.6 long, so that the four overlap at the corners and leave
      // no gap.
      const Vec3 size = along_x ? Vec3{2 * half + 0.3f, height, 0.3f} : Vec3{0.3f, height, 2 * half + 0.3f};
      kit.box(middle, size, palette::wood, 0.04f);
      kerbs.push_back({.centre = middle, .size = size});
    }
  }
  Object& bay = site.add_child("RockBay", centre * Vec3{1, 0, 1});
  bay.add<MeshRenderer>(kit.finish());
  bay.add<BoxSetCollider>(std::move(kerbs));
}

std::vector<ObjectRef> add_rocks(Object& site, Vec3 centre, int count) {
  add_rock_bay(site, centre);
  std::vector<ObjectRef> rocks;
  for (int number = 0; number < count; ++number) {
    // Eight rocks make a layer, one near the middle and seven round it, and each layer is turned
    // 22 degrees against the one below. Rock 10 is number 2 of layer 1: angle 90 + 22 = 112,
    // height 0.3 + 0.5 = 0.8.
    const int ring = number % 8, layer = number / 8;
    const float angle = float(ring) * 45 + float(layer) * 22;
    const float radius = ring == 0 ? 0.05f : 0.55f;
    Object& rock = site.add_child(
        "Rock", centre * Vec3{1, 0, 1} + direction_of(angle) * radius + y_axis * (0.3f + 0.5f * float(layer)));
    rock.set_tag("roller");
    rock.add<MeshRenderer>(rock_mesh(number));
    // Boxes, so that they lie where they fall rather than roll away.
    rock.add<BoxCollider>(Vec3{0.5f, 0.4f, 0.48f}).friction = 0.9f;
    rock.add<Rigidbody>().mass = 40;
    rocks.push_back(rock);
  }
  return rocks;
}

/// Above the speed while the excavator works: how many of the rocks the crusher has taken, of the twenty it wants.
void add_rock_count(Stage& stage, const Machine& excavator, const game::roller& crusher) {
  Object& bottom = ui::add_anchor(stage.hud.playing, {0, -1});
  Object& pill = ui::add_sprite(bottom, "RockCount", {0, ui::margin + 1.6f}, {2.6f, 0.8f},
                                {.fill = ui::ink.with_alpha(0.55f), .corner = 1, .rim = colors::white.with_alpha(0.6f)})
                     .object();
  ui::add_sprite(pill, "Icon", {-0.85f, 0}, Vec2{0.62f}, {.fill = palette::orange, .corner = 1, .icon = icons::grab});
  auto& count = ui::add_text(pill, "", {0.35f, 0}, {.size = 0.46f});
  pill.add<ui::EachFrame>([&pill, &count, &crusher, keys = ObjectRef(excavator.keys)] {
    // Hidden by scale and not switched off, because this same callback has to keep running to show
    // it again.
    pill.set_local_scale(keys->local_scale().x > 0 ? 1 : 0);
    // Rocks beyond the goal aren't shown, so the count stops at the full number.
    count.text = formatted("{} / {}", std::min(crusher.i, game::roller::rocks_to_win), game::roller::rocks_to_win);
  });
}

Object& lay_out_crusher(Stage& stage, const Machine& excavator, int rocks, const WorkSpot& spot) {
  Object& house = excavator.vehicle.child("Body/House anchor/House");
  Object& boom = house.child("Upright/Boom");
  Object& grab = boom.child("Stick/Grab");
  const Object& jaws = grab.child("Jaws");
  Object& site = stage.level.add_child("Crusher site");
  // The stick starts where the boom, lowered, brings the open grab down onto the rocks.
  Object& stick = boom.child("Stick");
  float best = 0, best_miss = 1e9f;
  // Tries the stick every half degree across its range and keeps the angle that brings the jaws
  // nearest to `grab_height`. The first try always beats the starting miss, so `best` is always an
  // angle that was tried.
  for (float angle = excavatorMove::stick_in.target; angle <= excavatorMove::stick_out.target; angle += 0.5f) {
    stick.set_local_euler({angle, 0, 0});
    const float miss = std::abs(jaws_at(house, boom, jaws, excavatorMove::boom_down.target, 0).y - grab_height);
    if (miss < best_miss) std::tie(best, best_miss) = std::pair{angle, miss};
  }
  stick.set_local_euler({best, 0, 0});
  // Both points depend on the stick angle just set: the pile is where the lowered boom reaches,
  // the mouth where the raised one does.
  const Vec3 pile = jaws_at(house, boom, jaws, excavatorMove::boom_down.target, rock_slew);
  const Vec3 mouth = jaws_at(house, boom, jaws, excavatorMove::boom_up.target, hopper_slew);

  Object& throat = add_hopper(site, mouth);
  auto& crusher = throat.add<game::roller>();
  // The spares come first, since this replaces all the slots.
  crusher.controls = spare_slots(game::roller::control_slots);
  crusher.controls.put(0, excavator.keys);
  crusher.controls.put(1, stage.hud.controls.driving);
  crusher.map = spare();

  add_rock_count(stage, excavator, crusher);

  auto& hold = grab.add<GrabHold>(grab.child("Jaws"), add_rocks(site, pile, rocks));
  add_ring(site, pile * Vec3{1, 0, 1}, "", {icons::grab, palette::orange, "Pick up rocks with the grab"})
      .set_active(true);
  // The rule is moved into the callback but refers to `hold`, which lives on the grab. Away from
  // the work spot an empty reference is returned, so no key is hinted.
  excavator.coach.next = [rule = ExcavatorRule(excavator, hold, house.position(), pile, mouth), spot,
                          machine = ObjectRef(excavator.vehicle)] {
    return spot.holds(*machine) ? rule() : ObjectRef();
  };
  return throat;
}

}  // namespace

Object& add_crusher(Stage& stage, const Machine& excavator, int rocks, const WorkSpot& spot) {
  Object* throat = nullptr;
  // The callback fills a local variable that is read straight after, so `lay_out_round` has to run
  // it before returning.
  spot.lay_out_round(excavator.vehicle, [&] { throat = &lay_out_crusher(stage, excavator, rocks, spot); });
  return *throat;
}

}  // namespace content
