/*
 * Sets out a digging job around a backhoe and works out which key the player should press next.
 * The arm is measured first, and the heaps, dump and rings are then placed at angles around its
 * slewing joint, within the bucket's reach. They go into the slots of the digobj on the bucket's
 * tip, which the key rule reads afresh at each call. That rule becomes the machine's coach and
 * gives no key while the machine is off its work spot.
 */
#include "content/art/vehicles/work_machines.h"
#include "content/campaigns/machines.h"
#include "content/campaigns/markers.h"
#include "engine/base/text.h"
#include "engine/physics/collider.h"
#include "engine/render/particles.h"
#include "game/vehicles/digger_loads.h"
#include "game/vehicles/work_machines.h"

namespace content {
namespace {

using game::digobj;

/// Where the backhoe reaches, as the slewing joint turns; the same numbers as the joints' ends.
struct Reach {
  Vec3 pivot;
  float radius_down, radius_up, heading;  ///< From the pivot to the bucket, with the arm straight behind.
  // Height in the world, not above the pivot: raised_at drops the pivot's own height before adding
  // it.
  float height_up;

  Vec3 ground_at(float slew) const { return pivot * Vec3{1, 0, 1} + direction_of(heading + slew) * radius_down; }
  Vec3 raised_at(float slew) const {
    return pivot * Vec3{1, 0, 1} + direction_of(heading + slew) * radius_up + y_axis * height_up;
  }
};

// Poses the boom at each end of its travel, reads where the tip comes to, then puts the boom back.
// The slewing joint is not moved, so it must stand at zero here: heading is taken from the arm as
// it is, and slewing angles are added to it later.
Reach reach_of(Object& slew, Object& boom, const Object& tip) {
  const Vec3 pivot = slew.position();
  const auto flat = [&](Vec3 point) { return glm::length(Vec2{point.x - pivot.x, point.z - pivot.z}); };
  const Vec3 start = boom.unwrapped_euler();
  boom.set_local_euler({game::toopcontrol::boom_down.target, 0, 0});
  const Vec3 down = tip.position();
  boom.set_local_euler({game::toopcontrol::boom_up.target, 0, 0});
  const Vec3 up = tip.position();
  boom.set_local_euler(start);
  return {pivot, flat(down), flat(up), heading_of(down - pivot), up.y};
}

/// The slewing angles of the heaps, and of the dump place.
constexpr float heap_slews[] = {0, -32, 32, -64, 64};
// Lies 48 degrees past the outermost heap at 64, while neighbouring heaps are 32 apart, so
// on_target cannot confuse two places.
constexpr float dump_slew = 112;
constexpr float on_target = 2.5f;  ///< Degrees either way.

Object& add_heap(Object& parent, int number, Vec3 position) {
  Object& heap = parent.add_child(formatted("1{}complete", number), position);
  heap.set_tag("Dig");
  add_soil_heap(heap, "Soil", Vec3{0}, 1.05f);
  add_trigger<SphereCollider>(heap, 0.8f, y_axis * 0.35f);
  return heap;
}

ParticleSystem& add_dust(Object& parent, Vec3 position) {
  return parent.add_child("Dust", position)
      .add<ParticleSystem>(ParticleSettings{.rate = 60,
                                            .lifetime = 1.4f,
                                            .box = {1.2f, 0.8f, 1.2f},
                                            .velocity = {0, 0.8f, 0},
                                            .scatter = 0.7f,
                                            .start_size = 0.5f,
                                            .end_size = 1.6f,
                                            .start_color = rgb(0xc9a77f).with_alpha(0.8f),
                                            .end_color = rgb(0xe0cdb0).with_alpha(0),
                                            .plays_at_start = false});
}

/// A row of places for the loads under the clock, each filled as its load is dug.
void add_load_tally(Stage& stage, digobj& loads, int heaps) {
  const ui::Tally tally = ui::add_tally(stage.hud.playing, "LoadTally", heaps, icons::dig, palette::orange);
  for (int load = 1; load <= heaps; ++load) loads.obje.put(digobj::shown_with_load[load], tally.fillings[load - 1]);
}

/// The key that a player presses next: round to the heap, down, scoop; up, round to the dump, tip.
class DiggerRule {
 public:
  // Copies the keys and the pivot but keeps a reference to loads, so that component must outlive
  // the rule.
  DiggerRule(const Machine& digger, const digobj& loads, const Reach& reach)
      : keys_(digger.coach.keys),
        slew_(digger.vehicle.child("Body/Backhoe/Slew anchor/Slew")),
        boom_(digger.vehicle.child("Body/Backhoe/Slew anchor/Slew/Upright/Boom")),
        tip_(loads.object()),
        loads_(loads),
        pivot_(reach.pivot) {}

  ObjectRef operator()() const {
    // The order has to match that of the coach's keys, which are picked by these numbers.
    enum Key { boom_up, boom_down, slew_left, slew_right, scoop, tip };
    const bool is_carrying = loads_.obje[digobj::soil]->active();
    if (loads_.part->get<ParticleSystem>().playing()) return {};
    const ObjectRef target = is_carrying ? loads_.stops[dump_marker] : next_heap();
    if (!target) return {};
    const float boom = boom_->unwrapped_euler().x;
    const float turn = turn_between(heading_of(tip_->position() - pivot_), heading_of(target->position() - pivot_));
    if (std::abs(turn) > on_target) {
      // The boom rises before the arm turns; a smaller angle is higher. With a heap 32 degrees off
      // and the bucket down, the answer is boom_up until the boom is within 1 degree of its upper
      // end, then a slewing key until the turn is 2.5 or less, then boom_down.
      if (boom > game::toopcontrol::boom_up.target + 1) return keys_[boom_up];
      return keys_[turn > 0 ? slew_right : slew_left];
    }
    if (is_carrying) return boom > game::toopcontrol::boom_up.target + 1 ? keys_[boom_up] : keys_[tip];
    if (boom < game::toopcontrol::boom_down.target - 0.5f) return keys_[boom_down];
    return game::state().down ? ObjectRef() : keys_[scoop];
  }

  static constexpr int dump_marker = 6;  ///< Beyond the slots of digobj: the dump's own marker.

 private:
  // Slot 1 is left out because it holds the dump's ring. Empty slots and inactive guides are
  // passed over, and with none left the player gets no key.
  ObjectRef next_heap() const {
    for (const int slot : {0, 2, 3, 4, 5}) {
      if (const ObjectRef guide = loads_.stops[slot]; guide && guide->active()) return guide;
    }
    return {};
  }

  std::vector<ObjectRef> keys_;
  ObjectRef slew_, boom_, tip_;
  const digobj& loads_;
  Vec3 pivot_;
};

void lay_out_dig_site(Stage& stage, const Machine& digger, int heaps, const WorkSpot& spot) {
  Object& backhoe = digger.vehicle.child("Body/Backhoe");
  Object& slew = backhoe.child("Slew anchor/Slew");
  Object& bucket = backhoe.child("Slew anchor/Slew/Upright/Boom/Bucket");
  Object& tip = bucket.child("Tip");
  const Reach reach = reach_of(slew, backhoe.child("Slew anchor/Slew/Upright/Boom"), tip);
  Object& site = stage.level.add_child("DigSite");

  auto& loads = tip.add<digobj>();
  add_trigger<SphereCollider>(tip, 0.45f);
  loads.obje = spare_slots(digobj::load_slots);
  loads.stops = spare_slots(digobj::guide_slots + 1);
  loads.obje.put(digobj::soil, bucket.child("Soil"));
  add_load_tally(stage, loads, heaps);

  const Vec3 dump = reach.raised_at(dump_slew);
  Object& pile = add_soil_heap(site, "Pile", dump * Vec3{1, 0, 1}, 1.6f);
  pile.set_active(false);
  loads.obje.put(digobj::pile, pile);
  Object& dump_place = site.add_child("DumpPlace", dump * Vec3{1, 0, 1});
  dump_place.set_tag("Enter");
  add_trigger<BoxCollider>(dump_place, Vec3{2.6f, 5, 2.6f}, y_axis * 2.5f);
  loads.part = add_dust(site, dump * Vec3{1, 0, 1} + y_axis).object();

  const Signpost to_heap{icons::dig, palette::orange, "Dig out the heap"};
  const Signpost to_dump{icons::tip, palette::green, "Tip the soil on the pile"};
  for (int heap = 1; heap <= heaps; ++heap) {
    // There are five slewing angles, so heaps must not exceed 5.
    const Vec3 place = reach.ground_at(heap_slews[heap - 1]);
    add_heap(site, heap, place);
    // Heap 1 takes slot 0 and heaps 2 to 5 take the slot of their own number, which leaves slot 1
    // for the dump.
    loads.stops.put(heap == 1 ? 0 : heap, add_ring(site, place, "", to_heap));
  }
  loads.stops[0]->set_active(true);
  loads.stops.put(1, add_ring(site, dump * Vec3{1, 0, 1}, "", to_dump));
  // After the first load the dump has a marker of its own, shown while soil is in the bucket.
  Object& later_dumps = ui::add_shown_while(site, "LaterDumps",
                                            [&loads] { return loads.obje[digobj::soil]->active() && !loads.stops[1]; });
  add_ring(later_dumps, dump * Vec3{1, 0, 1}, "", to_dump).set_active(true);
  // The rule aims at this bare object and not at the ring in slot 1, since that slot can be empty
  // once a load has been tipped.
  loads.stops.put(DiggerRule::dump_marker, site.add_child("DumpAim", dump));

  loads.controls = {digger.keys, stage.hud.controls.driving};
  // The rule and the spot are held by value because this closure is called after the function has
  // returned.
  digger.coach.next = [rule = DiggerRule(digger, loads, reach), spot, machine = ObjectRef(digger.vehicle)] {
    return spot.holds(*machine) ? rule() : ObjectRef();
  };
}

}  // namespace

void add_dig_site(Stage& stage, const Machine& digger, int heaps, const WorkSpot& spot) {
  spot.lay_out_round(digger.vehicle, [&] { lay_out_dig_site(stage, digger, heaps, spot); });
}

}  // namespace content
