/*
 * Builds the player's ice-cream cart and everything that serves it: body, camera, touch buttons
 * and traffic signs. The buttons call the Pedalling component, which holds whether the cart is to
 * move; CartKeeper reads that each frame to run the model's animation, and also sets the cart's
 * height and its place after a crash. CrossingWatch is shared by the signs, which ask it for
 * danger, and by CartKeeper, which asks it how far the street is. Both components must therefore
 * be on the cart before its first late update.
 */
#include "content/campaigns/icecream/cart.h"

#include "content/art/vehicles/ice_cream_cart.h"
#include "content/hud/pads.h"
#include "content/sounds/sounds.h"
#include "controllers/camera/follow_camera.h"
#include "engine/animation/animation.h"
#include "engine/physics/raycast.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/scene/scene.h"
#include "engine/time/clock.h"
#include "game/missions/loss_triggers.h"
#include "game/scenery/crossing_watch.h"
#include "game/scenery/props.h"
#include "game/vehicles/ice_cream_cart.h"

namespace content {
namespace {

using Pedalling = game::CapsuleManController1;
using game::CrossingWatch;

/// The cart is moved, not driven, so nothing else would keep it on the ground, make its wheels roll, or fetch it out
/// of the street after a crash.
class CartKeeper final : public Behaviour {
 public:
  // A crash before any other pose has been noted leads back to the start.
  void on_start() override { safe_ = pose(); }

  void on_late_update() override {
    Rigidbody& body = object().get<Rigidbody>();
    // Wipes out any push from a collision, which would otherwise leave the cart coasting.
    body.set_velocity(Vec3{0});
    // Speed 0 holds the animation at its present frame, so wheels and pedals stop where they are.
    object().child("Model").get<Animation>().speed = object().get<Pedalling>().move1 ? 1 : 0;

    const bool is_lost = game::state().gameover;
    // True for one frame only, when gameover goes from true back to false, as on a revival. While
    // it stays true the cart is left where it crashed, and no pose is noted.
    if (std::exchange(was_lost_, is_lost) && !is_lost) {
      object().set_position(safe_.position);
      object().set_local_euler({0, safe_.heading, 0});
    } else if (!is_lost && game_clock().frame() % 8 == 0 &&
               object().get<CrossingWatch>().distance_to_street(object().position()) > 1.4f) {
      // Noted on every eighth frame at most, and only when more than 1.4 from the street, so that
      // a revival does not put the cart back among the cars.
      safe_ = pose();
    }

    const Vec3 position = object().position();
    // The ray runs from 0.3 above the cart's origin to 1.7 below it, so a step up to 0.3 high is
    // climbed; with no ground in reach the height stays as it is. Bodies are left out because the
    // ray starts inside the cart's own box, whose underside is at 0.25.
    if (const auto ground = raycast({position + y_axis * 0.3f, -y_axis}, 2, {.bodies = false})) {
      object().set_position({position.x, ground->point.y, position.z});
    }
  }

 private:
  Pose pose() const { return {object().position(), object().heading()}; }

  Pose safe_;
  bool was_lost_ = false;
};

Object& add_buttons(Stage& stage, Pedalling& pedalling) {
  const ui::Gate pad(stage.hud.playing, "CartPad");
  Object &left = ui::add_anchor(pad.contents, {-1, -1}), &right = ui::add_anchor(pad.contents, {1, -1});
  const auto bind = [&pedalling](Button& button, void (Pedalling::*press)(), void (Pedalling::*release)()) {
    button.on_press.add({pedalling, press});
    button.on_release.add({pedalling, release});
  };
  bind(ui::add_left_arrow(left, "TurnLeft"), &Pedalling::leftdown, &Pedalling::leftup);
  bind(ui::add_right_arrow(left, "TurnRight"), &Pedalling::rightdown, &Pedalling::rightup);
  bind(ui::add_throttle(right, "Pedal"), &Pedalling::movedown, &Pedalling::moveup);

  Button& stop = ui::add_brake(right, "Stop", icons::bell, "STOP");
  stop.on_press.add({pedalling, &Pedalling::stop});
  // Does what letting go of GO does, so a finger still on GO does not keep the cart pedalling.
  stop.on_press.add({pedalling, &Pedalling::moveup});
  // The source is added once, while the button is set up, and each press plays that same one.
  stop.on_press.add([&bell = pedalling.object().add<AudioSource>(sounds::time_bonus())] { bell.play(); });

  pad.handle.set_local_scale(0);
  stage.controller.controls.put(game::GameController::Driving::throttle, pad.handle);
  return pad.handle;
}

// The signs keep a reference to the watch, so it must live as long as they do.
void add_traffic_warnings(Stage& stage, const CrossingWatch& watch) {
  for (const auto& [danger, side] :
       {std::pair{CrossingWatch::Danger::from_left, -1.f}, {CrossingWatch::Danger::from_right, 1.f}}) {
    Object& shown = ui::add_shown_while(stage.hud.playing, "TrafficWarning",
                                        [&watch, danger = danger] { return watch.danger() == danger; });
    Object& sign =
        ui::add_sprite(shown, "Sign", {side * 2.7f, 0.5f}, {2.1f, 1.9f}, ui::key_look(palette::red, 0.5f)).object();
    ui::add_icon(sign, icons::car, {0, 0.3f}, 1.1f);
    ui::add_text(sign, "Wait!", {0, -0.52f}, {.size = 0.5f});
  }
  // Waits for the start so that the street life can be there to be found; the result of find is
  // used untested, so the scene must have a StreetLife.
  stage.level.add<OnStart>([] {
    for (const Object* mover : find("StreetLife")->children()) {
      if (mover->name() == "Traffic") mover->child(0).add<controllers::MapIcon>(0, palette::red, 0.22f);
    }
  });
}

}  // namespace

Cart add_cart(Stage& stage, const Pose& pose) {
  constexpr Vec3 size = ice_cream_cart_size;
  constexpr float clearance = 0.25f;
  Object& cart = add_child_at(stage.world, "ice cram cycle", pose);
  add_ice_cream_cart_model(cart);
  cart.child("Model/Person").add<game::CapsuleManController>();

  Rigidbody& body = cart.add<Rigidbody>();
  body.mass = 120;
  // CartKeeper sets the height, so gravity would only work against it.
  body.use_gravity = false;
  body.frozen_rotation = glm::bvec3{true};
  // The box spans from 0.25 up to the cart's full height, which lets it pass over low edges, and
  // without friction it slides along walls.
  cart.add<BoxCollider>(size - y_axis * clearance, y_axis * (size.y + clearance) / 2.f).friction = 0;
  // Pedestrians step aside for it, but traffic does not count it.
  cart.add<game::RightOfWay>(Vec2{size.x, size.z}).set_enabled(false);
  cart.add<game::addpoint>();
  cart.add<game::gameoverTrigger>();
  cart.add<CartKeeper>();
  cart.add_child("Lamp", {0, 2, 1.5f}).add<Light>(Light::Kind::lamp, palette::lamplight).night_only = true;

  cart.add<controllers::CameraSubject>(
      controllers::Framing{.distance = 5.6f, .height = 3.9f, .top = 2, .look_ahead = 4});
  Stage::add_follow_camera(stage.vehicle_views, cart, driving_depth).get<Camera>().field_of_view = 62;
  add_traffic_warnings(stage, cart.add<CrossingWatch>(stage.plan.roads, stage.guide, Pedalling::travel_speed));
  return {cart, add_buttons(stage, cart.add<Pedalling>())};
}

}  // namespace content
