/*
 * Lays out a chart with twelve stops, the padlocks on them and a boat that follows a path past
 * them all. One loop builds each stop together with its route point and its message, so the three
 * stay in step. The boat's PathFollower sends those messages to the panel, where the chooser
 * component sits, and a stop's button calls select with its level. A per-frame step keeps the
 * title line on the chosen job.
 */
#include "content/screens/choosers.h"
#include "content/screens/panel_parts.h"
#include "controllers/paths/path_follower.h"
#include "engine/base/text.h"
#include "game/menus/level_map.h"

namespace content::screens {
namespace {

using game::boatmove;

constexpr int stops = 12;
constexpr float stop_size = 1.5f;
constexpr float map_y = 0.05f;
/// The messages that the marker sends at the stops of levels 1..12.
constexpr std::string_view stop_messages[stops] = {"first", "second", "third", "four",   "five",     "six",
                                                   "eight", "nine",   "ten",   "elaven", "thirteen", "fiveteen"};

/// Two rows of six, the second running back, on the map's own centre.
Vec2 stop_position(int level) {
  // Level 7 gets column 0 of row 1, which runs backwards, so x = -5 + 2 * 5 = 5, right under level
  // 6; level 12 ends at -5, under level 1.
  const int column = (level - 1) % 6, row = (level - 1) / 6;
  const float x = -5.f + 2.f * float(row == 0 ? column : 5 - column);
  return {x, row == 0 ? 1.35f : -1.45f};
}

void add_sea(Object& map) {
  add_sprite(map, "Sea", Vec2{0}, {12.9f, 6.0f},
             {.fill = blend(palette::water, colors::white, 0.2f),
              .fill_below = palette::water,
              .corner = 0.7f,
              .rim = colors::white.with_alpha(0.8f),
              .rim_width = 0.08f,
              .shadow = 0.45f});
  // Sandbanks and a little harbour, for the look of a chart.
  const std::tuple<Vec2, Vec2> islands[] = {{{-4.6f, -0.1f}, {2.6f, 0.9f}},
                                            {{1.2f, 0.05f}, {3.4f, 0.7f}},
                                            {{-0.1f, -2.55f}, {2.4f, 0.55f}},
                                            {{-5.4f, -2.55f}, {1.5f, 0.6f}}};
  for (const auto& [at, size] : islands) {
    Object& island =
        add_sprite(map, "Island", at, size, {.fill = palette::sand, .fill_below = palette::peach, .corner = size.y / 2})
            .object();
    for (const float side : {-0.28f, 0.05f, 0.3f}) {
      const float tree = size.y * (side > 0 && side < 0.1f ? 0.62f : 0.5f);
      add_sprite(island, "Tree", {side * size.x, size.y * 0.12f}, Vec2{tree},
                 {.fill = palette::leaf, .fill_below = palette::dark_leaf, .corner = tree / 2});
    }
  }
  // The route, as a dotted line from stop to stop.
  for (int level = 1; level < stops; ++level) {
    const Vec2 from = stop_position(level), to = stop_position(level + 1);
    // Both ends are left out of the dots, since the stops lie there: 4 gives dots at 1/4, 1/2 and
    // 3/4, and 6 gives five.
    const int dots = level == 6 ? 6 : 4;
    for (int dot = 1; dot < dots; ++dot) {
      Vec2 at = glm::mix(from, to, float(dot) / float(dots));
      // Stops 6 and 7 share x = 5, so the turn would be a straight drop; the sine bows it out to x
      // = 5.9 at the middle dot.
      if (level == 6) at.x += 0.9f * std::sin(3.14159f * float(dot) / float(dots));
      add_sprite(map, "Wake", at, Vec2{0.17f}, {.fill = colors::white.with_alpha(0.85f), .corner = 0.085f});
    }
  }
}

}  // namespace

Object& add_map_panel(Object& holder, const Campaign& campaign) {
  auto& chooser = add_chooser<boatmove>(holder, "LevelMap", campaign);
  Object& panel = chooser.object();

  Object& map = add_group(panel, "Map", {0, map_y});
  add_sea(map);
  Object& ring = add_sprite(map, "ChosenStop", Vec2{0}, Vec2{stop_size + 0.42f},
                            {.corner = stop_size, .rim = palette::yellow, .rim_width = 0.16f})
                     .object();
  chooser.ring = ring;

  std::vector<Vec3> route;
  std::vector<Message> messages;
  const Color color = color_of(campaign);
  for (int level = 1; level <= stops; ++level) {
    const Vec2 at = stop_position(level);
    // A stop without a level keeps its place on the chart as a slate flag, with no action, no
    // number and its padlock hidden.
    const bool exists = campaign.card_of(level) != nullptr;
    Look look = exists ? key_look(color, stop_size / 2) : key_look(palette::slate, stop_size / 2, icons::flag);
    Button& stop = add_button(map, formatted("Stop{}", level), at, Vec2{stop_size}, look,
                              exists ? Action{chooser, &boatmove::select, level} : Action{});
    stop.set_enabled(false);
    if (exists) {
      add_text(stop.object(), std::to_string(level), {0, 0.03f},
               {.size = 0.62f, .color = color == palette::yellow ? ink : colors::white});
    }
    stop.object().add<game::ScaleBtnEffect>().set_enabled(false);
    // Levels 2 to 12 take slots 0 to 10, the same index as their padlock in chooser.locked, and
    // level 1 takes the last slot, 11. Keep the two in step.
    chooser.levels.put(level == 1 ? 11 : level - 2, stop.object());
    if (level >= 2) {
      Object& lock = add_sprite(stop.object(), "Lock", {0.5f, 0.5f}, Vec2{0.66f},
                                {.fill = colors::white,
                                 .corner = 0.33f,
                                 .shadow = 0.12f,
                                 .icon = icons::lock,
                                 .icon_color = ink,
                                 .icon_share = 0.62f})
                         .object();
      lock.set_active(exists);
      chooser.locked.put(level - 2, lock);
    }
    // The route is in world units, worked out once here, so the map must already be in its place.
    // The 0.95 puts the boat above the stop and matches the boat's starting position below.
    route.push_back(map.to_world(Vec3{at.x, at.y + 0.95f, 0}));
    messages.push_back({panel, stop_messages[level - 1]});
  }

  Object& boat = add_sprite(map, "Boat", stop_position(1) + Vec2{0, 0.95f}, Vec2{1.1f},
                            {.fill = colors::white,
                             .corner = 0.55f,
                             .shadow = 0.2f,
                             .icon = glyphs::boat,
                             .icon_color = palette::blue,
                             .icon_share = 0.66f})
                     .object();
  auto& sailing = boat.add<controllers::PathFollower>(
      route, controllers::PathSettings{.speed = 7, .acceleration = 14, .braking = 30, .heading_span = 0});
  sailing.messages = messages;
  chooser.boat = boat;

  chooser.play = add_play_button(panel, {0, -3.8f}, 4.2f, {chooser, &boatmove::Play}).object();
  TextMesh& line = add_title(panel, campaign, "Sail to a job");
  // The prompt from add_title stays until Play is active and the chosen level has a card. The
  // campaign is held by reference and must outlive the panel.
  panel.add<EachFrame>([&line, &chooser, &campaign] {
    if (const LevelCard* card = campaign.card_of(chooser.chosen); card && chooser.play->active()) {
      line.text = formatted("Job {}: {}", card->level, card->title);
    }
  });
  add_back_button(panel, {chooser, &boatmove::backlevl});

  add_loading_panel(chooser, campaign, BarKind::clipped);
  return panel;
}

}  // namespace content::screens
