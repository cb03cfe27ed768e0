/*
 * Lays out the keys of a work machine and marks the one to use next. add_machine_keys and
 * add_work_key build the keys through add_key, hand them to a NextKey on the gate's handle, and
 * return that handle at scale 0 for the caller to bring up. NextKey asks on each late update which
 * key is due and moves the pulse and the keyboard shortcut to it.
 */
#include "content/hud/machine_controls.h"

#include "content/hud/pads.h"

namespace content::ui {
namespace {

constexpr Vec2 key_size{1.6f, 1.5f};
constexpr float key_gap = 0.2f;
/// Above the steering arrows, which are 2.15 high.
constexpr float lowest_key = margin + 2.15f + 0.3f;

Look key_face(Color color) {
  Look look = glass_look(0.5f);
  look.fill = color.with_alpha(0.8f);
  look.fill_below = color.shaded(0.72f).with_alpha(0.8f);
  return look;
}

}  // namespace

Button& add_key(Object& parent, const JointKey& key, Vec2 position, Vec2 size, bool held) {
  Button& button = add_pad(parent, key.name, position, size, key_face(key.color));
  add_icon(button.object(), key.icon, {0, 0.2f}, size.y * 0.5f);
  add_text(button.object(), key.word, {0, 0.3f - size.y / 2}, {.size = 0.32f, .fit_width = size.x - 0.2f});
  button.on_press.add(key.press);
  button.on_release.add(key.release);
  // Starts disabled; NextKey takes the enabled flag as the record of which key pulses, so nothing
  // else should change it.
  button.object().add<Prompt>(key.hint).set_enabled(false);
  if (held) button.object().add<HeldKey>();
  return button;
}

void NextKey::on_late_update() {
  const ObjectRef pulsing = next ? next() : ObjectRef();
  for (const ObjectRef& key : keys) {
    Prompt& prompt = key->get<Prompt>();
    const bool pulses = key == pulsing;
    // The key bits and the scale are touched only when a key starts or stops pulsing. An empty
    // reference from next matches no key in the list and so ends the pulse.
    if (prompt.enabled() == pulses) continue;
    prompt.set_enabled(pulses);
    // Space holds the key that pulses, and no other.
    Control& control = key->get<Control>();
    control.keys = pulses ? KeySet(control.keys | key_action) : KeySet(control.keys & ~key_action);
    if (!pulses) key->set_local_scale(1);
  }
}

Object& add_machine_keys(Object& playing, std::string name, const std::vector<JointKey>& keys,
                         std::function<ObjectRef()> next, int left_columns) {
  const Gate pad(playing, std::move(name));
  Object &left = add_anchor(pad.contents, {-1, -1}), &right = add_anchor(pad.contents, {1, -1});
  auto& coach = pad.handle.add<NextKey>(std::move(next));
  for (size_t index = 0; index < keys.size(); ++index) {
    // With five keys and three left columns, indices 0 and 1 fill column 0, 2 and 3 fill column 1,
    // and 4 stands alone and low in column 2. The right side ignores the column number, so at most
    // 2 * left_columns + 2 keys fit without overlap.
    const int column = int(index / 2);
    // The first of a pair on top; a key without a pair low, within easy reach.
    const float row = index % 2 == 0 && index + 1 < keys.size() ? 1.f : 0.f;
    // Up to three columns at the left thumb; the next goes above the pedals at the right.
    const bool is_left = column < left_columns;
    const float x =
        is_left ? margin + key_size.x / 2 + float(column) * (key_size.x + key_gap) : -margin - key_size.x / 2 - 0.1f;
    const float lowest = is_left ? lowest_key : margin + throttle_size.y + 0.25f;
    const Vec2 position{x, lowest + key_size.y / 2 + row * (key_size.y + key_gap)};
    coach.keys.push_back(add_key(is_left ? left : right, keys[index], position, key_size, true).object());
  }
  pad.handle.set_local_scale(0);
  return pad.handle;
}

Object& add_work_key(Object& playing, const JointKey& key) {
  const Gate pad(playing, key.name + "Pad");
  Object& corner = add_anchor(pad.contents, {1, -1});
  constexpr Vec2 size{2.4f, 2.0f};
  Button& button =
      add_key(corner, key, {-margin - size.x / 2, margin + throttle_size.y + 0.35f + size.y / 2}, size, false);
  // The key names itself as the next one, so it pulses whenever this runs.
  auto& coach = pad.handle.add<NextKey>([key = ObjectRef(button.object())] { return key; });
  coach.keys.push_back(button.object());
  pad.handle.set_local_scale(0);
  return pad.handle;
}

}  // namespace content::ui
