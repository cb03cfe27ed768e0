/*
 * Builds the on-screen controls for driving, steering a boat and walking, and wires them to the
 * game's components. One ControlReader on the parent is given the arrows, wheel, pedals and stick,
 * while the gear lever, horn and throttle lever work through components of their own. What is
 * visible follows the player's state through add_shown_while, and handlers on on_new_body point
 * components at the new vehicle and reset the levers. The handles that come back let the caller
 * show or hide the driving and walking sets apart from that.
 */
#include "content/hud/player_controls.h"

#include "content/hud/pads.h"
#include "content/worlds/scene_parts.h"
#include "controllers/boat/boat.h"
#include "controllers/car/car_controller.h"
#include "game/core/game_manager.h"
#include "game/scenery/props.h"
#include "game/vehicles/ship_throttle.h"

namespace content {
namespace {

using namespace ui;
using game::state;

constexpr float small = smallest_button;

SteeringWheel& add_steering_wheel(Object& parent, Vec2 position) {
  constexpr float size = 4;
  const Color grip = palette::charcoal.with_alpha(0.85f);
  Object& wheel = add_group(parent, "SteeringWheel", position);
  Object& rim = wheel.add_child("Rim");
  for (const float angle : {-8.f, 90.f, 188.f}) {
    Object& spoke = rim.add_child("Spoke", Vec3{0}, {0, 0, -angle});
    add_sprite(spoke, "Bar", {1.05f, 0}, {1.2f, 0.42f}, {.fill = palette::steel.with_alpha(0.9f)});
  }
  add_sprite(rim, "Grip", Vec2{0}, Vec2{size}, {.corner = size, .rim = grip, .rim_width = 0.48f});
  add_sprite(rim, "Edge", Vec2{0}, Vec2{size}, {.corner = size, .rim = colors::white.with_alpha(0.6f)});
  add_sprite(rim, "Mark", {0, size / 2 - 0.25f}, {0.3f, 0.42f}, {.fill = palette::yellow, .corner = 0.08f});
  add_sprite(rim, "Hub", Vec2{0}, Vec2{1.3f},
             {.fill = palette::charcoal, .corner = 1, .rim = palette::steel, .icon = icons::steering});
  auto& control = wheel.add<SteeringWheel>(Vec2{size + 0.4f}, rim);
  control.keys = key_left | key_right;
  return control;
}

game::controlsawitch& add_steering(Object& lower_left, Object& upper_right, game::ControlReader& reader) {
  reader.left = add_left_arrow(lower_left, "SteerLeft");
  reader.right = add_right_arrow(lower_left, "SteerRight");
  reader.wheel = add_steering_wheel(lower_left, Vec2{margin + 2.05f});

  Object& tilt_sign = add_shown_while(lower_left, "TiltSign", [] { return state().i == game::tilt_steering; });
  add_icon(tilt_sign, icons::tilt, {1.7f, 1.55f}, 1.1f, colors::white.with_alpha(0.85f));
  add_text(tilt_sign, "Tilt to steer", {1.7f, 0.65f}, outlined(0.42f));

  auto& steering = lower_left.add<game::controlsawitch>();
  // The positions in this list carry the meaning, so spare() fills the places that have no control
  // here: the arrows must stay at 2 and 3 and the wheel at 4.
  steering.controls = {spare(), spare(), reader.left->object(), reader.right->object(), reader.wheel->object(),
                       spare()};
  // One step below the corner, where the camera button is one step to its left; the corner itself
  // stays free.
  Object& button = add_button(upper_right, "SteeringSwitch", {-margin - small / 2, -margin - small * 1.5f - 0.15f},
                              Vec2{small}, glass_look(small), {steering, &game::controlsawitch::next_mode})
                       .object();
  // Read from the state on each frame, so the picture is right however the mode was changed.
  // Whatever is neither wheel nor tilt shows the plain steering icon.
  button.add<EachFrame>([&face = button.get<Sprite>()] {
    face.look.icon = state().i == game::wheel_steering  ? icons::wheel
                     : state().i == game::tilt_steering ? icons::tilt
                                                        : icons::steering;
  });
  return steering;
}

/// Shows on vehicles that have a gearbox. The first touch of the throttle puts it into drive.
void add_gear_lever(Object& lower_right, game::Player& player, Button& throttle, Object& forward_gate,
                    Object& reverse_gate) {
  const auto has_gearbox = [&player] {
    const auto* car = player.body() ? player.body()->try_get<controllers::CarController>() : nullptr;
    return car && car->settings().has_gearbox;
  };
  constexpr Vec2 size{small, 2.9f};
  constexpr float throw_length = 0.9f;
  Object& shown = lower_right.add_child("Gearbox");
  Object& lever = add_sprite(shown, "GearLever", {-margin - small / 2, margin + throttle_size.y + 0.15f + size.y / 2},
                             size, glass_look(0.55f))
                      .object();
  Object& knob =
      add_sprite(lever, "Knob", Vec2{0}, {1.15f, 0.85f}, {.fill = palette::orange, .corner = 0.4f, .shadow = 0.15f})
          .object();
  // Row 0 puts D at 0.9, row 1 puts N at 0 and row 2 puts R at -0.9. The scrollbar below runs from
  // top to bottom, so its value is 0 in drive, 0.5 in neutral and 1 in reverse.
  for (const int row : {0, 1, 2}) add_text(lever, {"DNR"[row]}, {0, throw_length * float(1 - row)}, {.size = 0.58f});
  auto& scrollbar = lever.add<Scrollbar>(size, knob, Vec2{0, throw_length}, Vec2{0, -throw_length});
  scrollbar.keys = key_action;

  auto& gears = lower_right.add<game::grea>();
  gears.controls = {reverse_gate, forward_gate, lever};
  scrollbar.on_change.add({gears, &game::grea::down});
  throttle.on_press.add([&scrollbar, &player] {
    const bool is_untouched =
        state().Gera == game::grea::neutral && player.body()->get<controllers::CarController>().player_control;
    // Moving the scrollbar, rather than writing the gear, lets grea::down make the change through
    // on_change.
    if (is_untouched) scrollbar.set_value(0);
  });
  // has_gearbox is a local and must be copied; the other captures refer to scene objects, which
  // outlive this call.
  player.on_new_body.add([&, has_gearbox] {
    shown.set_active(has_gearbox());
    gears.cars = Slots(game::grea::car_slots, player.body());
    // Set quietly so that grea::down does not run for the reset; the gear and the two pedals are
    // therefore put in order by hand below.
    scrollbar.set_value_quietly(0.5f);
    state().Gera = game::grea::neutral;
    forward_gate.set_local_scale(1);
    reverse_gate.set_local_scale(0);
  });
}

void add_pedals(Object& lower_right, game::Player& player, game::ControlReader& reader) {
  // Both pedals have the same place and key, so one gate should be open at a time: scale 1 for
  // one, 0 for the other. The brake stands outside the gates and stays in either gear.
  const Gate forward(lower_right, "ForwardPedal"), backward(lower_right, "ReversePedal");
  Button& throttle = add_throttle(forward.contents, "Throttle");
  reader.throttle = throttle;
  reader.reverse = add_throttle(backward.contents, "Reverse", palette::orange, icons::reverse, "BACK");
  reader.brake = add_brake(lower_right, "Brake");
  // Without a gearbox the brake backs a vehicle that has stopped, and says so.
  reader.brake->object().add<EachFrame>([&player, &word = reader.brake->object().find_child("Text")->get<TextMesh>()] {
    const auto* car = player.body() ? player.body()->try_get<controllers::CarController>() : nullptr;
    // A speed below 1 includes rolling backwards, so the word stays BACK while the vehicle
    // reverses.
    const bool backs = car && !car->settings().has_gearbox && car->forward_speed() < 1;
    word.text = backs ? "BACK" : "BRAKE";
  });
  add_gear_lever(lower_right, player, throttle, forward.handle, backward.handle);
}

void add_horn(Object& lower_right, game::Player& player) {
  Button& button = add_pad(lower_right, "HornBtn", above_brake, Vec2{small}, glass_look(small, icons::horn));
  auto& horn = lower_right.add<game::HornPLay>();
  button.on_press.add({horn, &game::HornPLay::SoundPLay});
  button.object().add<game::objref>().players = Slots(4, player.object());
  // The horn is looked up again by name, as it belongs to the vehicle and not to the player.
  player.on_new_body.add([&] { horn.vehicles = {player.body()->find_child("Horn")}; });
}

/// Shows at the helm of a boat, in the pedals' place: stop in its notch, full ahead at the top, slow astern at the
/// bottom. The boat takes its throttle from it.
game::shipconrols& add_throttle_lever(Object& lower_right, game::Player& player) {
  using game::shipconrols;
  constexpr Vec2 size{2.0f, 4.9f};
  constexpr float travel = 1.6f;  ///< From the notch to either end; the words at the ends stay clear of the knob.
  // Where the handle stands at 0 and at 1, so that its travel from slow astern to full ahead fills the slot.
  constexpr float span = 2 * travel / (shipconrols::full_ahead - shipconrols::slow_astern);
  constexpr float at_zero = -travel - shipconrols::slow_astern * span;
  Object& shown = add_shown_while(lower_right, "Helm", [&player] { return player.is_at_the_helm(); });
  Object& slot =
      add_sprite(shown, "ThrottleLever", {-margin - size.x / 2, margin + size.y / 2}, size, glass_look(0.7f)).object();
  const float notch_y = at_zero + shipconrols::stop * span;
  add_sprite(slot, "Notch", {0, notch_y}, {size.x - 0.3f, 0.08f}, {.fill = colors::white.with_alpha(0.7f)});
  add_text(slot, "AHEAD", {0, travel + 0.64f}, outlined(0.32f));
  add_text(slot, "STOP", {0, notch_y + 0.32f}, outlined(0.3f));
  add_text(slot, "BACK", {0, -travel - 0.64f}, outlined(0.3f));
  Object& knob = add_sprite(slot, "Knob", Vec2{0}, {1.55f, 0.95f},
                            {.fill = palette::orange, .corner = 0.35f, .shadow = 0.15f, .icon = icons::boat})
                     .object();
  auto& slider = slot.add<Slider>(size, knob, Vec2{0, at_zero}, Vec2{0, at_zero + span});
  slider.keys = key_up;
  auto& lever = lower_right.add<shipconrols>();
  lever.slid = slot;
  slider.on_change.add({lever, &shipconrols::Forwad});
  shown.add<EachFrame>([&player, &lever] {
    if (auto* boat = player.body() ? player.body()->try_get<controllers::Boat>() : nullptr)
      boat->input.throttle = lever.throttle();
  });
  // Unlike the gear lever's reset, this goes through on_change, so the lever component follows the
  // knob back to stop.
  player.on_new_body.add([&slider] { slider.set_value(shipconrols::stop); });
  return lever;
}

Stick& add_stick(Object& lower_left) {
  constexpr float size = 3.6f;
  Object& base = add_sprite(lower_left, "Stick", Vec2{margin + 0.3f + size / 2}, Vec2{size}, glass_look(size)).object();
  Object& knob = add_sprite(base, "Knob", Vec2{0}, Vec2{1.6f}, key_look(palette::blue, size, icons::walk)).object();
  auto& stick = base.add<Stick>(Vec2{size + 1}, knob, 1.1f);
  stick.keys = key_left | key_right | key_up | key_down;
  return stick;
}

}  // namespace

PlayerControls add_player_controls(Object& parent, game::Player& player, Action view_button) {
  auto& reader = parent.add<game::ControlReader>();

  // Two switches in a row: InVehicle follows the player's state, while the handle inside it starts
  // at scale 0 and waits for the caller. Both must be open for the controls to be seen.
  const Gate driving(
      add_shown_while(parent, "InVehicle",
                      [&player] { return player.is_in_a_car() || player.is_at_the_helm() || player.is_on_a_bike(); }),
      "Driving");
  driving.handle.set_local_scale(0);
  Object &lower_right = add_anchor(driving.contents, {1, -1}), &upper_right = add_anchor(driving.contents, {1, 1});
  // A bike is steered on its own pad.
  Object& steered = add_shown_while(driving.contents, "Steering", [&player] { return !player.is_on_a_bike(); });
  auto& steering = add_steering(add_anchor(steered, {-1, -1}), add_anchor(steered, {1, 1}), reader);
  add_pedals(add_shown_while(lower_right, "Pedals", [&player] { return player.is_in_a_car(); }), player, reader);
  auto& throttle_lever = add_throttle_lever(lower_right, player);
  add_horn(lower_right, player);
  add_button(upper_right, "CameraBtn", {-margin - small * 1.5f - 0.15f, -margin - small / 2}, Vec2{small},
             glass_look(small, icons::camera), std::move(view_button));

  // The caller gets the inner Walking object, so switching it does not fight with the test that
  // shows and hides OnFoot.
  Object& walking = add_shown_while(parent, "OnFoot", [&player] { return player.is_walking(); }).add_child("Walking");
  reader.stick = add_stick(add_anchor(walking, {-1, -1}));
  return {driving.handle, walking, steering, throttle_lever};
}

}  // namespace content
