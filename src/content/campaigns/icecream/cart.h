#pragma once

#include "content/campaigns/stage.h"

namespace content {

struct Cart {
  Object& object;
  Object& pad;  ///< Its four buttons; scale it to 0 to take them away.
};

/// The player's ice-cream cart with its camera, its buttons and its warning of traffic, which does not wait for it.
Cart add_cart(Stage& stage, const Pose& pose);

}  // namespace content
