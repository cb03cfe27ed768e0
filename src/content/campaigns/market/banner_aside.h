#pragma once

#include <functional>

#include "engine/scene/behaviour.h"
#include "game/ads/adverts.h"
#include "game/core/game_manager.h"

namespace content {
using namespace engine;

/// Keeps the advert banner off the screen while a set that fills it is in use, and shows it again once the set is
/// done. Resuming from the pause dialog shows the banner, so it is put away again on the next frame.
class BannerAside final : public Behaviour {
 public:
  explicit BannerAside(std::function<bool()> in_use) : in_use_(std::move(in_use)) {}

  void on_update() override {
    const bool in_use = in_use_(), resumed = was_paused_ && !game::state().pause;
    was_paused_ = game::state().pause;
    if (in_use && (!hidden_ || resumed)) game::adverts::hide_banner();
    if (!in_use && hidden_) game::adverts::show_banner();
    hidden_ = in_use;
  }

 private:
  std::function<bool()> in_use_;
  bool hidden_ = false, was_paused_ = false;
};

}  // namespace content
