/*
 * Builds the vehicle selection as a tree of objects and ties it to one game::select component on
 * the screen's root. The component is added before the widgets that refer to it, and its fields
 * then receive the objects it is to work with. Control comes back through the arrows, buttons and
 * menu key, which are bound to its methods, while the dots read its index anew in each frame. The
 * vehicle displays are stacked on the card and start inactive, so none shows until it is switched
 * on.
 */
#include "content/screens/screen_parts.h"
#include "content/screens/vehicle_screens.h"
#include "game/core/game_manager.h"
#include "game/menus/vehicle_selection.h"

namespace content {
namespace {

using namespace ui;
using screens::add_notice;

struct Display {
  const char* name;
  const char* line;
  char32_t icon;
  Color color;
};

// The position in this table is the vehicle's number: entry 2 fills selection.car[2], is named
// Vehicle3 and belongs to the third dot.
constexpr Display displays[game::select::vehicles] = {
    {"Bike", "Quick on two wheels", icons::bike, palette::red},
    {"Cycle", "Pedal round the town", icons::cycle, palette::green},
    {"Car", "Zip about in a hatchback", icons::car, palette::blue},
    {"Rickshaw", "Light, nimble and loud", icons::rickshaw, palette::yellow},
    {"Bus", "Big, heavy and steady", icons::bus, palette::orange},
};

constexpr Vec2 card_size{8.2f, 5.8f};
constexpr float card_y = 0.5f, action_y = -3.85f;

Object& add_display(Object& card, int index) {
  const Display& shown = displays[index];
  Object& display = card.add_child("Vehicle" + std::to_string(index + 1));
  // The corner radius of 1.55 is half the size of 3.1, which rounds the square into a disc. The
  // yellow emblem gets a dark icon because white would hardly show on it.
  add_sprite(display, "Emblem", {0, 0.95f}, Vec2{3.1f},
             {.fill = blend(shown.color, colors::white, 0.2f),
              .fill_below = shown.color,
              .corner = 1.55f,
              .rim = colors::white,
              .rim_width = 0.16f,
              .shadow = 0.35f,
              .icon = shown.icon,
              .icon_color = shown.color == palette::yellow ? ink : colors::white});
  add_text(display, shown.name, {0, -1.3f}, {.size = 0.9f, .color = ink, .fit_width = 7});
  add_text(display, shown.line, {0, -2.1f}, {.size = 0.44f, .color = palette::slate, .fit_width = 7});
  display.set_active(false);
  return display;
}

/// A row of dots under the card, one for each vehicle, the one shown filled.
void add_dots(Object& screen, const game::select& selection) {
  // The card's lower edge is at 0.5 - 2.9 = -2.4, so the dots lie at -2.8.
  Object& dots = add_group(screen, "Dots", {0, card_y - card_size.y / 2 - 0.4f});
  constexpr float pitch = 0.42f;
  for (int index = 0; index < game::select::vehicles; ++index) {
    // Index 2 is the middle of five, so the row runs from -0.84 to 0.84; another count needs
    // another middle.
    Sprite& dot = add_sprite(dots, "Dot", {(float(index) - 2) * pitch, 0}, Vec2{0.22f},
                             {.fill = colors::white.with_alpha(0.6f), .corner = 0.11f});
    // Captures by reference, so the selection must live as long as the dot's object, which owns
    // this callback.
    dot.object().add<EachFrame>([&dot, &selection, index] {
      dot.look.fill = selection.i == index ? colors::white : colors::white.with_alpha(0.45f);
    });
  }
}

}  // namespace

Object& add_vehicle_selection(Object& parent) {
  Object& screen = parent.add_child("VehicleSelection");
  add_backdrop(screen, "Shade", ink.with_alpha(0.35f));
  auto& selection = screen.add<game::select>();

  screens::add_title(screen, "Choose your vehicle");
  screens::add_menu_key(screen, {selection, &game::select::backlevel});

  Object& card = add_sprite(screen, "Card", {0, card_y}, card_size, paper_look(0.7f)).object();
  for (int index = 0; index < game::select::vehicles; ++index) selection.car[index] = add_display(card, index);
  Object& lock = add_sprite(card, "Lock", {1.2f, 1.85f}, Vec2{1.2f}, lock_look(0.6f)).object();
  selection.lock_main = lock;

  // Half the card's width and a margin: 4.1 + 1.25 = 5.35 to either side.
  const float beside = card_size.x / 2 + 1.25f;
  selection.back1 =
      screens::add_arrow(screen, "PreviousBtn", {-beside, card_y}, -1, {selection, &game::select::backxxx}).object();
  selection.next1 =
      screens::add_arrow(screen, "NextBtn", {beside, card_y}, 1, {selection, &game::select::next}).object();
  add_dots(screen, selection);

  // Drive and Unlock have the same place and size, so they cover each other if both are active.
  Button& drive = add_word_button(screen, "SelectBtn", {0, action_y}, 5.2f, palette::green, icons::play, "Drive",
                                  {selection, &game::select::nextlevel});
  drive.object().add<Prompt>();
  selection.select1 = drive.object();
  selection.adbutt = add_word_button(screen, "UnlockBtn", {0, action_y}, 5.2f, palette::orange, icons::advert, "Unlock",
                                     {selection, &game::select::adButton1})
                         .object();

  // This gives -1.45. The notices share the spot and lie over the display's line of text, which is
  // at -1.6.
  const float notice_y = card_y - card_size.y / 2 + 0.95f;
  selection.adimage = add_notice(screen, "NoConnection", {0, notice_y}, icons::no_connection, palette::red,
                                 "No connection. Try again later.");
  selection.selecterroris = add_notice(screen, "UnlockRefused", {0, notice_y}, icons::lock, palette::orange,
                                       "Unlock the vehicles before this one first.");
  screen.set_active(false);
  return screen;
}

}  // namespace content
