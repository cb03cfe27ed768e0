/*
 * Builds the fruit cart, its load and the vehicles that tow it. The cart is made with its goods
 * already on the bed but switched off, and CartLoad shows and hides them as the count changes.
 * Towing adds a body and a ball joint, with the cart placed so that its eye starts on the
 * vehicle's ball. For the hitching job there are two carts, one standing and one already jointed
 * to the bike but switched off.
 */
#include "content/campaigns/fruit/fruit_cart.h"

#include "content/hud/icons.h"
#include "controllers/camera/follow_camera.h"
#include "engine/physics/collider.h"
#include "engine/physics/joint.h"
#include "engine/render/mesh_renderer.h"
#include "game/scenery/street_life.h"

namespace content {
namespace {

using farm_carts::Container;
using farm_carts::Fruit;
constexpr float cart_mass = 110;
constexpr Vec3 bed_collider_size{1.3f, 0.56f, 1.6f};

// Two columns and three rows: even places lie on the -x side, and place / 2 picks the row from -z
// to +z. Place 0 is at -x in the rear row, place 5 at +x in the front one. Only 0 to 5 fit this
// pattern.
Vec3 place_on_bed(int place) {
  const Vec3 crate = farm_carts::crate_size;
  return {(place % 2 == 0 ? -0.5f : 0.5f) * (crate.x + 0.03f), 0, (float(place / 2) - 1) * (crate.z + 0.04f) + 0.05f};
}

/// Turns the wheels as far as the cart has rolled.
void add_rolling_wheels(Object& cart) {
  Object& wheels = cart.add_child("Wheels");
  // One mesh, made on first use and shared by later carts.
  static const MeshPtr wheel = farm_carts::cart_wheel();
  for (const float side : {-1.f, 1.f}) {
    Object& hub = wheels.add_child("Wheel", {side * (farm_carts::bed_size.x / 2 + 0.1f), farm_carts::axle_height, 0},
                                   {0, side < 0 ? 180.f : 0.f, 0});
    hub.add<MeshRenderer>(wheel);
  }
  cart.add<ui::EachFrame>([&cart, &wheels, last = cart.position(), turned = 0.f]() mutable {
    // Only movement along the cart's heading counts: sliding sideways turns nothing, and reversing
    // gives a negative distance. It needs the previous position, so last is updated afterwards.
    const float rolled = glm::dot(cart.position() - last, cart.forward());
    last = cart.position();
    // Distance over radius is an angle in radians: rolling one radius adds about 57.3 degrees. The
    // remainder keeps the angle small however far the cart goes.
    turned = std::fmod(turned + glm::degrees(rolled / farm_carts::wheel_radius), 360.f);
    for (Object* hub : wheels.children()) {
      // The hub at -x is turned half round, so its spin needs the opposite sign for both wheels to
      // roll the same way.
      const float side = hub->local_position().x < 0 ? -1 : 1;
      hub->set_local_euler({side * turned, side < 0 ? 180.f : 0.f, 0});
    }
  });
}

// Works back from the ball to the cart's origin by taking off the eye's offset, turned with the
// vehicle. The pose carries a heading only, so this fits a vehicle standing level.
Pose behind(const Object& vehicle, Vec3 ball) {
  const Vec3 eye = farm_carts::hitch_eye;
  const Vec3 towing_point = vehicle.to_world(ball);
  return {towing_point - vehicle.rotation() * Vec3{0, eye.y, eye.z}, vehicle.heading()};
}

TowRig hitch_cart(Stage& stage, Object& vehicle, Vec3 ball, bool hitched) {
  Object& cart = add_towed_cart(stage.level, vehicle, ball);
  // The joint is made even for a cart that starts switched off, so it is in place when the cart is
  // switched on.
  cart.set_active(hitched);
  // The camera stands back far enough to see the cart behind.
  controllers::Framing& framing = vehicle.get<controllers::CameraSubject>().framing;
  // These add to the vehicle's own framing, so they must be applied once per vehicle.
  framing.distance += 2.6f;
  framing.height += 0.7f;
  return {vehicle, cart, cart.get<CartLoad>()};
}

}  // namespace

// Clamped so that a full cart gives its last place, 5, and the next function gives place 0 for an
// empty one.
Vec3 CartLoad::next_place() const { return at(std::min(aboard_, places - 1)).position(); }
Vec3 CartLoad::last_place() const { return at(std::max(aboard_ - 1, 0)).position(); }

// Reads the first container and fruit, whose slots are 0 to 5. That serves for any load, since
// every kind stands at the same six places.
Object& CartLoad::at(int place) const { return *goods[place]; }

void CartLoad::put_on(Fruit fruit, Container container) {
  if (is_full()) return;
  // The old count is the place, and then it goes up. For container 0, fruit 1 and two aboard, the
  // slot is (0 + 1) * 6 + 2 = 8.
  const int slot = slot_of(fruit, container, aboard_++);
  goods[slot]->set_active(true);
  aboard_slots_.push_back(slot);
}

void CartLoad::take_off() {
  if (is_empty()) return;
  --aboard_;
  // Last on, first off. The slot was remembered because the count alone does not tell which fruit
  // and container stand there.
  goods[aboard_slots_.back()]->set_active(false);
  aboard_slots_.pop_back();
}

Object& add_fruit_cart(Object& parent, const Pose& pose, bool with_body) {
  Object& cart = add_child_at(parent, "FruitCart", pose);
  cart.add_child("Body").add<MeshRenderer>(farm_carts::cart_body());
  add_rolling_wheels(cart);
  Object& bed = cart.add_child("Bed", y_axis * farm_carts::bed_height);
  auto& load = cart.add<CartLoad>();
  // The nesting must match slot_of, or put_on would show the wrong goods.
  for (int container = 0; container < farm_carts::containers; ++container) {
    for (int fruit = 0; fruit < farm_carts::fruits; ++fruit) {
      for (int place = 0; place < CartLoad::places; ++place) {
        Object& item = bed.add_child("Goods", place_on_bed(place), {0, place % 3 == 1 ? 4.f : -3.f, 0});
        item.add<MeshRenderer>(farm_carts::goods(Fruit(fruit), Container(container)));
        item.set_active(false);
        load.goods.append(item);
      }
    }
  }

  // The box reaches from 0.06 below the bed's height to 0.5 above it.
  const Vec3 bed_centre{0, farm_carts::bed_height + bed_collider_size.y / 2 - 0.06f, 0.05f};
  cart.add<BoxCollider>(bed_collider_size, bed_centre).friction = 0.2f;
  // A standing cart has its collider but no rigidbody, so it is not towed or pushed about.
  if (!with_body) return cart;
  cart.add<game::RightOfWay>(Vec2{1.5f, 3.6f});
  Rigidbody& body = cart.add<Rigidbody>();
  body.mass = cart_mass;
  body.centre_of_mass = {0, 0.5f, 0.12f};
  body.angular_drag = 0.3f;
  cart.add<game::Trailer>();
  return cart;
}

Object& add_towed_cart(Object& parent, Object& vehicle, Vec3 ball) {
  Object& cart = add_fruit_cart(parent, behind(vehicle, ball), true);
  auto& hitch = cart.add<BallJoint>();
  hitch.connected = vehicle;
  // The anchor is in the cart's space and the connected one in the vehicle's. The pose from behind
  // makes them meet at the start, so the joint does not begin stretched.
  hitch.anchor = farm_carts::hitch_eye;
  hitch.connected_anchor = ball;
  return cart;
}

TowRig add_quad_bike_with_cart(Stage& stage, const Pose& pose) {
  Object& bike = stage.add_vehicle(stage.level, {.kind = VehicleKind::quad_bike, .paint = palette::red}, pose);
  return hitch_cart(stage, bike, quad_bike_ball, true);
}

TowRig add_rickshaw_with_cart(Stage& stage, const Pose& pose) {
  Object& rickshaw = stage.add_vehicle(stage.level, {.kind = VehicleKind::rickshaw, .paint = palette::yellow}, pose);
  return hitch_cart(stage, rickshaw, rickshaw_ball, true);
}

LooseCart add_quad_bike_and_loose_cart(Stage& stage, const Pose& bike_pose, const Pose& cart_pose) {
  Object& standing = add_fruit_cart(stage.level, cart_pose, false);
  // The hitch leaves the bike where its ball meets the cart's eye, whatever the fixed place it is given: its parent
  // is chosen for that.
  const Pose hitched_at{cart_pose.position + glm::angleAxis(glm::radians(cart_pose.heading), y_axis) *
                                                 (farm_carts::hitch_eye - quad_bike_ball) * Vec3{1, 0, 1},
                        cart_pose.heading};
  Object& anchor = add_anchor_for(stage.level, game::joint::hitched_pose, hitched_at);
  // The bike becomes a child of the anchor, so its starting pose has to be given in the anchor's
  // space.
  const Pose start{anchor.to_local(bike_pose.position), bike_pose.heading - anchor.heading()};
  Object& bike = stage.add_vehicle(anchor, {.kind = VehicleKind::quad_bike, .paint = palette::red}, start);
  TowRig rig = hitch_cart(stage, bike, quad_bike_ball, false);

  auto& hitch = bike.add<game::joint>();
  hitch.cart = standing;
  hitch.cart1 = rig.cart;
  hitch.quadbike = bike;
  // Where every offered action lies, in front of the pedals: the bike stands still while it is offered.
  Object& shown = stage.hud.actions.add_child("HitchKey");
  Object& offer = shown.add_child("HitchOffer");
  hitch.jointbtn = offer;
  Hud::add_action_button(offer, "HitchBtn", icons::hitch, "Hitch", "Hitch the cart", {hitch, &game::joint::joing});
  offer.set_active(false);
  return {rig, standing, hitch, shown};
}

}  // namespace content
