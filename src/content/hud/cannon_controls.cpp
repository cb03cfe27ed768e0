/*
 * Builds the cannon's keys, the sight and the two buttons that change between helm and cannon,
 * along with a labelled health bar. The keys and the sight hang below one object, and whether that
 * object is active tells which view is on. The switch buttons read that state to decide whether to
 * pulse, and the cannon itself is asked which of its keys should pulse. The view is changed by the
 * actions that the caller passes in, so these must switch the keys and the two buttons together.
 */
#include "content/hud/cannon_controls.h"

#include "content/hud/pads.h"

namespace content::ui {
namespace {

// The turn and fire sizes also place their neighbours: the raise keys stand on the turn keys, and
// the helm button on the fire key.
constexpr Vec2 turn_key{2.0f, 1.9f}, raise_key{1.6f, 1.5f}, fire_key{2.9f, 2.9f};
constexpr float gap = 0.2f;
constexpr Vec2 switch_size{1.9f, 1.75f};

/// A switch button that pulses while its rule holds, in the view that it leaves. Which view is on is told by the
/// cannon's keys: the steering mode shares its number with the view.
Object& add_switch(Object& corner, const JointKey& key, Vec2 position, Object& keys, bool from_cannon,
                   std::function<bool()> is_next) {
  Object& button = add_key(corner, key, position, switch_size, false).object();
  // The comparison comes first, so the rule is asked only in the matching view. With `from_cannon`
  // true the button can pulse while the keys are active, with false while they are not. An empty
  // reference means that nothing pulses.
  auto& coach =
      button.add<NextKey>([button = ObjectRef(button), keys = ObjectRef(keys), from_cannon, rule = std::move(is_next)] {
        return keys->active() == from_cannon && rule() ? button : ObjectRef();
      });
  coach.keys.push_back(button);
  return button;
}

/// A ring in the middle of the screen, green while the aim help holds a target.
void add_sight(Object& keys, game::Cannon& cannon) {
  Sprite& ring =
      add_sprite(keys, "Sight", {0, -1.1f}, Vec2{1.5f}, {.corner = 1.5f, .rim = colors::white, .rim_width = 0.1f});
  Sprite& dot = add_icon(keys, icons::aim, {0, -1.1f}, 0.9f, colors::white.with_alpha(0.85f));
  // The callback holds the sprites and the cannon by reference. The sprites live below `keys`, as
  // the callback does; the cannon has to outlast them.
  keys.add<EachFrame>([&ring, &dot, &cannon] {
    const Color shown = cannon.locked() ? palette::green : colors::white;
    ring.look.rim = shown;
    dot.look.icon_color = shown;
  });
}

}  // namespace

CannonControls add_cannon_controls(Object& playing, game::Cannon& cannon, Action to_helm, Action to_cannon,
                                   std::function<bool()> helm_is_next, std::function<bool()> cannon_is_next) {
  Object& keys = playing.add_child("CannonControls");
  Object &left = add_anchor(keys, {-1, -1}), &right = add_anchor(keys, {1, -1});
  // The centre height of the bottom row, half a key above the margin: margin + 0.95.
  const float low = margin + turn_key.y / 2;
  const std::vector<JointKey> turns{
      {.name = "TurnLeft",
       .icon = icons::left,
       .word = "TURN",
       .color = palette::blue,
       .hint = "Turn the cannon towards the ship",
       .press = {cannon, &game::Cannon::turn_left},
       .release = {cannon, &game::Cannon::stop_turning}},
      {.name = "TurnRight",
       .icon = icons::right,
       .word = "TURN",
       .color = palette::blue,
       .hint = "Turn the cannon towards the ship",
       .press = {cannon, &game::Cannon::turn_right},
       .release = {cannon, &game::Cannon::stop_turning}},
      {.name = "Raise",
       .icon = icons::arrow_up,
       .word = "RAISE",
       .color = palette::teal,
       .hint = "Raise the barrel",
       .press = {cannon, &game::Cannon::raise},
       .release = {cannon, &game::Cannon::stop_raising}},
      {.name = "Lower",
       .icon = icons::arrow_down,
       .word = "LOWER",
       .color = palette::teal,
       .hint = "Lower the barrel",
       .press = {cannon, &game::Cannon::lower},
       .release = {cannon, &game::Cannon::stop_raising}},
  };
  // One coach serves all five keys, so that at most one of them is picked at a time.
  auto& coach = keys.add<NextKey>();
  // In the order of `turns`: two turn keys below, two raise keys above. The second turn key is
  // centred at margin + 3.2, so its left edge, at margin + 2.2, is one gap from the first key's
  // right edge at margin + 2.0. The upper row is centred 0.95 + 0.2 + 0.75 = 1.9 above the lower
  // one.
  const Vec2 places[] = {{margin + turn_key.x / 2, low},
                         {margin + turn_key.x * 1.5f + gap, low},
                         {margin + raise_key.x / 2, low + turn_key.y / 2 + gap + raise_key.y / 2},
                         {margin + raise_key.x * 1.5f + gap, low + turn_key.y / 2 + gap + raise_key.y / 2}};
  for (size_t index = 0; index < turns.size(); ++index) {
    const Vec2 size = index < 2 ? turn_key : raise_key;
    coach.keys.push_back(add_key(left, turns[index], places[index], size, true).object());
  }
  // A shot is a single press, so the release is left empty, while the turn and raise keys stop
  // their motion on release.
  const JointKey fire{.name = "FireBtn",
                      .icon = icons::fire,
                      .word = "FIRE",
                      .color = palette::red,
                      .hint = "Aim at the ship and fire",
                      .press = {cannon, &game::Cannon::shoot},
                      .release = {}};
  Object& fire_button =
      add_key(right, fire, {-margin - fire_key.x / 2, margin + fire_key.y / 2}, fire_key, false).object();
  coach.keys.push_back(fire_button);
  // With a target locked, the fire key is next, or none while the cannon is not loaded. Without
  // one, the sign of the turn picks the side: 12 gives the right key, -12 the left, and 0 also the
  // left. No nearest target gives none. Entries 0 and 1 must stay the two turn keys, so their
  // order in `turns` matters here.
  coach.next = [&cannon, turn_left = coach.keys[0], turn_right = coach.keys[1], fire_button = ObjectRef(fire_button)] {
    if (cannon.locked()) return cannon.loaded() ? fire_button : ObjectRef();
    const std::optional<float> turn = cannon.turn_to_nearest();
    if (!turn) return ObjectRef();
    return *turn > 0 ? turn_right : turn_left;
  };
  add_sight(keys, cannon);
  // Play begins at the helm, so the keys start hidden together with their sight.
  keys.set_active(false);

  // At the right thumb: the helm above the fire key; the cannon where a car's brake would be, beside the boat's
  // throttle lever and below its horn.
  Object& side = add_anchor(playing, {1, -1});
  // Both switches hang below `playing` rather than `keys`, or the cannon button would vanish with
  // the keys at the helm, just when it is needed. The helm button's centre is at margin + 2.9 +
  // 0.4 + 0.875, which leaves 0.4 between it and the fire key.
  Object& helm = add_switch(side,
                            {.name = "HelmBtn",
                             .icon = icons::boat,
                             .word = "HELM",
                             .color = palette::orange,
                             .hint = "Back to the helm, and keep moving",
                             .press = std::move(to_helm),
                             .release = {}},
                            {-margin - switch_size.x / 2, margin + fire_key.y + 0.4f + switch_size.y / 2}, keys, true,
                            std::move(helm_is_next));
  // Matches the hidden keys: at the helm there is nothing to go back to.
  helm.set_active(false);
  Object& gun = add_switch(side,
                           {.name = "CannonBtn",
                            .icon = icons::aim,
                            .word = "CANNON",
                            .color = palette::red,
                            .hint = "Switch to the cannon",
                            .press = std::move(to_cannon),
                            .release = {}},
                           {-margin - throttle_size.x - 0.25f - switch_size.x / 2, margin + switch_size.y / 2}, keys,
                           false, std::move(cannon_is_next));
  return {keys, helm, gun};
}

HealthBar add_health_bar(Object& parent, Vec2 position, char32_t icon, Color color, std::string label) {
  constexpr Vec2 size{2.2f, 0.34f};
  Object& group = add_group(parent, label, position);
  // The badge's centre is at -1.1 - 0.35 = -1.45 and its right edge at -1.15, just clear of the
  // bar, which begins at -1.1.
  add_sprite(group, "Badge", {-size.x / 2 - 0.35f, 0}, Vec2{0.6f},
             {.fill = color, .corner = 1, .rim = colors::white, .icon = icon});
  // The label has already named the group, so it can be moved away here, at its last use.
  add_text(group, std::move(label), {0, 0.42f}, outlined(0.3f));
  return {group, add_bar<Image>(group, Vec2{0}, size, color).object()};
}

}  // namespace content::ui
