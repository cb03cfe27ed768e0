#include "content/campaigns/fruit/fruit_stops.h"

#include "content/art/people.h"
#include "content/campaigns/markers.h"
#include "content/hud/icons.h"
#include "engine/animation/animation.h"
#include "engine/base/text.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/tween/tween.h"
#include "engine/ui/sprite.h"
#include "game/missions/fruit_stops.h"
#include "game/vehicles/gates.h"

namespace content {
namespace {

using farm_carts::Fruit;
using game::GateOpen;

constexpr float stall_offset = 4.2f;  ///< From the bay's middle to the stall's, sideways.
constexpr float lift_height = 1.1f, carry_seconds = 0.8f;
/// How far before and after a gate its volume reaches, so that it is open in time at a fair speed.
constexpr float gate_reach = 22, barrier_reach = 14;

/// The crates that a stop hands over, carried one by one between the stall and the cart's bed.
class CrateCarrier final : public Behaviour {
 public:
  CrateCarrier(CartLoad& load, FruitStopPlan job) : load_(load), job_(job) {}

  void on_start() override { start_routine(carry()); }

  Slots on_stall;  ///< The crates standing on the stall, one for each handed over.
  ObjectRef carried;
  WaitingBar bar;  ///< Says what is happening, and fills as it is done.

 private:
  Routine carry() {
    bar.panel->set_active(true);
    bar.filling->get<Image>().set_fill_amount(0);
    for (int i = 0; i < job_.crates; ++i) {
      Object& crate = *carried;
      Object& at_stall = *on_stall[i];
      const bool loads = job_.kind == FruitStopPlan::load;
      if (loads && load_.is_full()) break;
      if (!loads && load_.is_empty()) break;
      const Vec3 from = loads ? at_stall.position() : load_.last_place();
      const Vec3 to = loads ? load_.next_place() : at_stall.position();
      crate.set_position(from);
      crate.set_active(true);
      if (loads) {
        at_stall.set_active(false);
      } else {
        load_.take_off();
      }
      const Vec3 over = (from + to) / 2.f + y_axis * lift_height;
      tween::move_to(crate,
                     Tween{.time = carry_seconds / 2, .ease = Ease::easeOutQuad, .space = Space::world}.to(over));
      co_await wait_seconds(carry_seconds / 2);
      tween::move_to(crate, Tween{.time = carry_seconds / 2, .ease = Ease::easeInQuad, .space = Space::world}.to(to));
      co_await wait_seconds(carry_seconds / 2 + 0.05f);
      crate.set_active(false);
      if (loads) {
        load_.put_on(job_.fruit, job_.container);
      } else {
        at_stall.set_active(true);
      }
      bar.filling->get<Image>().set_fill_amount(float(i + 1) / float(job_.crates));
    }
    co_await wait_seconds(0.4f);
    bar.panel->set_active(false);
  }

  CartLoad& load_;
  FruitStopPlan job_;
};

/// The gates and barriers of a level.
class GateList final : public Component {
 public:
  std::vector<ObjectRef> leaves, pick_up_arms, drop_arms;
};

/// Keeps the vehicle's GateOpen on the nearest gate and barriers, while it is at none of them.
class NearestGates final : public Behaviour {
 public:
  void on_trigger_enter(Collider& other) override { inside_ += is_gate_volume(other); }
  void on_trigger_exit(Collider& other) override { inside_ -= is_gate_volume(other); }
  void on_update() override {
    if (inside_ > 0) return;
    GateOpen& opener = object().get<GateOpen>();
    const auto nearest = [&](const std::vector<ObjectRef>& set, int slot) {
      float best = 1e9f;
      for (const ObjectRef& each : set) {
        if (!each) continue;
        const float distance = glm::distance(each->position(), object().position());
        if (distance < best) {
          best = distance;
          opener.gateobj.put(slot, each);
        }
      }
    };
    nearest(gates->leaves, GateOpen::gate);
    nearest(gates->pick_up_arms, GateOpen::pick_up_barrier);
    nearest(gates->drop_arms, GateOpen::drop_barrier);
  }

  static bool is_gate_volume(const Collider& other) {
    return other.tag() == "Gate1" || other.tag() == "Collect" || other.tag() == "Drop";
  }

  Ref<GateList> gates;

 private:
  int inside_ = 0;
};

GateList& gates_of(Stage& stage) {
  if (GateList* gates = stage.level.try_get<GateList>()) return *gates;
  return stage.level.add<GateList>();
}

Object& add_mesh(Object& parent, std::string name, MeshPtr mesh, Vec3 position = Vec3{0}, Vec3 euler = Vec3{0}) {
  Object& object = parent.add_child(std::move(name), position, euler);
  object.add<MeshRenderer>(std::move(mesh));
  return object;
}

std::string_view fruit_name(Fruit fruit) {
  constexpr std::string_view names[] = {"apples", "pears", "oranges", "cherries"};
  return names[size_t(fruit)];
}

/// Short, for the waiting bar's one line; the cart shows whether the fruit is in crates or buckets.
std::string what_happens(const FruitStopPlan& job) {
  if (job.container == farm_carts::Container::empty_bucket)
    return job.kind == FruitStopPlan::load ? "Loading empty buckets" : "Unloading the buckets";
  return formatted("{} the {}", job.kind == FruitStopPlan::load ? "Loading" : "Unloading", fruit_name(job.fruit));
}

Signpost signpost_of(const FruitStopPlan& job) {
  if (job.kind == FruitStopPlan::load)
    return {icons::fruit, palette::green, formatted("Load the fruit at {}", job.place.name)};
  return {icons::fruit, palette::orange, formatted("Deliver to {}", job.place.name)};
}

}  // namespace

FruitStop add_fruit_stop(Stage& stage, const FruitStopPlan& job, CartLoad& load) {
  Object& stop = add_bay(stage.level, job.place, {1.6f, 1.5f, 5.5f}, "Point", signpost_of(job));
  stop.set_name(formatted("FruitStop {}", job.place.name));

  // The stall stands beside the bay, on the kerb side, facing the road.
  Object& stall = add_child_at(
      stage.world, "FruitStall",
      {job.place.position + right_of(direction_of(job.place.heading)) * stall_offset, job.place.heading - 90});
  add_mesh(stall, "Stall", farm_carts::fruit_stall(job.kind == FruitStopPlan::load ? palette::green : palette::orange));
  Object& seller = make_person(stall, PersonLook::adult(int(job.place.position.x + job.place.position.z) & 7));
  seller.set_local_position({0.9f, 0, -0.9f});
  seller.set_local_euler({0, 200, 0});
  seller.get<Animation>().play("Wave");

  Object& show = stage.level.add_child("CrateShow");
  auto& carrier = show.add<CrateCarrier>(load, job);
  const MeshPtr& mesh = farm_carts::goods(job.fruit, job.container);
  for (int i = 0; i < job.crates; ++i) {
    const Vec3 on_table{-0.9f + 0.6f * float(i % 4), farm_carts::stall_table_height + 0.42f * float(i / 4), 0};
    Object& crate = add_mesh(stall, "Crate", mesh, on_table, {0, float(i * 37 % 11) - 5, 0});
    crate.set_active(job.kind == FruitStopPlan::load);
    carrier.on_stall.append(crate);
  }
  Object& carried = add_mesh(stage.level, "CarriedCrate", mesh);
  carried.set_active(false);
  carrier.carried = carried;
  carrier.bar = stage.hud.add_waiting_bar<Image>(icons::fruit, what_happens(job),
                                                 job.kind == FruitStopPlan::load ? palette::green : palette::orange);
  // Up by the hint, clear of the cart that it is about.
  carrier.bar.panel->set_local_position({0, 2.15f, 0});
  show.set_active(false);
  return {stop, show};
}

Object& add_gate(Stage& stage, const Pose& pose, float width, bool solid) {
  constexpr float leaf_width = GateOpen::gate_shut_x - GateOpen::gate_open_x + 0.4f;
  Object& gateway = add_child_at(stage.world, "Gateway", pose);
  const float half = width / 2;
  // The leaf shuts the middle; fixed panels fill the rest, and it slides open behind the left one.
  for (const float x : {-half, -leaf_width / 2, leaf_width / 2, half}) {
    add_mesh(gateway, "GatePost", farm_carts::gate_post(), {x, 0, 0});
  }
  const float panel = half - leaf_width / 2;
  for (const float side : {-1.f, 1.f}) {
    const float from = side < 0 ? -half : leaf_width / 2;
    Object& fixed = add_mesh(gateway, "Panel", farm_carts::gate_leaf(panel), {from, 0, side < 0 ? -0.12f : 0});
    if (solid) fixed.add<BoxCollider>(Vec3{panel, 1.4f, 0.2f}, Vec3{panel / 2, 0.7f, 0});
  }
  Object& anchor = gateway.add_child("LeafAnchor", {-leaf_width / 2 - GateOpen::gate_shut_x, 0, 0.12f});
  Object& leaf = add_mesh(anchor, "Gate", farm_carts::gate_leaf(leaf_width), {GateOpen::gate_shut_x, 0, 0});
  if (solid) leaf.add<BoxCollider>(Vec3{leaf_width, 1.4f, 0.2f}, Vec3{leaf_width / 2, 0.7f, 0});

  Object& volume = gateway.add_child("GateVolume");
  volume.set_tag("Gate1");
  add_trigger<BoxCollider>(volume, Vec3{leaf_width + 2, 4, 2 * gate_reach}, y_axis * 2.f);
  gates_of(stage).leaves.push_back(leaf);
  return gateway;
}

Object& add_barrier(Stage& stage, const Pose& pose, bool at_drop, float width) {
  Object& barrier = add_child_at(stage.world, "Barrier", pose);
  add_mesh(barrier, "Post", farm_carts::barrier_post());
  // The arm's rest is set in world angles, as GateOpen turns it.
  Object& arm = stage.world.add_child("BarrierArm", barrier.to_world({0, 0.95f, 0}));
  if (at_drop) {
    arm.set_local_euler({0, pose.heading, GateOpen::drop_shut});
    arm.add<MeshRenderer>(farm_carts::barrier_arm(x_axis, width));
  } else {
    arm.set_local_euler({GateOpen::pick_up_shut, pose.heading - 90, 0});
    arm.add<MeshRenderer>(farm_carts::barrier_arm(y_axis, width));
  }
  Object& volume = barrier.add_child("BarrierVolume", {width / 2, 0, 0});
  volume.set_tag(at_drop ? "Drop" : "Collect");
  add_trigger<BoxCollider>(volume, Vec3{width, 4, 2 * barrier_reach}, y_axis * 2.f);
  (at_drop ? gates_of(stage).drop_arms : gates_of(stage).pick_up_arms).push_back(arm);
  return barrier;
}

void add_gate_opener(Stage& stage, Object& vehicle) {
  auto& opener = vehicle.add<GateOpen>();
  opener.gateobj = spare_slots(GateOpen::slots);
  // How far the camera sees is the world's to say; the zones set a camera of their own that nothing looks through.
  Object& view = stage.level.add_child("ViewDistance");
  view.add<Camera>();
  view.set_active(false);
  opener.gateobj.put(GateOpen::camera, view);
  vehicle.add<NearestGates>().gates = gates_of(stage);
}

}  // namespace content
