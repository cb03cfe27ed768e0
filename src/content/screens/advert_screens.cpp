/*
 * Builds the advert layer and the two panels that deal with it, the consent question and the board
 * of advert keys. The manager objects are made once and kept across scene loads, and a native
 * panel is wired into the first network's fields. The panels belong to the parent they are given.
 * Their keys call components placed on the panels, or look up the second network when pressed.
 * Cards share one builder, which returns the card while its parent, the dimmed backdrop, is what
 * gets switched on and off.
 */
#include "content/screens/advert_screens.h"

#include "content/hud/widgets.h"
#include "content/screens/tip_cards.h"
#include "engine/scene/scene.h"
#include "engine/ui/canvas.h"
#include "game/ads/advert_buttons.h"
#include "game/ads/vantor_ads_manager.h"

namespace content {
namespace {

using namespace ui;

using icons::cross, icons::info, icons::gift, icons::tick;
constexpr char32_t shown_icon = icons::shown, hidden_icon = icons::hidden, card_icon = icons::video,
                   open_icon = icons::open_outside;

/// A card of the dialogs' kind, with an emblem, over a dimmed screen that takes every touch.
Object& add_card_screen(Object& parent, std::string name, Vec2 size, char32_t icon, Color color, std::string title) {
  // The card is returned and not this backdrop, so a caller who wants to hide the whole screen has
  // to take the card's parent().
  Object& screen = add_backdrop(parent, std::move(name), ink.with_alpha(0.6f)).object();
  Object& card = add_sprite(screen, "Card", {0, -0.35f}, size, paper_look(0.7f)).object();
  // Centred on the card's top edge, so half of the emblem stands out above it.
  add_sprite(card, "Emblem", {0, size.y / 2}, Vec2{1.9f},
             {.fill = blend(color, colors::white, 0.2f),
              .fill_below = color,
              .corner = 2,
              .rim = colors::white,
              .rim_width = 0.13f,
              .shadow = 0.3f,
              .icon = icon});
  add_text(card, std::move(title), {0, size.y / 2 - 1.45f}, {.size = 0.74f, .color = ink, .fit_width = size.x - 0.8f},
           "Title");
  return card;
}

Object& add_native_panel(game::MobAdsNetwork& manager) {
  Object& root = spawn("NativeAdvert");
  // The manager keeps references to these parts and survives scene loads, so they have to survive
  // them too.
  root.keep_across_loads();
  auto& canvas = root.add<Canvas>(advert_layer);
  canvas.set_enabled(false);
  constexpr Vec2 size{6.6f, 1.8f};
  // In the lower right corner, clear of the big banner in the lower left one at any width.
  Object& slot = add_group(add_anchor(root, {1, -1}), "NativeSlot", {-margin - size.x, margin + size.y});
  Sprite& face = add_sprite(slot, "NativePanel", {size.x / 2, -size.y / 2}, size, paper_look(0.45f));
  TipCards::keep_clear(slot, face, root, [] { return 1.f; });
  Object& panel = face.object();
  // Icon, texts and choices mark start empty; they are places for the manager to fill through the
  // references stored here.
  manager.adIcon = add_sprite(panel, "Icon", {-2.55f, 0}, Vec2{1.2f}, {});
  manager.adHeadline =
      add_text(panel, "", {-1.7f, 0.45f}, {.size = 0.42f, .color = ink, .align = Align::left}, "Headline");
  manager.adAdvertiser =
      add_text(panel, "", {-1.7f, 0.02f}, {.size = 0.3f, .color = palette::slate, .align = Align::left}, "Advertiser");
  manager.adCallToAction =
      add_text(panel, "", {-1.7f, -0.45f}, {.size = 0.32f, .color = ink, .align = Align::left, .fit_width = 4.6f},
               "CallToAction");
  manager.adChoices = add_sprite(panel, "Choices", {3.05f, 0.6f}, Vec2{0.34f}, {});
  manager.nativeAdCanvas = canvas;
  manager.adNativePanel = panel;
  return root;
}

}  // namespace

// Returns the banner's place measured from the upper left of the safe area, with y negative
// downwards and naming the lower edge. An empty rectangle means that there is no room for it.
Rect banner_area(float safe_height) {
  // Below the coins, which end 4.02 below the top, and above the tallest control of the lower left corner, the
  // walking stick, which reaches 4.7 above the bottom.
  constexpr float top = 4.1f, lowest = 4.78f, full_height = 0.9f;
  constexpr Vec2 full_size{4.2f, full_height};
  const float room = safe_height - top - lowest;
  // Smaller than this it could not be read, and it gives way.
  const float scale = room >= full_height ? 1 : room >= full_height * 0.75f ? room / full_height : 0;
  const Vec2 size = full_size * scale;
  return {margin, -top - size.y, size.x, size.y};
}

game::MobAdsNetwork& add_advert_manager() {
  // Makes the function harmless to repeat: a live manager is handed back and nothing is built
  // twice.
  if (const auto manager = game::MobAdsNetwork::live()) return *manager;
  Object& adverts = add_canvas("Adverts", advert_layer);
  adverts.keep_across_loads();
  // Made before both networks, because each is constructed with it and they share this one set of
  // cards.
  auto& tips = adverts.add<TipCards>(adverts);
  game::VantorAdsManager::instance = adverts.add<game::VantorAdsManager>(tips, game::settings());
  auto& manager = adverts.add<game::MobAdsNetwork>(tips, game::settings());
  // Claimed at once, so that a second call in the same frame finds it.
  game::AdvertManager::instance = manager;
  // Needs the finished manager, whose fields it fills.
  add_native_panel(manager);
  return manager;
}

Object& add_consent_panel(Object& parent) {
  Object& holder = add_group(parent, "Consent");
  // Sits on the holder and not on either panel, so switching a panel off leaves the component's
  // own object active.
  auto& consent = holder.add<game::ConcentAndPolicy>();

  Object& question = add_card_screen(holder, "ConsentPanel", {10, 7.2f}, info, palette::blue, "Tips between jobs");
  add_text(question,
           "Now and then Odd Jobs shows a short driving tip. The tips are part of the game: they need no network "
           "and collect nothing about you.",
           {0, 0.72f}, {.size = 0.4f, .color = palette::slate, .wrap_width = 8.6f});
  add_word_button(question, "ConsentAcceptBtn", {-2.1f, -1.2f}, 3.9f, palette::green, tick, "Accept",
                  {consent, &game::ConcentAndPolicy::Accept});
  add_word_button(question, "ConsentDeclineBtn", {2.1f, -1.2f}, 3.9f, palette::blue, cross, "Decline",
                  {consent, &game::ConcentAndPolicy::Decline});
  // Given no fill, so that it reads as a link beneath the two answers rather than as a third key.
  Button& privacy = add_button(question, "ConsentPrivacyBtn", {0, -2.78f}, {3.9f, smallest_button}, {.corner = 0.4f},
                               {consent, &game::ConcentAndPolicy::ShowPrivacy});
  add_text(privacy.object(), "Privacy notice", Vec2{0}, {.size = 0.44f, .color = palette::blue});

  Object& notice = add_card_screen(holder, "PrivacyPanel", {10, 7.2f}, info, palette::teal, "Your privacy");
  add_text(notice,
           "Odd Jobs keeps your progress, coins and settings on this device only. It sends nothing about you "
           "anywhere, and its tips are part of the game. Your answer changes nothing else in the game.",
           {0, 0.45f}, {.size = 0.4f, .color = palette::slate, .wrap_width = 8.6f});
  add_word_button(notice, "PrivacyOkayBtn", {0, -2.1f}, 3.9f, palette::green, tick, "Okay",
                  {consent, &game::ConcentAndPolicy::PrivacyOkay});

  // The parents are the backdrops, so that hiding a panel also takes away its dimming and its hold
  // on touches.
  consent.consentPanel = question.parent();
  consent.privacyPanel = notice.parent();
  // The notice starts hidden, leaving the question as the one panel in view.
  notice.parent()->set_active(false);
  return holder;
}

Object& add_advert_buttons_panel(Object& parent) {
  Object& card = add_card_screen(parent, "AdvertButtons", {11.8f, 7.8f}, card_icon, palette::purple, "Adverts");
  // The backdrop is the panel: it carries the components, it is what the Done key switches off,
  // and it is what the caller gets.
  Object& panel = *card.parent();
  auto& calls = panel.add<game::AdsCallingScript2>();
  auto& demo = panel.add<game::OpenAppDemoScript>();
  using game::AdsCallingScript2, game::VantorAdsManager;
  // Each does nothing while there is no second network.
  const auto on_second = [](void (VantorAdsManager::*operation)()) -> Action {
    // Captures which operation to run but not the network, which is looked up at the press. A
    // network that appears or goes after the board is built is thus handled.
    return [operation] {
      if (VantorAdsManager::instance) ((*VantorAdsManager::instance).*operation)();
    };
  };
  struct Key {
    const char* name;
    const char* word;
    char32_t icon;
    Color color;
    Action action;
  };
  // The order here is the order on the board, row by row from the upper left. The array may end
  // with this function, since each button receives its own copy of the action.
  const Key keys[] = {
      {"ShowBannerBtn", "Banner", shown_icon, palette::blue, {calls, &AdsCallingScript2::ShowBanner}},
      {"HideBannerBtn", "Banner", hidden_icon, palette::slate, {calls, &AdsCallingScript2::HideBanner}},
      {"ShowCustomBannerBtn", "Big banner", shown_icon, palette::blue, {calls, &AdsCallingScript2::ShowCustomBanner}},
      {"HideCustomBannerBtn", "Big banner", hidden_icon, palette::slate, {calls, &AdsCallingScript2::HideCustomBanner}},
      {"ShowInterstitialBtn", "Tip card", card_icon, palette::orange, {calls, &AdsCallingScript2::ShowInterstitialAd}},
      {"ShowRewardedBtn", "Reward", gift, palette::green, {calls, &AdsCallingScript2::ShowRewardedAd}},
      {"ShowRewardedInterstitialBtn",
       "Reward card",
       gift,
       palette::teal,
       {calls, &AdsCallingScript2::ShowRewawrdedInterstitialAd}},
      {"ShowAppOpenBtn", "Welcome", open_icon, palette::orange, {calls, &AdsCallingScript2::ShowAppOpenAd}},
      {"ShowNativeBtn", "Tip panel", shown_icon, palette::blue, {calls, &AdsCallingScript2::ShowNativeAd}},
      {"HideNativeBtn", "Tip panel", hidden_icon, palette::slate, {calls, &AdsCallingScript2::HideNativeAd}},
      {"ShowOpenAppDemoBtn", "Welcome 2", open_icon, palette::purple, {demo, &game::OpenAppDemoScript::ShowOpenAppAd}},
      // The second network's own placements.
      {"ShowSecondBannerBtn", "Banner 2", shown_icon, palette::teal, on_second(&VantorAdsManager::ShowBanner)},
      {"HideSecondBannerBtn", "Banner 2", hidden_icon, palette::slate, on_second(&VantorAdsManager::HideBanner)},
      {"ShowSecondRewardedBtn", "Reward 2", gift, palette::green, on_second(&VantorAdsManager::ShowRewardedAd)},
      {"AdvertButtonsCloseBtn", "Done", tick, palette::green, [&panel] { panel.set_active(false); }},
  };
  constexpr int columns = 5;
  constexpr Vec2 pitch{2.15f, 1.85f};
  for (size_t i = 0; i < std::size(keys); ++i) {
    // The remainder gives the column and the whole-number division the row. Key 7 is in column 2
    // of row 1, at (0, -0.8); key 14, the last, is at (4.3, -2.65). The fifteen keys fill three
    // rows, and a sixteenth would start a row at -4.5, below the card's edge at -3.9.
    const Vec2 place{(float(i % columns) - float(columns - 1) / 2) * pitch.x, 1.05f - float(i / columns) * pitch.y};
    add_tile_button(card, keys[i].name, place, keys[i].color, keys[i].icon, keys[i].word, keys[i].action);
  }
  // Built hidden; the caller shows it by activating the returned object.
  panel.set_active(false);
  return panel;
}

}  // namespace content
