/*
 * Builds the scene in which the player picks a mode, a place and a level, over a live view of the
 * town. One modeselection component is the hub: the builders hand it the panels and texts they
 * make, buttons call its methods, and per-frame closures read its fields and game::state() to
 * refresh labels and visibility. Its `mode` list holds three sibling screens, of which only the
 * first starts active. The component must exist before the screens that are wired to it, and the
 * top bar follows them because it reads that list.
 */
#include "content/campaigns/campaigns.h"
#include "content/hud/map_picture.h"
#include "content/hud/widgets.h"
#include "content/screens/front_end.h"
#include "content/screens/level_panels.h"
#include "content/screens/live_view.h"
#include "content/screens/vehicle_screens.h"
#include "content/worlds/scene_parts.h"
#include "engine/base/text.h"
#include "engine/scene/scene.h"
#include "game/core/game_controller.h"
#include "game/core/progress_store.h"
#include "game/menus/mode_selection.h"

namespace content {
namespace {

using namespace ui;
using game::modeselection;

struct ModeCard {
  const char* name;
  const char* title;
  const char* line;
  char32_t icon;
  Color color;
};
// The order carries meaning: entry i is mode i + 1, the number that its button passes on and that
// campaign_for is asked about, so Rickshaw at index 3 is mode 4. The count of four is also written
// into the loop and the row width in add_mode_list.
constexpr ModeCard mode_cards[] = {
    {"BikeMode", "Bike", "Races on two wheels", icons::flag, palette::red},
    {"CycleMode", "Cycle", "Pedal, deliver, dodge", icons::ice_cream, palette::pink},
    {"CarMode", "Car", "Buses and big machines", icons::bus, palette::blue},
    {"TukTukMode", "Rickshaw", "Fares and loads", icons::people, palette::orange},
};

struct EnvironmentCard {
  const char* name;
  const char* world;
  Color color;
  char32_t icon;  ///< Until its world is built.
};
// Entry i is environment i + 1. The unlock offer puts `world` into its sentence, so the word must
// read well after "Open the".
constexpr EnvironmentCard environment_cards[] = {
    {"Environment1", "Town", palette::green, icons::bus},
    {"Environment2", "Farm", palette::yellow, icons::farm},
    {"Environment3", "Harbour", palette::blue, icons::boat},
};

// A pair of mode and place is offered when a campaign exists for it. The component is given this
// same function, so the cards and the component go by one rule.
bool is_offered(int mode, int environment) { return campaign_for(mode, environment) != nullptr; }

/// A title over the screen, and a line under it that says what to do.
void add_heading(Object& screen, const char* title, const char* hint) {
  Object& top = add_anchor(screen, {0, 1});
  add_text(top, title, {0, -0.75f}, {.size = 0.8f, .color = colors::white, .outline = ink});
  add_text(top, hint, {0, -1.45f}, {.size = 0.42f, .color = colors::white, .outline = ink});
}

Object& add_mode_list(Object& canvas, modeselection& selection) {
  Object& screen = add_group(canvas, "ModeList");
  add_heading(screen, "Choose a job", "Pick how you want to get about");
  // The cards stand one pitch apart round the middle: centres at -5.85, -1.95, 1.95 and 5.85, with
  // gaps of 3.9 - 3.5 = 0.4 between them.
  constexpr float pitch = 3.9f;
  Object& row = add_fitted_group(screen, "ModeCards", {0, 0.35f}, pitch * 4);
  for (int i = 0; i < 4; ++i) {
    const ModeCard& card = mode_cards[i];
    // One place with a campaign is enough to open a mode. With none, the card stays in the row but
    // turns grey, says so and takes no press.
    const bool offered = is_offered(i + 1, 1) || is_offered(i + 1, 2) || is_offered(i + 1, 3);
    Button& button = add_button(row, card.name, {pitch * (float(i) - 1.5f), 0}, {3.5f, 4.4f}, paper_look(0.6f),
                                {selection, &modeselection::modes, i + 1});
    Object& face = button.object();
    add_sprite(face, "Picture", {0, 0.6f}, {2.9f, 2.5f},
               key_look(offered ? card.color : palette::steel, 0.5f, card.icon));
    add_text(face, card.title, {0, -1.1f}, {.size = 0.62f, .color = ink});
    add_text(face, offered ? card.line : "Coming soon", {0, -1.7f},
             {.size = 0.34f, .color = palette::slate, .fit_width = 3.2f});
    button.set_enabled(offered);
  }
  Object& confirm = add_group(add_anchor(screen, {1, -1}), "ModeConfirm", {-margin, 1.2f});
  selection.msele = confirm;
  add_word_button(confirm, "ModeNext", {-2.3f, 0}, 4.6f, palette::green, icons::forward, "Choose a place",
                  [&selection] {
                    // This switch of screens is done here, not by a method of the component.
                    // `mode` is filled only after this function has returned, so the closure must
                    // look the panels up at the press and not while building.
                    selection.mode[modeselection::mode_list]->set_active(false);
                    selection.mode[modeselection::environment_panel]->set_active(true);
                  })
      .object()
      .add<Prompt>();
  add_word_button(confirm, "ModeQuick", {-6.5f, 0}, 3.4f, palette::blue, icons::play, "Quick start",
                  {selection, &modeselection::sele1});
  confirm.set_active(false);
  return screen;
}

/// Beside the jobs: driving about freely in a vehicle of one's choice, and the showroom's cars.
/// Returns the showroom.
Object& add_free_ride_keys(Object& canvas, Object& mode_list) {
  // Both screens hang under the canvas, beside the mode list, because hiding the list would hide
  // its children too. The keys do hang under the list, so they go away with it.
  Object& vehicles = add_vehicle_selection(canvas);
  Object& showroom = add_showroom(canvas);
  Object& keys = add_group(add_anchor(mode_list, {-1, -1}), "FreeRideKeys", {margin + 2, 1.2f});
  // Makes the press action for one screen. The button keeps the closure beyond this call, so it
  // holds its handles by value.
  const auto open = [list = ObjectRef(mode_list)](Object& screen) {
    return [list, screen = ObjectRef(screen)] {
      list->set_active(false);
      screen->set_active(true);
    };
  };
  add_tile_button(keys, "FreeRideBtn", {-1.05f, 0}, palette::teal, icons::free_drive, "Free ride", open(vehicles));
  add_tile_button(keys, "ShowroomBtn", {1.05f, 0}, palette::purple, icons::car, "Showroom", open(showroom));
  return showroom;
}

Object& add_environment_panel(Object& canvas, modeselection& selection) {
  Object& screen = add_group(canvas, "EnvironmentPanel");
  add_heading(screen, "Choose a place", "New places open with your coins");
  // Three cards centred at -5.1, 0 and 5.1; being 4.7 wide, they also leave gaps of 0.4.
  constexpr float pitch = 5.1f;
  Object& row = add_fitted_group(screen, "PlaceCards", {0, 0.3f}, pitch * 3);
  for (int i = 0; i < 3; ++i) {
    const int environment = i + 1;
    const EnvironmentCard& look = environment_cards[i];
    Button& button = add_button(row, look.name, {pitch * float(i - 1), 0}, {4.7f, 4.7f}, paper_look(0.6f),
                                {selection, &modeselection::environmentselection, environment});
    Object& face = button.object();
    Look picture = key_look(look.color, 0.45f, look.icon);
    if (has_world(environment)) {  // The worlds that have been built show their maps.
      picture = {.fill = colors::white, .corner = 0.45f, .texture = map_picture(world_of(environment).plan())};
    }
    add_sprite(face, "Picture", {0, 0.75f}, {4.1f, 2.6f}, picture);
    TextMesh& campaign = add_text(face, "", {0, -1.0f}, {.size = 0.56f, .color = ink, .fit_width = 4.3f});
    add_text(face, look.world, {0, -1.65f}, {.size = 0.38f, .color = palette::slate});
    // The label depends on the mode as well as the place, and the mode is picked after this panel
    // is built, so it is worked out again each frame. A campaign's title comes first, then "Free
    // ride" for a built world without one.
    face.add<EachFrame>([&campaign, environment] {
      const Campaign* leads_to = campaign_for(game::state().mode, environment);
      campaign.text = leads_to ? std::string(leads_to->title) : has_world(environment) ? "Free ride" : "Coming soon";
    });
    // The town has no lock and no slot in `loc`. A place whose world is not built gets no lock
    // either, and its slot keeps the spare object from build_selection.
    if (environment == town_environment || !has_world(environment)) continue;
    Object& lock = add_sprite(face, "Lock", {0, 0.75f}, {2.6f, 1.1f}, key_look(ink.with_alpha(0.8f), 0.55f)).object();
    add_icon(lock, icons::lock, {-0.8f, 0}, 0.7f);
    add_coin_icon(lock, {-0.08f, 0}, 0.5f);
    add_text(lock, std::to_string(modeselection::environment_prices[i]), {0.3f, 0},
             {.size = 0.42f, .align = Align::left});
    // `loc` begins at the second place while the prices begin at the first: the Farm has i = 1, so
    // its price is at index 1 but its lock goes into slot 0, and the Harbour's goes into slot 1.
    selection.loc.put(i - 1, lock);
    // Once bought, a place shows no lock at any later start.
    lock.set_active(!modeselection::is_bought(environment));
  }

  Object& go = add_group(screen, "EnvironmentConfirm", {0, -3.35f});
  selection.msele1 = go;
  add_word_button(go, "EnvironmentGo", {0, 0}, 4.4f, palette::green, icons::play, "Go",
                  {selection, &modeselection::sele2})
      .object()
      .add<Prompt>();
  go.set_active(false);

  // A place with no jobs yet can still be driven about.
  Object& free_ride_only = add_shown_while(screen, "FreeRideOnly", [&selection] {
    const int chosen = game::state().environment;
    return !selection.unlock->active_self() && !campaign_for(game::state().mode, chosen) && has_world(chosen);
  });
  add_sprite(free_ride_only, "Card", {0, -3.35f}, {9.6f, 1.5f}, paper_look(0.5f));
  add_text(free_ride_only, "No jobs here yet. Drive about it from Free ride, on the job screen.", {0, -3.35f},
           {.size = 0.4f, .color = ink, .fit_width = 9});

  Object& unlock = add_group(screen, "UnlockPanel", {0, -3.35f});
  selection.unlock = unlock;
  add_sprite(unlock, "Card", {0, 0}, {9.6f, 1.9f}, paper_look(0.5f));
  TextMesh& offer = add_text(unlock, "", {-1.6f, 0}, {.size = 0.42f, .color = ink, .fit_width = 5.8f});
  unlock.add<EachFrame>([&offer, &selection] {
    // Place 1 is the town, which is not sold here, and an `i` of 0 would index before the tables.
    // For i = 2 the text names the Farm, with the price at index 1.
    if (selection.i < 2) return;
    offer.text = formatted("Open the {} for {} coins?", environment_cards[selection.i - 1].world,
                           modeselection::environment_prices[selection.i - 1]);
  });
  add_word_button(unlock, "BuyEnvironment", {3.1f, 0}, 2.8f, palette::orange, icons::coin, "Buy",
                  {selection, &modeselection::unloc})
      .object()
      .add<Prompt>();
  unlock.set_active(false);

  // Over the offer that could not be taken, rather than over the places.
  Object& short_of_coins =
      add_sprite(screen, "NotEnough", {0, -3.35f}, {9.6f, 1.9f}, key_look(palette::red, 0.6f)).object();
  add_text(short_of_coins, "Not enough coins yet!", {0, 0.25f}, {.size = 0.55f});
  add_text(short_of_coins, "Win levels and pick up coins to earn more.", {0, -0.42f}, {.size = 0.34f});
  selection.notenough = short_of_coins;
  short_of_coins.set_active(false);

  add_button(add_anchor(screen, {-1, 1}), "EnvironmentBack", {1.2f, -1.2f}, Vec2{1.5f},
             key_look(palette::purple, 0.75f, icons::back), {selection, &modeselection::bacms});
  screen.set_active(false);
  return screen;
}

/// For each mode, the level panels of its campaigns; the one of the chosen place shows.
Object& add_level_holder(Object& canvas, modeselection& selection) {
  Object& holder = add_group(canvas, "LevelHolder");
  for (int mode = bike_mode; mode <= rickshaw_mode; ++mode) {
    // A mode without campaigns still gets a group, empty as it is, so that slot mode - 1 belongs
    // to the right mode throughout.
    Object& of_mode = add_group(holder, "ModeLevels" + std::to_string(mode));
    std::vector<std::pair<int, ObjectRef>> panels;
    for (int environment = town_environment; environment <= harbour_environment; ++environment) {
      if (const Campaign* campaign = campaign_for(mode, environment)) {
        panels.emplace_back(environment, add_level_panel(of_mode, *campaign));
      }
    }
    // The closure needs its own copy of the list, because the local vector ends with this pass of
    // the loop. If the chosen place has no campaign in this mode, no panel matches and all of them
    // are switched off.
    of_mode.add<EachFrame>([panels] {
      for (const auto& [environment, panel] : panels) panel->set_active(environment == game::state().environment);
    });
    of_mode.set_active(false);
    selection.environmentlevels.put(mode - 1, of_mode);
  }
  holder.set_active(false);
  return holder;
}

void add_bike_loading(Object& canvas, modeselection& selection) {
  Object& panel = add_backdrop(canvas, "BikeLoading", ink).object();
  add_sprite(panel, "Emblem", {0, 1}, Vec2{2.4f}, key_look(palette::red, 1.2f, icons::flag));
  add_text(panel, "Loading the race...", {0, -0.8f}, {.size = 0.6f});
  selection.filling = add_bar<ClippedSprite>(panel, {0, -1.9f}, {7, 0.5f}, palette::green).object();
  selection.loadig = panel;
  panel.set_active(false);
}

// The home key's test reads the `mode` list, so that must be filled before this call. `showroom`
// serves only to hide the purse while that screen is active.
void add_top_bar(Object& canvas, modeselection& selection, Object& showroom) {
  // The other screens have a way back of their own.
  Object& home = add_shown_while(add_anchor(canvas, {-1, 1}), "HomeKey",
                                 [&selection] { return selection.mode[modeselection::mode_list]->active_self(); });
  add_button(home, "BackToMenu", {1.2f, -1.2f}, Vec2{1.5f}, key_look(palette::purple, 0.75f, icons::home),
             {selection, &modeselection::baccars});
  // The showroom shows the balance in a place of its own, and a loading panel covers everything.
  Object& shown = add_shown_while(add_anchor(canvas, {1, 1}), "Purse", [showroom = ObjectRef(showroom)] {
    return !showroom->active_self() && !find("Loading");
  });
  Object& purse =
      add_sprite(shown, "Coins", {-1.5f, -1.2f}, {2.4f, 1.1f}, {.fill = ink.with_alpha(0.7f), .corner = 0.55f})
          .object();
  add_coin_icon(purse, {-0.7f, 0}, 0.7f);
  // The text starts empty and is handed to the component as `coin`; nothing here writes the
  // balance.
  selection.coin = add_text(purse, "", {0.35f, 0}, {.size = 0.5f, .fit_width = 1.35f});
}

void build_selection() {
  add_live_view(world_of(town_environment), {60, 0, 40}, Circling::by_first_frame);
  Object& canvas = add_canvas("SelectionCanvas", hud_layer);
  add_backdrop(canvas, "Shade", ink.with_alpha(0.25f)).set_enabled(false);
  auto& selection = spawn("ModeSelection").add<modeselection>();
  selection.is_offered = is_offered;
  // A place can be for sale as soon as its world is built, even with no campaign for the current
  // mode: it may still be of use for free ride.
  selection.is_for_sale = has_world;
  // The spare slots must come before the screens: add_environment_panel puts real locks into
  // `loc`, and filling it afterwards would replace them.
  selection.loc = spare_slots(3);
  selection.modelevel = spare_slots(3);
  // The order must match the indexes mode_list, environment_panel and level_holder, by which the
  // closures find the screens. A braced list is evaluated from left to right, so the screens also
  // join the canvas in this order.
  selection.mode = {add_mode_list(canvas, selection), add_environment_panel(canvas, selection),
                    add_level_holder(canvas, selection)};
  // The inner call runs first, so the vehicle and showroom screens are on the canvas before the
  // top bar. It takes the mode list out of `mode`, which the statement above has just filled.
  add_top_bar(canvas, selection, add_free_ride_keys(canvas, *selection.mode[modeselection::mode_list]));
  add_bike_loading(canvas, selection);
}

}  // namespace

// The preparations and add_live_view in build_selection must name the same world; to change the
// town behind the menus, change both.
SceneRecipe selection_scene() {
  return {.name = "Selection",
          .preparations = [] { return live_view_preparations(world_of(town_environment)); },
          .build = build_selection};
}

}  // namespace content
