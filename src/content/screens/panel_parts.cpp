/*
 * Makes the pieces that the level choosers share: cards, title plate, arrows, Play, Back and the
 * loading panel. Each builder adds its objects under the parent it is given and returns the parts
 * that a caller may go on to change. A level's card is built with its button disabled, for the
 * caller to open, while a card without a level comes back with null for button, padlock and
 * highlight, which callers have to check. Colour and icon both follow from the campaign's key, so
 * cards, title and loading panel match.
 */
#include "content/screens/panel_parts.h"

#include "content/hud/map_picture.h"
#include "engine/base/text.h"
#include "game/menus/loading_indicators.h"

namespace content::screens {
namespace {

/// How much of the world a card's picture shows across, in metres.
constexpr float picture_span = 150;
constexpr float card_corner = 0.32f;

Look picture_of(const Campaign& campaign, const LevelCard& level, Vec2 size) {
  const WorldPlan& plan = world_of(campaign.environment).plan();
  const float per_metre = 1 / plan.extent.width;  // The picture is as high as it is wide.
  // The strip of world has the picture's own proportions, so nothing is stretched: a picture 1.39
  // by 1.2 shows 150 m by about 129 m.
  const Vec2 span{picture_span, picture_span * size.y / size.x};
  // Half a span back from the scene of action puts it in the middle of the picture. With a plan
  // from -300 to 300 and the action at x = 0, the left edge is -75, so u starts at 225 / 600 =
  // 0.375 and runs for 0.25.
  const Vec2 corner = Vec2{level.scene_of_action.position.x, level.scene_of_action.position.z} - span / 2.f;
  return {.fill = colors::white,
          .corner = 0.22f,
          .texture = map_picture(plan),
          .uv = {(corner.x - plan.extent.x) * per_metre, (corner.y - plan.extent.y) * per_metre, span.x * per_metre,
                 span.y * per_metre}};
}

CardParts add_end_card(Object& parent, std::string name, Vec2 position, Vec2 size) {
  Object& card = add_group(parent, std::move(name), position);
  Object& face = add_sprite(card, "Face", Vec2{0}, size,
                            {.fill = paper,
                             .fill_below = blend(paper, palette::sand, 0.5f),
                             .corner = card_corner,
                             .lip = 0.06f,
                             .shadow = 0.35f})
                     .object();
  // A third of the width sets the emblem and the text size, so a card 3 wide and one 1.62 wide
  // look alike.
  const float unit = size.x / 3;
  add_sprite(face, "Emblem", {0, size.y * 0.14f}, Vec2{unit * 1.25f},
             {.fill = blend(palette::orange, colors::white, 0.2f),
              .fill_below = palette::orange,
              .corner = unit,
              .rim = colors::white,
              .rim_width = unit * 0.07f,
              .shadow = 0.2f,
              .icon = glyphs::works});
  add_text(face, "More jobs soon", {0, -size.y * 0.18f},
           {.size = unit * 0.36f, .color = ink, .fit_width = size.x - 0.3f});
  add_text(face, "Keep an eye out!", {0, -size.y * 0.31f},
           {.size = unit * 0.24f, .color = palette::slate, .fit_width = size.x - 0.3f});
  return {card, face, nullptr, nullptr, nullptr};
}

}  // namespace

char32_t icon_of(const Campaign& campaign) {
  const std::pair<std::string_view, char32_t> by_key[] = {
      {"bus", icons::bus},       {"fares", icons::ticket}, {"icecream", icons::ice_cream},
      {"market", glyphs::store}, {"site", glyphs::works},  {"water", glyphs::boat}};
  for (const auto& [key, icon] : by_key) {
    if (key == campaign.key) return icon;
  }
  // A campaign that is not in the table gets an icon by its vehicle, a car or else a bike.
  return campaign.mode == car_mode ? icons::car : glyphs::bike;
}

Color color_of(const Campaign& campaign) {
  const std::pair<std::string_view, Color> by_key[] = {{"bus", palette::yellow},    {"fares", palette::teal},
                                                       {"icecream", palette::pink}, {"market", palette::orange},
                                                       {"site", palette::orange},   {"water", palette::blue}};
  for (const auto& [key, color] : by_key) {
    if (key == campaign.key) return color;
  }
  return palette::green;
}

game::LevelLaunch launch_of(const Campaign& campaign) {
  // Both functions hold the campaign by reference, so it has to outlive the returned value.
  return {.has = [&campaign](int level) { return campaign.card_of(level) != nullptr; },
          .choose = [&campaign](int level) { campaign.choose(level); }};
}

// Without a level in the campaign the result is an end card and `press` is dropped. Otherwise the
// button itself is blank and the face under it carries all that shows, which lets hide_parked in
// the carousel hide a card by its face alone.
CardParts add_level_card(Object& parent, std::string name, const Campaign& campaign, int level, Vec2 position,
                         Vec2 size, Action press) {
  const LevelCard* row = campaign.card_of(level);
  if (!row) return add_end_card(parent, std::move(name), position, size);

  Button& button = add_button(parent, std::move(name), position, size, Look{}, std::move(press));
  button.set_enabled(false);
  Object& card = add_sprite(button.object(), "Face", Vec2{0}, size, paper_look(card_corner)).object();
  // On the pager's 4.6 by 5.4 card the inset is 0.32 and the picture 3.96 by 3.24, centred at y =
  // 0.76, which leaves an equal margin at the top and both sides.
  const float inset = size.x * 0.07f;
  const Vec2 picture_size{size.x - 2 * inset, size.y * 0.6f};
  const float picture_y = size.y / 2 - inset - picture_size.y / 2;
  Object& picture =
      add_sprite(card, "Picture", {0, picture_y}, picture_size, picture_of(campaign, *row, picture_size)).object();
  add_sprite(picture, "Frame", Vec2{0}, picture_size,
             {.corner = 0.22f, .rim = ink.with_alpha(0.18f), .rim_width = 0.035f});
  const float pin = picture_size.y * 0.34f;
  add_sprite(picture, "PinShadow", {0, -pin * 0.45f}, {pin * 0.45f, pin * 0.16f},
             {.fill = ink.with_alpha(0.35f), .corner = pin});
  add_icon(picture, glyphs::pin, {0, pin * 0.05f}, pin, palette::red);

  const float badge = size.x * 0.26f;
  Object& number = add_sprite(card, "Number", {-size.x / 2 + inset + badge * 0.45f, size.y / 2 - inset - badge * 0.3f},
                              Vec2{badge}, key_look(color_of(campaign), badge))
                       .object();
  add_text(number, std::to_string(level), {0, 0.02f},
           {.size = badge * 0.52f, .color = color_of(campaign) == palette::yellow ? ink : colors::white});

  const float text_top = picture_y - picture_size.y / 2;
  const float room = size.y / 2 + text_top;  // From the picture down to the card's edge.
  const bool tile = size.x > size.y;         // A tile has room for the name alone.
  // For the pager's card the picture ends at y = -0.86 and 1.84 is left below it, so the title
  // lies at -0.86 - 0.74 = -1.60 and the second line at -2.22.
  add_text(card, std::string(row->title), {0, text_top - room * (tile ? 0.5f : 0.4f)},
           {.size = size.x * 0.13f, .color = ink, .fit_width = size.x - 2 * inset});
  if (!tile) {
    // Levels above last_locked_level are named as bonus routes and lose their number here; the
    // badge still shows it.
    add_text(card, level > game::LevelLaunch::last_locked_level ? "Bonus route" : formatted("Job {}", level),
             {0, text_top - room * 0.74f}, {.size = size.x * 0.085f, .color = palette::slate});
  }

  // Veil and padlock share one group, so a single set_active() covers or clears the card.
  Object& lock = add_group(card, "Lock");
  add_sprite(lock, "Veil", {0, picture_y}, picture_size, {.fill = ink.with_alpha(0.5f), .corner = 0.22f});
  const float disc = picture_size.y * 0.5f;
  add_sprite(lock, "Padlock", {0, picture_y}, Vec2{disc},
             {.fill = colors::white,
              .corner = disc,
              .shadow = 0.2f,
              .icon = icons::lock,
              .icon_color = ink,
              .icon_share = 0.58f});

  // The first level is never locked.
  lock.set_active(level != 1);
  // The highlight stands out by `rim` on every side: 0.207 on a card 4.6 wide makes it 5.01
  // across. Its corner grows by the same amount, so the two curves run parallel.
  const float rim = size.x * 0.045f;
  Object& highlight = add_sprite(card, "Chosen", Vec2{0}, size + 2 * rim,
                                 {.corner = card_corner + rim, .rim = palette::yellow, .rim_width = rim * 1.2f})
                          .object();
  highlight.set_active(false);
  return {button.object(), card, &button, &lock, &highlight};
}

// Returns the small second line, so that a caller can rewrite it later, as the map panel does.
TextMesh& add_title(Object& panel, const Campaign& campaign, std::string line) {
  Object& top = add_anchor(panel, {0, 1});
  Object& plate = add_sprite(top, "TitlePlate", {0, -margin - 0.68f}, {6.6f, 1.3f}, paper_look(0.65f)).object();
  add_sprite(plate, "Emblem", {-2.65f, 0}, Vec2{1.0f}, key_look(color_of(campaign), 0.5f, icon_of(campaign)));
  add_text(plate, std::string(campaign.title), {0.45f, 0.2f}, {.size = 0.56f, .color = ink, .fit_width = 4.6f});
  return add_text(plate, std::move(line), {0.45f, -0.32f}, {.size = 0.32f, .color = palette::slate, .fit_width = 4.6f});
}

Button& add_back_button(Object& panel, Action action) {
  Object& corner = add_anchor(panel, {-1, 1});
  constexpr float size = 1.5f;
  // Half the size is added to the margin because positions are centres; the button's edges then
  // lie one margin from the corner.
  Button& button = add_button(corner, "BackBtn", {margin + size / 2, -margin - size / 2}, Vec2{size},
                              key_look(palette::purple, 0.45f, icons::back), std::move(action));
  // The back key is added to the keys the button has already, and does the same as a touch.
  button.keys |= key_back;
  return button;
}

Button& add_arrow(Object& parent, std::string name, Vec2 position, bool forward, Action action) {
  constexpr float size = 1.6f;
  return add_button(parent, std::move(name), position, Vec2{size},
                    key_look(palette::blue, size / 2, forward ? glyphs::later : glyphs::earlier), std::move(action));
}

Button& add_play_button(Object& parent, Vec2 position, float width, Action action) {
  Button& play =
      add_word_button(parent, "PlayBtn", position, width, palette::green, icons::play, "Play", std::move(action));
  play.object().add<Prompt>("Start the job");
  return play;
}

LoadingParts add_loading_panel(Object& panel, const Campaign& campaign, BarKind kind) {
  Image& backdrop = add_backdrop(panel, "Loading", blend(ink, palette::blue, 0.3f));
  backdrop.look.fill_below = ink;
  Object& loading = backdrop.object();
  loading.add<game::loading1>();
  Object& spinner = add_sprite(loading, "Spinner", {0, 1.5f}, Vec2{3.6f},
                               {.icon = glyphs::spinner, .icon_color = colors::white.with_alpha(0.3f), .icon_share = 1})
                        .object();
  spinner.add<game::loadingrota>();
  // A sibling of the spinner and not its child, so what happens to the spinner's object leaves it
  // alone.
  add_sprite(loading, "Emblem", {0, 1.5f}, Vec2{2.1f}, key_look(color_of(campaign), 1.05f, icon_of(campaign)));

  add_text(loading, "Loading", {-0.3f, -0.5f}, {.size = 0.7f});
  auto& dots = loading.add<game::Loadingdots>();
  for (int dot = 0; dot < 3; ++dot) {
    Object& sprite = add_sprite(loading, formatted("Dot{}", dot + 1), {1.2f + 0.3f * float(dot), -0.68f}, Vec2{0.16f},
                                {.fill = colors::white, .corner = 0.08f})
                         .object();
    sprite.set_active(false);
    dots.dots.put(dot, sprite);
  }
  add_text(loading, std::string(campaign.title), {0, -1.3f}, {.size = 0.4f, .color = palette::steel});

  constexpr Vec2 bar_size{6.4f, 0.42f};
  constexpr float bar_y = -2.6f;
  add_sprite(loading, "Track", {0, bar_y}, bar_size + 0.2f, {.fill = colors::white.with_alpha(0.16f), .corner = 1});
  Object* filling = nullptr;
  if (kind == BarKind::clipped) {
    auto& bar = add_bar<ClippedSprite>(loading, {0, bar_y}, bar_size, palette::yellow);
    bar.clip_to_width(0);
    filling = &bar.object();
  } else {
    auto& bar = add_bar<Image>(loading, {0, bar_y}, bar_size, palette::yellow);
    bar.set_fill_amount(0);
    filling = &bar.object();
  }
  // Starts just inside the bar's left end, which is at -3.2.
  Object& marker = add_icon(loading, icon_of(campaign), {-3, bar_y + 0.62f}, 0.7f, color_of(campaign)).object();
  loading.set_active(false);
  return {loading, *filling, marker};
}

// Stands in for a part that a campaign lacks, so that a chooser's numbered slots have an object in
// each. Every call makes a new one.
Object& add_spare(Object& panel) { return panel.add_child("Spare"); }

}  // namespace content::screens

namespace content::screens {

// A card about the campaign and not about a level, so it has no button and cannot be pressed; the
// last three parts come back null.
CardParts add_intro_card(Object& parent, std::string name, const Campaign& campaign, Vec2 position, Vec2 size) {
  Object& card = add_group(parent, std::move(name), position);
  Object& face = add_sprite(card, "Face", Vec2{0}, size,
                            {.fill = blend(color_of(campaign), colors::white, 0.55f),
                             .fill_below = blend(color_of(campaign), colors::white, 0.3f),
                             .corner = 0.32f,
                             .lip = 0.06f,
                             .shadow = 0.35f})
                     .object();
  const float unit = size.x / 3;
  add_sprite(face, "Emblem", {0, size.y * 0.14f}, Vec2{unit * 1.3f},
             key_look(color_of(campaign), unit * 0.65f, icon_of(campaign)));
  add_text(face, std::string(campaign.title), {0, -size.y * 0.18f},
           {.size = unit * 0.38f, .color = ink, .fit_width = size.x - 0.3f});
  add_text(face, formatted("{} jobs", campaign.levels.size()), {0, -size.y * 0.31f},
           {.size = unit * 0.26f, .color = palette::slate, .fit_width = size.x - 0.3f});
  return {card, face, nullptr, nullptr, nullptr};
}

}  // namespace content::screens
