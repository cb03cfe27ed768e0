#include <array>

#include "content/art/mesh_kit.h"
#include "content/art/vehicles/work_machines.h"
#include "content/campaigns/machines.h"
#include "content/campaigns/markers.h"
#include "content/campaigns/site/site_deliveries.h"
#include "content/campaigns/site/site_levels.h"
#include "content/campaigns/stage.h"
#include "content/campaigns/story.h"
#include "content/campaigns/supplies.h"
#include "content/hud/icons.h"
#include "content/worlds/farm/farm_plan.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/mesh_renderer.h"
#include "game/core/level_steps.h"
#include "game/scenery/route_guide.h"
#include "game/vehicles/work_machines.h"

namespace content::site {
namespace {

using namespace farm;
using game::cranecontroller;
using game::liftercontro;

constexpr float on_target = 3;  ///< Degrees either way that a joint may stand off its mark.

/// The loader's sensor hangs in its bucket; a load waits where that sensor comes down with the arms lowered, and is
/// tipped where it goes with them raised.
struct LoaderReach {
  Vec3 pivot;
  Vec3 low_at(float turn) const { return at(turn, low); }
  Vec3 high_at(float turn) const { return at(turn, high); }

  Vec3 low, high;  ///< From the pivot, with the works turned straight ahead.
  float heading;   ///< Of the machine.

 private:
  Vec3 at(float turn, Vec3 offset) const {
    const Vec3 flat{offset.x, 0, offset.z};
    return pivot + direction_of(heading + turn + heading_of(flat)) * glm::length(flat) + y_axis * offset.y;
  }
};

LoaderReach reach_of(Object& machine, Object& works, Object& arms, Object& bucket, const Object& sensor) {
  const Vec3 start_arms = arms.unwrapped_euler(), start_bucket = bucket.unwrapped_euler();
  const Vec3 pivot = works.position();
  const auto sensor_with = [&](float lift, float tilt) {
    arms.set_local_euler({0, lift, 0});
    bucket.set_local_euler({tilt, 0, 0});
    return sensor.position() - pivot;
  };
  const Vec3 low = sensor_with(liftercontro::arms_in.target, liftercontro::tilt_up.target);
  const Vec3 high = sensor_with(liftercontro::arms_out.target, liftercontro::tilt_down.target);
  arms.set_local_euler(start_arms);
  bucket.set_local_euler(start_bucket);
  const float heading = machine.heading();
  const auto turned_back = [heading](Vec3 offset) {
    const Vec3 flat{offset.x, 0, offset.z};
    return direction_of(heading_of(flat) - heading) * glm::length(flat) + y_axis * offset.y;
  };
  return {pivot, turned_back(low), turned_back(high), heading};
}

/// How far the bucket must be curled back before it holds a load, and tipped before it lets one go.
constexpr float scooped = liftercontro::tilt_up.target + 2, tipped = liftercontro::tilt_down.target - 10;

/// On the sensor in the loader's bucket: it takes a load only with the bucket curled back, and lets one go only with
/// the bucket tipped, so that a heap is scooped up and the skip is tipped into.
class BucketMouth final : public Behaviour {
 public:
  explicit BucketMouth(Object& bucket) : bucket_(bucket) {}

  void on_update() override {
    const float tilt = bucket_->unwrapped_euler().x;
    const bool open = object().get<game::pickitem>().check ? tilt >= tipped : tilt <= scooped;
    Collider& mouth = object().get<SphereCollider>();
    if (mouth.enabled() != open) mouth.set_enabled(open);
  }

 private:
  ObjectRef bucket_;
};

/// The key that a player presses next: arms up, round to the heap, arms down, scoop; arms up, round to the skip, tip.
class LoaderRule {
 public:
  LoaderRule(const Machine& loader, const DeliveryRig& rig, Object& bucket, Vec3 pivot)
      : keys_(loader.coach.keys),
        rig_(rig),
        arms_(loader.vehicle.child("Body/Works anchor/Works/Upright/Arms anchor/Arms")),
        bucket_(bucket),
        pivot_(pivot) {}

  ObjectRef operator()() const {
    enum Key { arms_up, arms_down, turn_left, turn_right, scoop, tip };
    const int item = rig_.current();
    if (item < 0) return {};
    const bool is_carrying = rig_.is_carrying();
    const Object& target = is_carrying ? *aims_[size_t(item)] : *rig_.pick_ups[size_t(item)];
    const float lift = arms_->unwrapped_euler().y;
    const bool is_raised = lift >= liftercontro::arms_out.target - 1;
    const float turn = turn_between(heading_of(bucket_->position() - pivot_), heading_of(target.position() - pivot_));
    if (std::abs(turn) > on_target) return keys_[is_raised ? (turn > 0 ? turn_right : turn_left) : arms_up];
    if (is_carrying) return keys_[is_raised ? tip : arms_up];
    if (lift > liftercontro::arms_in.target + 1) return keys_[arms_down];
    return keys_[scoop];
  }

  /// Where the bucket is tipped for each item, above its drop.
  std::vector<ObjectRef> aims_;

 private:
  std::vector<ObjectRef> keys_;
  DeliveryRig rig_;
  ObjectRef arms_, bucket_;
  Vec3 pivot_;
};

MeshPtr heap_look(Color top, Color side, int seed) {
  MeshKit kit;
  kit.ball({0, 0.12f, 0}, {0.75f, 0.42f, 0.5f}, side, 7, MeshKit::Surface::faceted);
  kit.ball({0.15f * float(seed % 3 - 1), 0.3f, 0.05f}, {0.45f, 0.3f, 0.32f}, top, 6, MeshKit::Surface::faceted);
  return kit.finish();
}

/// A lump in the skip, one of six that fill it from its far end.
MeshPtr tipped_look(Color top, Color side, int place, float floor) {
  MeshKit kit;
  const float x = (float(place % 3) - 1) * 0.55f, z = (place < 3 ? 0.35f : -0.35f);
  const float y = floor + (place < 3 ? 0.05f : 0.18f);
  kit.ball({x, y, z}, {0.45f, 0.3f, 0.42f}, side, 6, MeshKit::Surface::faceted);
  kit.ball({x + 0.1f, y + 0.15f, z}, {0.25f, 0.2f, 0.25f}, top, 5, MeshKit::Surface::faceted);
  return kit.finish();
}

/// An open skip, its long side to the loader, with sloping ends; its mouth is at `rim` height.
Object& add_skip(Object& parent, const Pose& pose, float rim) {
  constexpr float length = 2.7f, width = 1.9f, base = 1.6f, wall = 0.1f;
  constexpr Paint paint = glossy(rgb(0x2f83ea)), band = glossy(palette::yellow);
  MeshKit kit;
  // The long sides: trapezoids across the skip's x, their ends sloping out to the rim.
  const std::vector<Vec2> side{{-base / 2, 0.15f}, {-length / 2, rim}, {length / 2, rim}, {base / 2, 0.15f}};
  for (const float z : {-1.f, 1.f}) {
    const auto frame = kit.at({0, 0, z * (width / 2 - wall / 2)}, {0, 90, 0});
    kit.extrude(side, wall, paint, 0.02f);
  }
  // The sloping ends.
  const float slope = glm::degrees(std::atan2((length - base) / 2, rim - 0.15f));
  kit.mirrored([&] {
    const auto frame = kit.at({length / 2 - (length - base) / 4, (rim + 0.15f) / 2, 0}, {0, 0, -slope});
    kit.box(Vec3{0}, {wall, (rim - 0.15f) / std::cos(glm::radians(slope)), width}, paint, 0.02f);
  });
  kit.box({0, 0.1f, 0}, {base, 0.12f, width}, paint, 0.02f);
  for (const float z : {-1.f, 1.f})
    kit.box({0, rim - 0.1f, z * (width / 2 + 0.02f)}, {length - 0.1f, 0.14f, 0.06f}, band);
  kit.mirrored([&] { kit.box({0.55f, 0.03f, 0}, {0.2f, 0.1f, width - 0.2f}, palette::charcoal); });
  Object& skip = add_child_at(parent, "Skip", pose);
  skip.add<MeshRenderer>(kit.finish());
  skip.add<BoxCollider>(Vec3{length - 0.3f, rim * 0.8f, width}, y_axis * rim * 0.4f);
  return skip;
}

/// A row of places for the loads under the clock, each filled as its load is delivered.
void add_delivery_tally(Stage& stage, const DeliveryRig& rig, char32_t icon, Color color) {
  constexpr float size = 0.72f, gap = 0.14f;
  Object& row = ui::add_anchor(stage.hud.playing, {0, 1});
  const int count = int(rig.delivered.size());
  for (int item = 0; item < count; ++item) {
    const Vec2 place{(float(item) - float(count - 1) / 2) * (size + gap), -ui::margin - 3.1f};
    Object& empty = ui::add_sprite(row, "LoadPlace", place, Vec2{size},
                                   {.fill = ui::ink.with_alpha(0.45f),
                                    .corner = 1,
                                    .rim = colors::white.with_alpha(0.6f),
                                    .icon = icon,
                                    .icon_color = colors::white.with_alpha(0.45f)})
                        .object();
    Object& done = ui::add_sprite(empty, "Delivered", Vec2{0}, Vec2{size},
                                  {.fill = color, .corner = 1, .rim = colors::white, .shadow = 0.12f, .icon = icon})
                       .object();
    done.add<ui::EachFrame>([&done, delivered = rig.delivered[size_t(item)]] {
      // Only the filling shows; its own scale keeps the tally's layout.
      done.set_local_scale(delivered->active_self() ? 1 : 0);
    });
  }
}

struct Heap {
  float turn;  ///< Of the works, from straight ahead.
  Color top, side;
};

/// Six heaps round the loader's front and left, in the order of the rows: sand, four of soil, gravel.
constexpr std::array<Heap, 6> heaps{{{-30, palette::sand, rgb(0xd7bf86)},
                                     {-60, rgb(0x8a6546), palette::soil},
                                     {0, rgb(0x8a6546), palette::soil},
                                     {-90, rgb(0x8a6546), palette::soil},
                                     {30, rgb(0x8a6546), palette::soil},
                                     {-120, rgb(0xa9a9b0), palette::rock}}};
constexpr float skip_turn = 90;
constexpr float skip_rim = 1.55f;

void build_loader_job(Stage& stage, int) {
  const Place spot = farm::building_site;
  const Pose start = lane({200, -80}, south);
  const Machine loader = add_loader(stage, start);
  Object& bucket = loader.vehicle.child("Body/Works anchor/Works/Upright/Arms anchor/Arms/Shape/Bucket");
  Object& sensor = bucket.add_child("Mouth", {0, 0.15f, 0.05f});
  add_trigger<SphereCollider>(sensor, 0.3f);

  const WorkSpot bay{spot};
  std::vector<Delivery> items;
  Vec3 pivot{0};
  std::vector<Vec3> aims;
  bay.lay_out_round(loader.vehicle, [&] {
    Object& works = loader.vehicle.child("Body/Works anchor/Works");
    const LoaderReach reach = reach_of(loader.vehicle, works, works.child("Upright/Arms anchor/Arms"), bucket, sensor);
    pivot = reach.pivot;
    const Vec3 aim = reach.high_at(skip_turn);
    const Pose skip{aim * Vec3{1, 0, 1}, spot.heading + skip_turn};
    add_skip(stage.level, skip.moved({0, 0, 0.15f}), skip_rim);
    for (size_t row = 0; row < heaps.size(); ++row) {
      const Heap& heap = heaps[row];
      const Vec3 low = reach.low_at(heap.turn);
      const Signpost to_heap{icons::dig, palette::orange, "Scoop up the heap"};
      const Signpost to_skip{icons::tip, palette::green, "Tip the load into the skip"};
      items.push_back({.pick_up = {low * Vec3{1, 0, 1}, spot.heading + heap.turn},
                       .drop = skip,
                       .look = heap_look(heap.top, heap.side, int(row)),
                       .delivered_look = tipped_look(heap.top, heap.side, int(row), 0.2f),
                       .pick_up_volume = {.size = {1.2f, 0.8f, 1.2f}, .centre = {0, low.y, 0}},
                       .drop_volume = {.size = {1.4f, 1.0f, 1.4f}, .centre = {0, aim.y, 0}},
                       .pick_up_sign = to_heap,
                       .drop_sign = to_skip});
      aims.push_back(aim);
    }
  });
  const DeliveryRig rig = add_deliveries(stage, sensor, {.carrier = bucket, .carried_at = {0, 0.05f, 0.05f}}, items);
  rig.items.controls.put(game::pickitem::driving_control, stage.hud.controls.driving);
  // The heaps' goals wait for the loader to reach its bay.
  rig.guides.set_active(false);
  sensor.add<BucketMouth>(bucket);
  add_delivery_tally(stage, rig, icons::dig, palette::orange);

  LoaderRule rule(loader, rig, bucket, pivot);
  for (const Vec3 aim : aims) rule.aims_.emplace_back(stage.level.add_child("TipAim", aim));
  loader.coach.next = [rule = std::move(rule), bay, machine = ObjectRef(loader.vehicle)] {
    return bay.holds(*machine) ? rule() : ObjectRef();
  };
  add_work_bay(stage, loader, VehicleKind::loader, spot, {rig.guides});
  add_route_supplies(stage, loader.vehicle, stage.route_through({start, spot}));
  stage.set_weather(Weather::clear_day);
  add_opening(stage, "Clear the Heaps",
              "Drive the loader to the building site, then scoop up the six heaps and tip them into the skip.");
}

}  // namespace

std::vector<SiteLevel> loader_and_crane_levels() {
  return {{{6, "Clear the Heaps", farm::building_site}, build_loader_job}};
}

}  // namespace content::site
