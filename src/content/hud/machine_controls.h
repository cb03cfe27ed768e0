#pragma once

#include <functional>
#include <vector>

#include "content/hud/widgets.h"

/// The keys of a work machine's joints: each moves its joint while it is held, and the one for the next step pulses.
namespace content::ui {

struct JointKey {
  std::string name;
  char32_t icon;
  std::string word;  ///< Under the icon, in capitals.
  Color color;
  std::string hint;  ///< What holding it does, for the hint line while it pulses.
  Action press, release;
};

/// Marks a key that must be held, not tapped, while it pulses.
class HeldKey final : public Component {};

/// A key with an icon above its word, which pulses while it is the next step; `held` for one that must be held.
Button& add_key(Object& parent, const JointKey& key, Vec2 position, Vec2 size, bool held);

/// Pulses the key that `next` names, and no other; none while it names none.
class NextKey final : public Behaviour {
 public:
  explicit NextKey(std::function<ObjectRef()> next = {}) : next(std::move(next)) {}

  void on_late_update() override;

  std::vector<ObjectRef> keys;
  std::function<ObjectRef()> next;  ///< None pulses while it is empty.
};

/// A machine's keys, in columns of two above the steering arrows, and the column after the `left_columns` above the
/// pedals: the first of each pair on top. A machine that is driven while it works has none at the left, clear of any
/// steering. Returns the handle, at scale 0; its NextKey says which to pulse.
Object& add_machine_keys(Object& playing, std::string name, const std::vector<JointKey>& keys,
                         std::function<ObjectRef()> next, int left_columns = 3);

/// The one big key of a machine that does its work at a single press, at the right thumb above the pedals.
Object& add_work_key(Object& playing, const JointKey& key);

}  // namespace content::ui
