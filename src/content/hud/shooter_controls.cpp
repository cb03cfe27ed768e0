/*
 * Builds the on-screen parts of a gun fight below one playing object. Keys and bar hang from
 * anchors in the right-hand corners, while the blood image covers the whole plane. Presses go
 * straight to the shooter and the aim counter, and per-frame callbacks read the same two objects
 * back to repaint the keys. Both must therefore outlive the widgets, which hold them by reference.
 */
#include "content/hud/shooter_controls.h"

#include "content/hud/cannon_controls.h"
#include "content/hud/machine_controls.h"
#include "engine/input/input.h"

namespace content::ui {
namespace {

constexpr Vec2 fire_key{2.9f, 2.9f}, aim_key{1.9f, 1.75f};

/// Red that deepens towards the edges of the screen and is clear in the middle.
TexturePtr vignette() {
  // Built on the first call and shared from then on, so later fights skip the 4096-pixel loop.
  static const TexturePtr picture = [] {
    constexpr int side = 64;
    auto texture = std::make_shared<Texture>(side, side);
    for (int y = 0; y < side; ++y) {
      for (int x = 0; x < side; ++x) {
        // Half a pixel is added so that pixel centres are mapped: x = 0 gives about -0.98 and x =
        // 63 gives about 0.98, symmetric about the middle.
        const Vec2 from_middle = (Vec2{float(x), float(y)} + 0.5f) / float(side) * 2.f - 1.f;
        const float edge = fraction_between(0.55f, 1.05f, glm::length(from_middle * Vec2{0.9f, 1}));
        texture->at(x, y) = to_rgba8(rgb(0xc0141c).with_alpha(0.85f * edge * edge));
      }
    }
    return texture;
  }();
  return picture;
}

}  // namespace

ShooterControls add_shooter_controls(Object& playing, controllers::Shooter& shooter, game::weaponcount& aim) {
  // Deaf to touches: it has no Control.
  Object& blood = add_group(playing, "BloodImage");
  constexpr Vec2 any_screen{100, Screen::plane_height + 1};
  blood.add<Image>(any_screen, Look{.fill = colors::white, .texture = vignette()}).set_enabled(false);

  Object& side = add_anchor(playing, {1, -1});
  const JointKey trigger{.name = "TriggerBtn",
                         .icon = icons::aim,
                         .word = "FIRE",
                         .color = palette::red,
                         .hint = "Fire at the soldier",
                         .press = {shooter, &controllers::Shooter::pull_trigger},
                         .release = {shooter, &controllers::Shooter::release_trigger}};
  // The offset is to the key's centre, so half its size is added to the margin: 0.3 + 1.45 = 1.75
  // from both edges.
  Object& fire = add_key(side, trigger, {-margin - fire_key.x / 2, margin + fire_key.y / 2}, fire_key, true).object();
  fire.add<NextKey>(
          [&shooter, button = ObjectRef(fire)] { return shooter.enabled() && shooter.target() ? button : ObjectRef(); })
      .keys.push_back(fire);
  // Dimmed while the gun is lowered.
  fire.add<EachFrame>([&shooter, &face = fire.get<Sprite>()] { face.look.fill.a = shooter.enabled() ? 1 : 0.45f; });

  const JointKey raise{.name = "AimBtn",
                       .icon = icons::walk,
                       .word = "RUN",
                       .color = palette::blue,
                       .hint = "Raise or lower the gun",
                       .press = {aim, &game::weaponcount::down},
                       .release = {}};
  // Its centre lies at -0.3 - 2.9 - 0.3 - 0.95 = -4.45, which leaves a gap of 0.3 to the fire key.
  Object& aim_button =
      add_key(side, raise, {-margin - fire_key.x - 0.3f - aim_key.x / 2, margin + aim_key.y / 2}, aim_key, false)
          .object();
  // It says what the next press does.
  aim_button.add<EachFrame>(
      [&aim, &icon = aim_button.child("Icon").get<Sprite>(), &word = aim_button.child("Text").get<TextMesh>()] {
        const bool lowers = aim.i == 1;
        icon.look.icon = lowers ? icons::walk : icons::aim;
        word.text = lowers ? "RUN" : "AIM";
      });

  // Below the pause button, at the edge of the view.
  Object& corner = add_anchor(playing, {1, 1});
  const HealthBar health = add_health_bar(corner, {-margin - 1.15f, -margin - smallest_button - 0.75f}, icons::person,
                                          palette::green, "YOU");
  health.bar.set_name("Healthfilling");
  return {fire, aim_button, health.group, health.bar, blood};
}

}  // namespace content::ui
