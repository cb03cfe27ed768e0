#include <memory>

#include "content/campaigns/campaigns.h"
#include "content/hud/widgets.h"
#include "content/screens/advert_screens.h"
#include "content/screens/front_end.h"
#include "content/screens/live_view.h"
#include "content/sounds/sounds.h"
#include "content/worlds/town/town_plan.h"
#include "engine/audio/audio_source.h"
#include "engine/base/text.h"
#include "engine/scene/scene.h"
#include "engine/ui/text_field.h"
#include "game/ads/advert_settings.h"
#include "game/core/progress_store.h"
#include "game/menus/main_menu.h"
#include "game/scenery/text_effects.h"

namespace content {
namespace {

using namespace ui;
using game::MainMenu;

/// The menu's tweens send the title and Play to fixed places on a rail. These rails hang from the left edge of the
/// safe area, so that where the title lands at start (-8.18) it sits top left, where it lands after the quit panel
/// (-3.3) it sits further in, and -16 is off the screen at any aspect.
constexpr Vec2 title_rail{11.68f, 3.35f};
/// Play's rail is twice the size of the plane, so that 8 (where the quit panel sends it) is off any screen.
constexpr float play_rail_scale = 2;
constexpr Vec2 play_rail{9, -0.35f};

struct BusOffer {
  Color paint;
  const char* name;
  void (MainMenu::*choose)();
};
constexpr BusOffer bus_offers[MainMenu::strip_buses] = {
    {palette::red, "Town Red", &MainMenu::car1},
    {palette::yellow, "Sunny Yellow", &MainMenu::car2},
    {palette::blue, "Harbour Blue", &MainMenu::car3},
    {palette::green, "Park Green", &MainMenu::car4},
};

void add_title(Object& canvas) {
  Object& rail = add_group(add_anchor(canvas, {-1, 0}), "TitleRail", title_rail);
  Object& title = add_group(rail, "Title", {-30, 0});
  add_sprite(title, "Badge", {-2.05f, 0}, Vec2{1.9f}, key_look(palette::yellow, 0.6f, icons::bus));
  add_text(title, "Odd Jobs", {1.45f, 0.28f}, {.size = 1.25f, .color = colors::white, .outline = ink});
  add_sprite(title, "Tagline", {1.45f, -0.62f}, {4.6f, 0.56f}, {.fill = ink.with_alpha(0.75f), .corner = 0.28f});
  add_text(title, "Buses, rickshaws and more", {1.45f, -0.62f}, {.size = 0.36f, .color = colors::white});
}

void add_play(Object& canvas, MainMenu& menu) {
  Object& rail = add_group(add_anchor(canvas, {-1, 0}), "PlayRail", play_rail);
  rail.set_local_scale(play_rail_scale);
  Object& play = add_group(rail, "BtnPlay", {8, 0});
  play.set_local_scale(1 / play_rail_scale);
  Button& button = add_word_button(play, "PlayButton", {0, 0}, 4.8f, palette::green, icons::play, "Play",
                                   {menu, &MainMenu::PlayBtnUp});
  button.object().set_local_scale(1.15f);
  button.object().add<Prompt>();
}

/// The small keys under Play: rate, more games, the player's name and the privacy notice.
void add_side_keys(Object& canvas, MainMenu& menu, game::privacyPolicy& privacy, Object& name_panel) {
  Object& row = add_group(add_anchor(canvas, {-1, -1}), "SideKeys", {4.6f, 1.2f});
  add_tile_button(row, "BtnRate", {-2.1f, 0}, palette::orange, icons::star, "Rate", {menu, &MainMenu::RateBtnUp})
      .object()
      .add<game::ScaleBtnEffect1>();
  add_tile_button(row, "BtnMoreGames", {0, 0}, palette::purple, icons::free_drive, "More games",
                  {menu, &MainMenu::FunBtnUp});
  // Play and Rate make way for the name panel, whose way back loads the menu afresh.
  add_tile_button(row, "BtnName", {2.1f, 0}, palette::teal, icons::person, "Your name",
                  [back = Action(menu, &MainMenu::backBUtton), panel = ObjectRef(name_panel)] {
                    back();
                    panel->set_active(true);
                  });
  menu.PrivacyBtn = add_tile_button(row, "PrivacyBtn", {4.2f, 0}, palette::slate, icons::lock, "Privacy",
                                    {privacy, &game::privacyPolicy::OnPressPrivacy})
                        .object();
}

/// The four buses, one in view at a time, each of which starts the game with its livery.
void add_bus_strip(Object& canvas, MainMenu& menu) {
  Object& window = add_group(add_anchor(canvas, {1, 0}), "BusWindow", {-3.2f, -0.45f});
  Object& strip = add_group(window, "Experiment");
  constexpr float reach = MainMenu::strip_pitch / 2;
  for (int i = 0; i < MainMenu::strip_buses; ++i) {
    const BusOffer& offer = bus_offers[i];
    Object& card = add_sprite(strip, "BusCard" + std::to_string(i + 1), {MainMenu::strip_pitch * float(i), 0},
                              {5.6f, 4.8f}, paper_look(0.6f))
                       .object();
    add_sprite(card, "Livery", {0, 1.3f}, {2.7f, 1.9f},
               {.fill = blend(offer.paint, colors::white, 0.15f),
                .fill_below = offer.paint.shaded(0.8f),
                .corner = 0.5f,
                .icon = icons::bus,
                .icon_share = 0.8f});
    add_text(card, formatted("Bus {}", i + 1), {0, 0.02f}, {.size = 0.5f, .color = palette::slate});
    add_text(card, offer.name, {0, -0.52f}, {.size = 0.62f, .color = ink, .fit_width = 4.8f});
    add_word_button(card, "DriveBus" + std::to_string(i + 1), {0, -1.8f}, 3.6f, offer.paint, icons::forward, "Drive it",
                    {menu, offer.choose});
    // Only the bus in the window shows, even while the strip swings.
    card.add<EachFrame>([card = ObjectRef(card), window = ObjectRef(window)] {
      const bool in_view = std::abs(card->position().x - window->position().x) < reach;
      for (Object* part : card->children()) part->set_active(in_view);
      card->get<Sprite>().set_enabled(in_view);
    });
  }
  add_button(window, "StripLeft", {-2.0f, 1.3f}, Vec2{1.5f}, key_look(palette::blue, 0.75f, icons::left),
             {menu, &MainMenu::leftArrow});
  add_button(window, "StripRight", {2.0f, 1.3f}, Vec2{1.5f}, key_look(palette::blue, 0.75f, icons::right),
             {menu, &MainMenu::rightArrow});
}

void add_quit_panel(Object& canvas, MainMenu& menu) {
  // While the question is on the screen, the menu behind it dims and takes no touches.
  auto asking = std::make_shared<ObjectRef>();
  add_backdrop(add_shown_while(canvas, "QuitShade", [asking] { return (*asking)->position().y < 9; }), "Shade",
               ink.with_alpha(0.45f));
  Object& panel = add_group(canvas, "Quitpanel", {0, 10});
  *asking = panel;
  panel.add<AudioSource>(sounds::dialog());
  add_sprite(panel, "Card", {0, 0}, {8, 4.8f}, paper_look(0.7f));
  add_text(panel, "Leaving already?", {0, 1.3f}, {.size = 0.8f, .color = ink});
  add_text(panel, "Your coins and levels are kept.", {0, 0.35f}, {.size = 0.45f, .color = palette::slate});
  add_word_button(panel, "QuitNo", {-1.75f, -1.2f}, 3.2f, palette::green, icons::replay, "Stay",
                  {menu, &MainMenu::quit_No})
      .object()
      .add<Prompt>();
  add_word_button(panel, "QuitYes", {1.75f, -1.2f}, 3.2f, palette::red, icons::leave, "Quit",
                  {menu, &MainMenu::quit_Yes});
}

void add_privacy_notice(Object& canvas, game::privacyPolicy& privacy, Object& advert_buttons) {
  privacy.PrivacyCollider = add_backdrop(canvas, "PrivacyCollider", ink.with_alpha(0.45f)).object();
  Object& notice = add_sprite(canvas, "PrivacyNotice", {0, 0}, {10.4f, 6}, paper_look(0.7f)).object();
  privacy.Privacy = notice;
  add_sprite(notice, "Emblem", {0, 3}, Vec2{1.8f}, key_look(palette::teal, 0.9f, icons::lock));
  add_text(notice, "Your privacy", {0, 1.55f}, {.size = 0.75f, .color = ink});
  add_text(notice,
           "Odd Jobs keeps your coins, levels and name on this device. It collects nothing about you, and its adverts "
           "are tips of its own.",
           {0, 0.35f}, {.size = 0.4f, .color = palette::slate, .wrap_width = 9});
  add_word_button(notice, "PrivacyLink", {-2.3f, -1.85f}, 4.2f, palette::blue, icons::forward, "Read more",
                  {privacy, &game::privacyPolicy::OpenUrl, game::settings().privacy_link});
  add_word_button(notice, "PrivacyAccept", {2.3f, -1.85f}, 4.2f, palette::green, icons::play, "OK",
                  {privacy, &game::privacyPolicy::Accept})
      .object()
      .add<Prompt>();
  // Behind the notice, for the curious: every kind of advert, on demand.
  add_tile_button(notice, "AdvertButtonsBtn", {3.95f, 1.95f}, palette::slate, icons::bulb, "Adverts",
                  [panel = ObjectRef(advert_buttons)] { panel->set_active(true); });
  notice.set_active(false);
  privacy.PrivacyCollider->set_active(false);
}

/// The name panel: a name leads straight into free drive.
Object& add_name_panel(Object& canvas) {
  Object& panel = add_backdrop(canvas, "NamePanel", ink.with_alpha(0.5f)).object();
  auto& entry = panel.add<game::textfield>();
  add_sprite(panel, "Card", {0, 0.2f}, {9.4f, 6.2f}, paper_look(0.7f));
  add_text(panel, "Who's driving?", {0, 2.4f}, {.size = 0.8f, .color = ink});
  entry.text1 =
      add_text(panel, "Type your name, then drive around town.", {0, 1.45f}, {.size = 0.42f, .color = colors::black})
          .object();
  Object& field = add_sprite(panel, "NameField", {0, 0.3f}, {7, 1.5f},
                             {.fill = colors::white, .corner = 0.4f, .rim = palette::slate, .rim_width = 0.06f})
                      .object();
  TextMesh& typed = add_text(field, "", {0, 0}, {.size = 0.62f, .color = ink, .fit_width = 6.4f});
  entry.name = field.add<TextField>(Vec2{7, 1.5f}, typed);
  entry.okbutton = add_word_button(panel, "NameOk", {1.9f, -1.55f}, 3.6f, palette::green, icons::free_drive, "Drive",
                                   {entry, &game::textfield::Play})
                       .object();
  add_word_button(panel, "NameBack", {-1.9f, -1.55f}, 3.6f, palette::slate, icons::back, "Back",
                  {entry, &game::textfield::menu});
  panel.set_active(false);
  return panel;
}

void build_menu() {
  add_live_view(world_of(town_environment), {-10, 0, -20}, Circling::by_frame);
  Object& menu_object = spawn("MainMenu");
  auto& menu = menu_object.add<MainMenu>();
  menu_object.add<game::LockInApps>();
  Object& canvas = add_canvas("MenuCanvas", hud_layer);
  Object& dialogs = add_canvas("MenuDialogs", dialog_layer);
  auto& privacy = dialogs.add<game::privacyPolicy>();

  add_title(canvas);
  add_play(canvas, menu);
  add_bus_strip(canvas, menu);
  Object& name_panel = add_name_panel(dialogs);
  add_side_keys(canvas, menu, privacy, name_panel);
  add_quit_panel(dialogs, menu);
  // The question about adverts waits until the privacy notice has gone.
  add_consent_panel(add_shown_while(dialogs, "AfterPrivacy", [&privacy] { return !privacy.Privacy->active_self(); }));
  add_privacy_notice(dialogs, privacy, add_advert_buttons_panel(add_canvas("AdvertButtons", advert_layer)));
}

}  // namespace

SceneRecipe menu_scene() {
  return {.name = "Menu",
          .preparations = [] { return live_view_preparations(world_of(town_environment)); },
          .build = build_menu};
}

}  // namespace content
