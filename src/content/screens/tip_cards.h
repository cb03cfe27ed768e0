#pragma once

#include <memory>
#include <set>

#include "engine/ui/text_mesh.h"
#include "game/ads/advert_services.h"

namespace content {
using namespace engine;

/// The game's own adverts, behind both advert managers: friendly driving tips, on cards in the game's style. They
/// load at once, need no network, collect nothing, and a card closes with one tap.
class TipCards final : public Behaviour, public game::AdvertSdk, public game::AdNetwork {
 public:
  /// Every tip that the cards and banners show, in turn: those for the campaign of the level being played.
  static const std::vector<std::string_view>& tips();
  /// What the tips are about, as the cards head them.
  static std::string_view title();

  /// Draws its banners and cards below `canvas`.
  explicit TipCards(Object& canvas);

  void on_update() override;

  void initialise(std::function<void()> done) override { later(std::move(done)); }
  void set_pauses_game_during_adverts(bool) override {}
  std::unique_ptr<game::SdkAdvert> create(game::AdFormat format, const std::string& unit,
                                          game::AdPosition position) override;

  bool is_initialized() const override { return network_ready_; }
  bool is_supported() const override { return true; }
  void initialize(const std::string& game_id, bool test_mode, game::NetworkListener& listener) override;
  void load(const std::string& placement, game::NetworkListener& listener) override;
  void show(const std::string& placement, game::NetworkListener& listener) override;
  void load_banner(const std::string& placement, std::function<void()> loaded,
                   std::function<void(const std::string&)> failed) override;
  void show_banner(const std::string& placement, std::function<void()> clicked, std::function<void()> hidden,
                   std::function<void()> shown) override;
  void hide_banner() override;

  /// Keeps a view, pinned at the upper left corner of its slot, at the size that `fit` gives, and out of the way of
  /// any control of a menu or dialog where it would lie.
  static void keep_clear(Object& slot, const Sprite& face, const Object& canvas, std::function<float()> fit);

  /// The card's button.
  void close_card();
  bool card_is_open() const { return bool(on_close_); }

  /// Shows a banner of that format, with the next tip, or hides it.
  void show_banner_view(game::AdFormat format, bool shown);
  /// Opens the full-screen card; `closed` hears when the player has closed it.
  void open_card(bool rewarded, std::function<void()> closed);
  /// Runs `news` in the next frame.
  void later(std::function<void()> news);
  std::string_view next_tip() { return tips()[next_tip_++ % tips().size()]; }

 private:
  void build_banner(Object& canvas);
  void build_medium_rectangle(Object& canvas);
  void build_card(Object& canvas);
  /// Puts the next tip on a banner view, and the title on the panel.
  void fill_banner_view(bool medium);

  std::vector<std::function<void()>> news_;
  std::function<void()> on_close_;
  std::set<std::string> loaded_placements_;
  bool network_ready_ = false;
  size_t next_tip_ = 0;
  /// The tips that each banner view's text came from: a view whose set is no longer the one in play (the player has
  /// left the helm or got out of the car) takes the next tip of the new one.
  const std::vector<std::string_view>*banner_tips_ = nullptr, *medium_tips_ = nullptr;
  ObjectRef banner_, medium_, card_;
  Ref<TextMesh> banner_text_, medium_text_, medium_title_, card_title_, card_text_;
};

}  // namespace content
