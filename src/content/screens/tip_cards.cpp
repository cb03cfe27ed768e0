/*
 * Answers two advert services with tips drawn on the game's own views. Reports to listeners go
 * through `later` into one queue, which `on_update` empties, so callers are told on an update
 * rather than inside their own call. A banner strip, a corner panel and a full-screen card are
 * built once and shared by both services. `on_close_` holds the report owed for the open card, and
 * `close_card` or the next `open_card` delivers it.
 */
#include "content/screens/tip_cards.h"

#include "content/hud/widgets.h"
#include "content/screens/advert_screens.h"
#include "engine/input/input.h"
#include "engine/ui/control.h"

namespace content {
namespace {

using namespace ui;
using game::AdFormat;

using icons::bulb, icons::tick;

/// One advert of the mobile service, as the tips stand in for it.
class TipAdvert final : public game::SdkAdvert {
 public:
  // Holds the cards by plain reference, so they must outlive the advert: even the destructor may
  // call them.
  TipAdvert(TipCards& cards, AdFormat format) : cards_(cards), format_(format) {}
  ~TipAdvert() override {
    if (is_banner() && shown_) cards_.show_banner_view(format_, false);
  }

  void load() override {
    // `loaded_` changes in the queued call as well, so `is_loaded` stays false until the listener
    // is about to be told.
    tell([](TipAdvert& advert) {
      advert.loaded_ = true;
      return advert.events.loaded;
    });
  }
  bool is_loaded() const override { return loaded_; }

  void show() override {
    if (is_banner()) {
      shown_ = true;
      cards_.show_banner_view(format_, true);
      return;
    }
    // One load pays for one show: the flag is cleared here, and a second show without a new load
    // reports failure.
    if (!std::exchange(loaded_, false)) {
      const auto failed = events.failed_to_show;
      if (failed)
        cards_.later([alive = alive_.weak(), failed] {
          if (alive.lock()) failed("The advert has not loaded yet.");
        });
      return;
    }
    tell([](TipAdvert& advert) { return advert.events.opened; });
    tell([](TipAdvert& advert) { return advert.events.impression; });
    const bool rewarded = format_ == AdFormat::rewarded || format_ == AdFormat::rewarded_interstitial;
    cards_.open_card(rewarded, [this, alive = alive_.weak(), rewarded] {
      if (!alive.lock()) return;
      // Queued ahead of `closed`, so the reward is known when the listener hears of the closing.
      if (rewarded) tell([](TipAdvert& advert) { return advert.events.earned_reward; });
      tell([](TipAdvert& advert) { return advert.events.closed; });
    });
  }

  void hide() override {
    shown_ = false;
    if (is_banner()) cards_.show_banner_view(format_, false);
  }

  game::NativeContent native_content() const override {
    return {.icon = key_look(palette::yellow, 1, icons::bus),
            .choices_logo = {.icon = icons::star, .icon_color = palette::slate, .icon_share = 1},
            .headline = "Odd Jobs tip",
            .call_to_action = std::string(cards_.next_tip()),
            .advertiser = "From the depot"};
  }

 private:
  /// A token that dies with the advert, so that no news reaches a destroyed one.
  struct Alive {
    // The advert holds the one shared owner and gives out weak copies, so its destruction makes
    // them expire.
    std::shared_ptr<bool> token = std::make_shared<bool>(true);
    std::weak_ptr<bool> weak() const { return token; }
  };

  bool is_banner() const { return format_ == AdFormat::banner || format_ == AdFormat::medium_rectangle; }

  /// In the next frame, calls whichever event `pick` names, as it is bound then.
  template <class Pick>
  void tell(Pick pick) {
    // The event is picked when the call runs, so a handler bound after `load` is still heard. It
    // is copied before the call, so a handler may rebind the event while running.
    cards_.later([this, alive = alive_.weak(), pick] {
      if (!alive.lock()) return;
      if (const std::function<void()> event = pick(*this)) event();
    });
  }

  TipCards& cards_;
  AdFormat format_;
  bool loaded_ = false, shown_ = false;
  Alive alive_;
};

}  // namespace

TipCards::TipCards(Object& canvas) {
  build_banner(canvas);
  build_medium_rectangle(canvas);
  build_card(canvas);
}

// The queue is swapped for an empty one first, so callbacks can add news without disturbing this
// loop.
void TipCards::on_update() {
  // What arrives now waits for the next frame.
  for (const auto& news : std::exchange(news_, {})) news();
  for (const bool medium : {false, true}) {
    const Object* view = (medium ? medium_ : banner_).get();
    // Sets are told apart by address. A visible view keeps its tip until `tips` answers with
    // another set.
    if (view && view->active_self() && (medium ? medium_tips_ : banner_tips_) != &tips()) fill_banner_view(medium);
  }
}

// Empty callbacks are dropped here, so callers can pass on optional ones unchecked.
void TipCards::later(std::function<void()> news) {
  if (news) news_.push_back(std::move(news));
}

std::unique_ptr<game::SdkAdvert> TipCards::create(AdFormat format, const std::string&, game::AdPosition) {
  return std::make_unique<TipAdvert>(*this, format);
}

void TipCards::initialize(const std::string&, bool, game::NetworkListener& listener) {
  later([this, &listener] {
    network_ready_ = true;
    listener.OnInitializationComplete();
  });
}

void TipCards::load(const std::string& placement, game::NetworkListener& listener) {
  later([this, &listener, placement] {
    loaded_placements_.insert(placement);
    listener.OnAdLoaded(placement);
  });
}

void TipCards::show(const std::string& placement, game::NetworkListener& listener) {
  // Erasing spends the load: a second show of the same placement without another load fails.
  if (!loaded_placements_.erase(placement)) {
    later([&listener, placement] { listener.OnShowFailure(placement, "NOT_READY", "The placement has not loaded."); });
    return;
  }
  later([&listener, placement] { listener.OnShowStart(placement); });
  // The name alone decides, with a capital R, and it changes just the card's heading; completion
  // is reported either way.
  open_card(placement.find("Rewarded") != std::string::npos, [this, &listener, placement] {
    later([&listener, placement] { listener.OnShowComplete(placement, game::ShowCompletion::completed); });
  });
}

void TipCards::load_banner(const std::string&, std::function<void()> loaded, std::function<void(const std::string&)>) {
  later(std::move(loaded));
}

void TipCards::show_banner(const std::string&, std::function<void()>, std::function<void()>,
                           std::function<void()> shown) {
  show_banner_view(AdFormat::banner, true);
  later(std::move(shown));
}

void TipCards::hide_banner() { show_banner_view(AdFormat::banner, false); }

void TipCards::show_banner_view(AdFormat format, bool shown) {
  const bool medium = format == AdFormat::medium_rectangle;
  // An advert may outlive its view as the game closes.
  Object* view = (medium ? medium_ : banner_).get();
  if (!view) return;
  // Showing a view that is already up keeps its text; a new tip is taken only on the way from
  // hidden to shown.
  if (shown && !view->active_self()) fill_banner_view(medium);
  view->set_active(shown);
}

void TipCards::fill_banner_view(bool medium) {
  (medium ? medium_tips_ : banner_tips_) = &tips();
  (medium ? medium_text_ : banner_text_)->text = next_tip();
  if (medium) medium_title_->text = title();
}

// `closed` should not be empty, since `card_is_open` judges by it.
void TipCards::open_card(bool rewarded, std::function<void()> closed) {
  // A card that is replaced counts as closed.
  if (on_close_) std::exchange(on_close_, nullptr)();
  on_close_ = std::move(closed);
  card_title_->text = rewarded ? "A tip for your reward" : std::string(title());
  card_text_->text = next_tip();
  card_->set_active(true);
}

// The card is hidden and `on_close_` emptied before the callback runs, so a callback that opens
// another card keeps it open, with its own report intact.
void TipCards::close_card() {
  card_->set_active(false);
  if (on_close_) std::exchange(on_close_, nullptr)();
}

void TipCards::keep_clear(Object& slot, const Sprite& face, const Object& canvas, std::function<float()> fit) {
  slot.add<EachFrame>([&slot, &face, &canvas, fit] {
    const float scale = fit();
    // The parent's scale is used because the slot's own is 0 while it gives way; that would make
    // the area empty and bring the view back at once.
    const Vec2 extent = face.size * scale * glm::abs(Vec2{slot.parent()->scale()});
    const Vec2 corner = Vec2{slot.position()};
    const Rect area{corner.x, corner.y - extent.y, extent.x, extent.y};
    const auto controls = Control::showing();
    const bool in_the_way = std::any_of(controls.begin(), controls.end(), [&](const Control* control) {
      // Controls on the view's own canvas do not count, or the card's button could push a banner
      // away.
      return !control->object().is_within(canvas) && area.overlaps(control->area());
    });
    // Scale 0 hides the view without touching its active flag, so it returns once the way is
    // clear.
    slot.set_local_scale(in_the_way ? 0 : scale);
  });
}

void TipCards::build_banner(Object& canvas) {
  const Rect full = banner_area();
  // Where the safe area is short it shrinks, and where it is shorter still it gives way.
  Object& slot = add_group(add_anchor(canvas, {-1, 1}), "BannerSlot", {full.x, full.max().y});
  // Offset by half its size so that the slot marks its upper left corner, as `keep_clear` assumes.
  Sprite& strip = add_sprite(slot, "AdvertBanner", {full.width / 2, -full.height / 2}, {full.width, full.height},
                             {.fill = colors::white, .fill_below = paper, .corner = 0.3f, .shadow = 0.25f});
  Object& banner = strip.object();
  add_sprite(banner, "Bulb", {-full.width / 2 + 0.5f, 0}, Vec2{0.62f}, key_look(palette::yellow, 0.62f, bulb));
  const float room = full.width - 1.15f;
  banner_text_ =
      add_text(banner, "", {-full.width / 2 + 0.98f, 0},
               {.size = 0.31f, .color = ink, .align = Align::left, .wrap_width = room, .fit_width = room}, "Tip");
  banner.set_active(false);
  banner_ = banner;
  // The ratio of the height available now to the full height: where half is left, the strip is
  // drawn at 0.5 in both directions.
  keep_clear(slot, strip, canvas,
             [] { return banner_area(input().screen().safe_area().height).height / banner_area().height; });
}

void TipCards::build_medium_rectangle(Object& canvas) {
  constexpr Vec2 size{4.2f, 3.5f};
  // In the lower left corner; in a level that is the steering's, so there it gives way.
  Object& slot = add_group(add_anchor(canvas, {-1, -1}), "PanelSlot", {margin, margin + size.y});
  Sprite& face = add_sprite(slot, "AdvertPanel", {size.x / 2, -size.y / 2}, size, paper_look(0.45f));
  Object& panel = face.object();
  add_sprite(panel, "Emblem", {0, 0.8f}, Vec2{1.3f}, key_look(palette::yellow, 1.3f, bulb));
  medium_title_ = add_text(panel, "", {0, -0.15f}, {.size = 0.42f, .color = palette::slate}, "Title");
  medium_text_ = add_text(panel, "", {0, -0.95f}, {.size = 0.36f, .color = ink, .wrap_width = size.x - 0.6f}, "Tip");
  panel.set_active(false);
  medium_ = panel;
  keep_clear(slot, face, canvas, [] { return 1.f; });
}

void TipCards::build_card(Object& canvas) {
  constexpr Vec2 size{8.6f, 7.8f};
  Object& card = add_backdrop(canvas, "AdvertCard", ink.with_alpha(0.8f)).object();
  Object& face = add_sprite(card, "Card", {0, -0.35f}, size, paper_look(0.7f)).object();
  add_sprite(face, "Emblem", {0, size.y / 2}, Vec2{2},
             {.fill = blend(palette::yellow, colors::white, 0.2f),
              .fill_below = palette::yellow,
              .corner = 2,
              .rim = colors::white,
              .rim_width = 0.13f,
              .shadow = 0.3f,
              .icon = bulb,
              .icon_color = ink});
  card_title_ = add_text(face, "", {0, size.y / 2 - 1.75f}, {.size = 0.8f, .color = ink, .fit_width = 7.6f}, "Title");
  card_text_ = add_text(face, "", {0, 0.45f}, {.size = 0.58f, .color = palette::slate, .wrap_width = 7.4f}, "Tip");
  Button& close = add_word_button(face, "CloseAdvertBtn", {0, -2.2f}, 4.4f, palette::green, tick, "Got it",
                                  {*this, &TipCards::close_card});
  // Added to the keys the button has, so the back key closes the card as well.
  close.keys |= key_back;
  close.object().add<Prompt>();
  card.set_active(false);
  card_ = card;
}

}  // namespace content
