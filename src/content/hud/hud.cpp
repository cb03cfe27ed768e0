/*
 * Builds the display over the road: minimap, purse, clock, speed, guidance, cards and badges. The
 * constructor lays out the fixed parts, and the other methods let a level add what it needs. Most
 * parts then keep themselves up to date through small per-frame callbacks that read the game's
 * state and write only their own sprites and texts. Story cards and notices share one parent,
 * whose children the guidance checks to make room for whatever is being told. The map and the
 * clock hang on the canvas itself, so they stay when `playing` is switched off.
 */
#include "content/hud/hud.h"

#include <algorithm>

#include "content/hud/map_picture.h"
#include "content/sounds/sounds.h"
#include "controllers/boat/boat.h"
#include "controllers/car/car.h"
#include "engine/base/text.h"
#include "engine/render/camera.h"
#include "engine/time/clock.h"
#include "game/core/countdown.h"
#include "game/core/game_controller.h"
#include "game/core/progress_store.h"
#include "game/scenery/text_effects.h"

namespace content {
namespace {

using namespace ui;
using game::state;

// The purse and the badges are placed below the map from this size, so they move along when it
// changes.
constexpr float map_size = 2.9f;

// It has a canvas and layer of its own. Being clear as well as inactive, it does not cover the
// screen at once when it is switched on; its alpha has to be raised.
Object& add_fade() {
  Image& image = add_backdrop(add_canvas("Fade", fade_layer), "FadeImage", ink);
  image.color.a = 0;
  image.object().set_active(false);
  return image.object();
}

/// Keeps a text at a number, without formatting it in every frame.
void show_number(TextMesh& text, std::function<int()> number) {
  // `shown` starts empty, which equals no number, so the first frame writes the text even for 0.
  // After that the exchange stores the new value and compares the old one with it, and the text is
  // written only on a change.
  text.object().add<EachFrame>([&text, number, shown = std::optional<int>()]() mutable {
    if (const int value = number(); std::exchange(shown, value) != value) text.text = std::to_string(value);
  });
}

// The first live prompt with a hint wins over the guide's goal, and without either the result is
// empty. The view points into the prompt or the goal, so it is meant to be copied at once and not
// kept.
std::string_view hint_of(const game::RouteGuide& guide) {
  for (const Prompt* prompt : Prompt::all()) {
    if (prompt->is_live() && !prompt->hint.empty()) return prompt->hint;
  }
  return guide.goal() ? std::string_view(guide.goal()->hint) : "";
}

}  // namespace

// Members are built in the order of their declaration, and several need an earlier one: `playing`
// needs `canvas`, and `actions` and `controls` need `playing`. Keep that order in the class.
Hud::Hud(const WorldPlan& plan, game::Player& player, Action pause_button, Action view_button)
    : canvas(add_canvas("Hud", hud_layer)),
      playing(canvas.add_child("Playing")),
      actions(add_anchor(playing, {1, -1})),
      map(add_anchor(canvas, {-1, 1})),
      fade(add_fade()),
      controls(add_player_controls(playing, player, std::move(view_button))) {
  // An offered action lies in front of the pedals.
  actions.set_parent(playing);
  // Has to exist before any card, notice or guidance is added, since all of them reach through it.
  story_cards_ = add_anchor(playing, {0, 1});
  add_minimap(plan, player);
  add_clock();
  add_dashboard(player);

  Button& pause = add_button(add_anchor(canvas, {1, 1}), "PauseBtn", Vec2{-margin - smallest_button / 2},
                             Vec2{smallest_button}, glass_look(smallest_button, icons::pause), std::move(pause_button));
  pause.keys = key_back;
  // The button and its picture begin switched off, while the object stays active; both have to be
  // enabled to bring it up.
  pause.set_enabled(false);
  pause.object().get<Sprite>().set_enabled(false);
}

void Hud::add_minimap(const WorldPlan& plan, game::Player& player) {
  const Vec2 centre{margin + map_size / 2, -margin - map_size / 2};
  Sprite& disc =
      add_sprite(map, "Minimap", centre, Vec2{map_size}, {.fill = colors::white, .corner = map_size, .shadow = 0.25f});
  // The map is 0.16 smaller than its disc, which leaves a white rim of 0.08 all round.
  minimap = disc.object().add_child("Map").add<controllers::Minimap>(
      map_picture(plan), plan.extent,
      controllers::MinimapSettings{.diameter = map_size - 0.16f,
                                   .own_icon = icons::pointer,
                                   .own_color = palette::blue,
                                   .route_color = palette::yellow});
  minimap->target = player.object();
  // A step that puts the map away takes its white disc with it.
  disc.object().add<EachFrame>([&disc, shown = ObjectRef(minimap->object())] {
    // Only the sprite is switched, not the disc's object, which is the map's parent and carries
    // this very check.
    if (disc.enabled() != shown->active_self()) disc.set_enabled(shown->active_self());
  });

  // Its centre lies 0.48 below the disc and it is 0.68 high, so 0.14 stays free between them.
  Object& purse =
      add_sprite(map, "Purse", {centre.x, -margin - map_size - 0.48f}, {2.3f, 0.68f}, glass_look(1)).object();
  add_coin_icon(purse, {-0.8f, 0}, 0.52f);
  show_number(add_text(purse, "", {0.25f, 0}, {.size = 0.48f, .fit_width = 1.4f}, "Coins"), game::coins::balance);
}

// The clock is hidden in free drive by a scale of 0 and not by switching it off, so it can still
// be found there.
void Hud::add_clock() {
  constexpr float scale = game::TimeHandler::resting_scale;
  Object& anchor = add_anchor(canvas, {0, 1});
  // The steps of a level look for the clock in free drive too.
  anchor.set_local_scale(state().i_GameMode == game::story_mode ? 1 : 0);
  Object& pulsing = add_group(anchor, "Timer", {0, -margin - 0.5f});
  pulsing.set_local_scale(scale);
  Object& face = add_group(pulsing, "Face");
  // Undoes the resting scale of the parent, so the face has its natural size at rest and grows or
  // shrinks only as the parent departs from that scale.
  face.set_local_scale(1 / scale);

  Sprite& back = add_sprite(face, "TimerBg", Vec2{0}, {3.3f, 1}, glass_look(1));
  // The icon follows the plate: whoever disables the plate's sprite hides the dial as well.
  add_icon(add_shown_while(back.object(), "Dial", [&back] { return back.enabled(); }), icons::clock, {-1.1f, 0}, 0.66f,
           palette::yellow);
  TextMesh& text =
      add_text(face, game::TimeHandler::clock_text(game::GameController::countdown_of(game::current_level())),
               {-0.66f, 0}, {.size = 0.7f, .align = Align::left}, "TimerText");
  text.object().add<AudioSource>(sounds::tick());
  text.object().add<game::Blinktext>();

  auto& countdown = anchor.add<game::TimeHandler>();
  countdown.timer = text;
  countdown.time = pulsing;
}

void Hud::add_dashboard(game::Player& player) {
  Object& anchor = add_anchor(controls.driving->child("Contents"), {0, -1});
  dashboard_ = add_sprite(anchor, "Dashboard", {0, margin + 0.45f}, {2.9f, 0.9f}, glass_look(0.35f)).object();
  Object& speed = add_group(*dashboard_, "Speed");
  add_text(speed, "km/h", {0.2f, -0.08f}, {.size = 0.36f, .align = Align::left});
  // The body is looked up anew in every frame, so a change of vehicle is followed. Without a body,
  // or with one that is neither car nor boat, it reads 0. A speed of 41.6 shows as 42.
  show_number(add_text(speed, "", {0.08f, 0}, {.size = 0.66f, .align = Align::right}, "BusSpeed"), [&player] {
    if (!player.body()) return 0;
    const auto* car = player.body()->try_get<controllers::Car>();
    const auto* boat = player.body()->try_get<controllers::Boat>();
    return int(std::lround(car ? car->speed() : boat ? boat->speed() : 0));
  });
}

// Makes room for a second row. The panel grows from 0.9 to 1.4 and its centre rises from margin +
// 0.45 to margin + 0.7, so its lower edge stays on the margin. The speed moves up and the gauge
// goes below it, in fixed places, so this is for one call per display.
Object& Hud::add_fuel_gauge() {
  dashboard_->get<Sprite>().size.y = 1.4f;
  dashboard_->set_local_position({0, margin + 0.7f, 0});
  dashboard_->child("Speed").set_local_position({0, 0.27f, 0});
  add_icon(*dashboard_, icons::fuel, {-1.05f, -0.33f}, 0.46f);
  auto& gauge = add_bar<ClippedSprite>(*dashboard_, {0.25f, -0.33f}, {1.95f, 0.34f}, colors::white);
  gauge.object().add<EachFrame>([&gauge] {
    // The colour follows from the clip's width, so whoever sets the fuel need only set that. The
    // limits are strict: 0.6 is green, 0.5 already yellow and 0.2 already red.
    gauge.color = gauge.clip.width > 0.5f ? palette::green : gauge.clip.width > 0.2f ? palette::yellow : palette::red;
  });
  return gauge.object();
}

void Hud::show_guidance(game::RouteGuide& guide, Object& arrow) {
  Object& anchor = add_anchor(playing, {0, 1});
  // Being active is not enough to count as told, since a notice waits active at scale 0.
  const auto story_is_told = [&cards = *story_cards_] {
    return std::any_of(cards.children().begin(), cards.children().end(),
                       [](Object* card) { return card->active() && !card->collapsed(); });
  };

  Sprite& strip = add_sprite(anchor, "Hint", {0, -1.76f}, {1, 0.68f},
                             {.fill = paper.with_alpha(0.92f), .corner = 1, .shadow = 0.2f});
  TextMesh& line = add_text(strip.object(), "", Vec2{0}, {.size = 0.44f, .color = ink, .fit_width = 5.7f});
  // Runs on the anchor and not on the strip, which it switches off and on itself. Visibility is
  // settled before the early return, because a story can begin or end while the hint stays the
  // same. The strip is refitted only for a new text: one 4 wide gets a strip of 4.6.
  anchor.add<EachFrame>([&strip, &line, &guide, story_is_told] {
    const std::string_view hint = hint_of(guide);
    strip.object().set_active(!hint.empty() && !story_is_told());
    if (hint == line.text) return;
    line.text = hint;
    strip.size.x = line.extent().x + 0.6f;
  });

  // Squashed, it seems to lie in the air ahead.
  Object& slant = add_group(add_shown_while(anchor, "Guidance", [&guide] { return bool(guide.goal()); }), "Slant");
  slant.set_local_scale({1, 0.8f, 1});
  // The pivot turns inside the squashed parent, so the arrow is flattened in the same direction
  // whichever way it points.
  Object& pivot = slant.add_child("Pivot");
  add_text(pivot, to_utf8({&icons::pointer, 1}), {0, -0.16f}, {.size = 1.1f, .color = palette::yellow, .outline = ink});
  slant.add<EachFrame>([&slant, &pivot, &arrow, &cards = *story_cards_] {
    // Below the story while it is told, however many lines it has grown to.
    float height = -2.5f;
    // The lowest place wins. A card 3 high has its lower edge at -4.42, which puts the arrow at
    // -5.07; one 0.9 high would give -2.97, so -3.55 holds instead.
    for (const Object* card : cards.children())
      if (card->active() && !card->collapsed())
        height = std::min({height, -3.55f, card->local_position().y - card->get<Sprite>().size.y / 2 - 0.65f});
    slant.set_local_position({0, height, 0});
    // Between one camera going off and the next coming on, as in a hand-over, there is none to point from.
    const Ref<Camera> camera = Camera::main();
    if (!camera) return;
    // Each frame covers three tenths of the turn that remains, so the arrow swings round quickly
    // and then settles: from 90 degrees away it turns 27 in the first frame.
    const float shown = pivot.unwrapped_euler().z, wanted = camera->object().heading() - arrow.heading();
    pivot.set_local_euler({0, 0, shown + turn_between(shown, wanted) * 0.3f});
    // While the way is straight on it shrinks, so as not to hide what lies ahead.
    pivot.set_local_scale(
        damp(pivot.local_scale().x, std::abs(turn_between(0, wanted)) < 10 ? 0.62f : 1.05f, 6, Clock::frame_seconds));
  });
}

Object& Hud::add_story_card(std::string name) {
  Object& card = add_sprite(*story_cards_, std::move(name), Vec2{0}, {6.4f, 0}, paper_look(0.4f)).object();
  TextMesh& text =
      add_text(card, "", {-2.95f, 0}, {.size = 0.39f, .color = ink, .align = Align::left, .wrap_width = 5.9f});
  // It grows downwards with its text.
  card.add<EachFrame>([&card, &text, &paper = card.get<Sprite>(), fitted = std::string::npos]() mutable {
    // `fitted` starts at a length that no text has, so the first frame lays the card out even when
    // it is empty. The exchange leaves the new length in `fitted`, which the next line reads: an
    // empty card hides its paper.
    if (std::exchange(fitted, text.text.size()) == text.text.size()) return;
    paper.set_enabled(fitted > 0);
    paper.size.y = text.extent().y + 0.3f;
    // Keeps the upper edge at -1.42 whatever the height: a paper 1.5 high is centred at -2.17.
    card.set_local_position({0, -1.42f - paper.size.y / 2, 0});
  });
  return card;
}

// The part of a waiting bar that does not depend on the kind of bar. The text sits in the upper
// half because the template in the header puts the bar into the lower one.
Object& Hud::add_waiting_panel(char32_t icon, std::string text, Color color) {
  Object& panel = add_sprite(playing, "WaitingBar", {0, -2.1f}, {5.3f, 1.45f}, paper_look(0.45f)).object();
  add_icon(panel, icon, {-2, 0}, 0.9f, color);
  add_text(panel, std::move(text), {0.45f, 0.3f}, {.size = 0.44f, .color = ink, .fit_width = 3.7f});
  panel.set_active(false);
  return panel;
}

Object& Hud::add_action_button(Object& parent, std::string name, char32_t icon, std::string word, std::string hint,
                               Action action) {
  Object& button =
      add_button(parent, std::move(name), {-2.2f, 2.1f}, Vec2{2.8f}, key_look(palette::yellow, 0.8f), std::move(action))
          .object();
  add_icon(button, icon, {0, 0.35f}, 1.45f, ink);
  add_text(button, std::move(word), {0, -0.85f}, {.size = 0.46f, .color = ink, .fit_width = 2.4f});
  // The prompt carries the hint, which the guidance line prefers to the goal's for as long as the
  // prompt is live.
  button.add<Prompt>(std::move(hint));
  return button;
}

Object& Hud::add_notice(std::string name, char32_t icon, Color color, std::string text) {
  // It is told like a story card, in the card's place below the clock, so the guide's arrow drops below it rather than
  // hiding behind it as the player sets off; and it is as tall as its lines.
  Sprite& paper = add_sprite(*story_cards_, std::move(name), Vec2{0}, {6.4f, 0}, paper_look());
  Object& card = paper.object();
  add_sprite(card, "Icon", {-2.3f, 0}, Vec2{1.3f}, {.fill = color, .corner = 1, .icon = icon});
  const TextMesh& lines = add_text(card, std::move(text), {-1.45f, 0},
                                   {.size = 0.4f, .color = ink, .align = Align::left, .wrap_width = 4.4f});
  paper.size.y = std::max(1.9f, lines.extent().y + 0.5f);
  card.set_local_position({0, -1.42f - paper.size.y / 2, 0});
  // Hidden by its scale while staying active, so it has to be scaled up to appear.
  card.set_local_scale(0);
  return card;
}

Object& Hud::add_badge(char32_t icon, Color color) {
  // Each call takes the next place in the row: margin + 0.4, then 1.1, then 1.8. Badges are 0.64
  // wide, which leaves 0.06 between them. A place is taken for good, even while its badge is
  // switched off.
  const Vec2 position{margin + 0.4f + 0.7f * float(badges_++), -margin - map_size - 1.28f};
  Object& badge =
      add_sprite(map, "Badge", position, Vec2{0.64f}, {.fill = color, .corner = 1, .rim = colors::white, .icon = icon})
          .object();
  badge.set_active(false);
  return badge;
}

}  // namespace content
