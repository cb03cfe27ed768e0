/*
 * Adds the parts of the town that move, each as a mesh under an anchor at a site pose, with a
 * component that animates it. The fixed frames, towers and solids they belong to are built
 * elsewhere from the same poses, so a site that moves takes both halves with it. add_moving_props
 * gathers rides, rooftop pieces, signs and particles under one child object, then leaves the
 * street props to make their own.
 */
#include "content/art/amusements.h"
#include "content/art/landmarks.h"
#include "content/art/street_furniture.h"
#include "content/worlds/moving_props.h"
#include "content/worlds/town/town_sites.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particles.h"
#include "engine/ui/font.h"
#include "game/scenery/effects.h"
#include "game/scenery/movers.h"
#include "game/scenery/spinners.h"

namespace content::town {
namespace {

using namespace palette;

// Takes the place of prop_distance for the big wheel, the balloon and the windmill's sails, so
// that the 130 metre limit does not apply to them.
constexpr float landmark_distance = 0;

void add_rides(Object& root) {
  add_prop(root, "Carousel", site::carousel, carousel()).add<game::yroatation3>();
  add_prop(root, "Big wheel", site::big_wheel.moved(big_wheel_hub), big_wheel(), landmark_distance)
      .add<game::LoopRotate>();
  Object& swings = add_prop(root, "Swings", site::swings.moved(swing_bar), swing_seats());
  // The tilt goes on the anchor, where it stays whatever the component does to the seats' own
  // transform.
  swings.parent()->rotate(-x_axis * 40.f);
  swings.add<game::updown1>();
  at_local(add_prop(root, "Balloon", {{-45, 48, 150}}, hot_air_balloon(), landmark_distance), Vec3{0})
      .add<game::container>();

  // The heights follow the water: build_pond lays the pond at 0 and build_lakeside the lake at
  // lake_level. The hulls are then set 0.35 lower so that they sit in it.
  const std::pair<Pose, Color> boats[] = {{{{site::pond_centre.x + 3, 0, 8}, 30}, red},
                                          {{{-40, lake_level, -235}, 70}, orange},
                                          {{{45, lake_level, -226}, 290}, blue},
                                          {{{-120, lake_level, -250}, 110}, red}};
  for (const auto& [pose, color] : boats)
    at_local(add_prop(root, "Boat", pose, sailing_boat(color), 200), y_axis * -0.35f).add<game::moneybox>();

  const MeshPtr pinwheel = rotor(6, 0.6f, 0.28f, pink, yellow);
  add_prop(root, "Pinwheel", site::swings.moved({2, 3.3f, 0.2f}), pinwheel).add<game::whelling>();
  add_prop(root, "Pinwheel", site::swings.moved({-2, 3.3f, 0.2f}), pinwheel).add<game::zroatation2>();
}

void add_rooftops(Object& root) {
  add_prop(root, "Sails", site::windmill.moved(windmill_hub), rotor(4, 10, 2.2f, white, white), landmark_distance)
      .add<game::zroatation3>();
  add_prop(root, "Minute hand", site::town_hall.moved(town_hall_clock + z_axis * 0.1f), clock_hand(1.5f))
      .add<game::LoopRotate>();
  add_prop(root, "Weather vane", site::church.moved(church_spire), weather_vane()).add<game::LoopRotateQib>().speed =
      20;
  add_prop(root, "Weather vane", site::town_hall.moved(town_hall_spire), weather_vane()).add<game::LoopRotateQib>();
  add_prop(root, "Film reel", site::cinema.moved({8.7f, 7.2f, 0.5f}), film_reel()).add<game::zroatation1>();
  add_prop(root, "Film reel", site::cinema.moved({-8.7f, 7.2f, 0.5f}), film_reel()).add<game::rotate>();
  const MeshPtr fan = rotor(5, 0.9f, 0.45f, white, white);
  // Both fans are placed by bare coordinates, not by a named site, so they have to be moved by
  // hand along with the walls they hang on.
  add_prop(root, "Fan", site::at(77, -109.5f, east).moved({0, 6.1f, 0.15f}), fan).add<game::RotateScript>();
  add_prop(root, "Fan", site::at(12, -160.5f, west).moved({0, 6.1f, 0.15f}), fan).add<game::Rotation>();

  // Counts 3 metres a floor: 10 floors put the beacon at 3 * 10 + 2.6 = 32.6 above the foot of the
  // flats.
  add_beacon(root, site::tallest_flats.point({-3.6f, 3 * site::tallest_flats_floors + 2.6f, -9}), red, 2.5f);
  // build_lakeside stands the lighthouse at lake_level, not at the height in its site pose, so the
  // same sum is repeated here.
  add_beacon(root, flat(site::lighthouse.position) + lighthouse_lamp + y_axis * lake_level, lamplight, 7);
  for (const Pose& pose : traffic_light_poses()) add_beacon(root, pose.point(amber_lens), orange, 0.6f);
}

void add_fuel_sign(Object& root) {
  Model sign;
  sign.body.box(Vec3{0}, {3, 3, 0.6f}, glowing(red), 0.2f);
  for (const float heading : {0.f, 180.f}) {
    // While `frame` lives, the lettering is turned by `heading`, which puts one icon on the front
    // and one on the back. At 0.33 it lies just clear of the box's face at 0.3.
    const auto frame = sign.letters.at(Vec3{0}, y_axis * heading);
    sign.write(sign_icon::fuel, z_axis * 0.33f, 1.8f, 2.6f, glowing(white));
  }
  sign.body.rod(-y_axis * 9.f, Vec3{0}, 0.2f, white, 8);
  Object& prop = add_prop(root, "Fuel sign", site::fuel_sign.moved(y_axis * 9.f), sign.body.finish());
  prop.add<MeshRenderer>(sign.letters.finish(), Material{.texture = font::atlas(), .shading = Shading::lettering})
      .draw_distance = prop_distance;
  prop.add<game::yroatation2>();
  // The collider belongs to the anchor, so it does not turn with the sign. The origin is 9 up,
  // hence the centre at -4.5 for a post that reaches the ground.
  prop.parent()->add<BoxCollider>(Vec3{0.4f, 9, 0.4f}, -y_axis * 4.5f);
}

/// Bands of colour with a ball in each, for the billboard to scroll through.
TexturePtr poster_roll() {
  constexpr int size = 64;
  constexpr Color grounds[] = {teal, orange, purple, red};
  auto roll = std::make_shared<Texture>(2 * size, size * int(std::size(grounds)));
  // Scrolling runs past the last band, so the texture has to wrap round to the first.
  roll->repeats = true;
  for (int y = 0; y < roll->height; ++y) {
    for (int x = 0; x < roll->width; ++x) {
      const float from_ball = glm::distance(Vec2{x, y % size}, Vec2{size / 2});
      // Text-like strokes right of the ball, in three rows that get shorter downwards in y: the
      // one starting at row 16 of a band ends before x = 110, the one at row 32 before 102.
      const bool in_line = x > size && x < 2 * size - 10 - y % size / 2 && y % size > 12 && y % size < 52 && y % 16 < 8;
      roll->at(x, y) = to_rgba8(blend(grounds[y / size], cream, in_line ? 1 : clamp01(22 - from_ball)));
    }
  }
  return roll;
}

void add_signs(Object& root) {
  add_fuel_sign(root);
  add_prop(root, "Barber's pole", site::barber.moved({5.25f, 3.4f, 0.3f}), barber_pole()).add<game::StopRotation>();

  // One kit makes the board, the poster and the bulbs in turn, which relies on finish() leaving it
  // empty.
  MeshKit kit;
  kit.box({0, 7, -0.2f}, {8.6f, 4.6f, 0.3f}, white);
  kit.block(-z_axis * 0.5f, {0.6f, 7, 0.4f}, slate);
  add_prop(root, "Billboard", site::billboard, kit.finish())
      .add<BoxCollider>(Vec3{0.6f, 7, 0.4f}, Vec3{0, 3.5f, -0.5f});
  // Shows a quarter of the roll, which is one of its four bands. The board behind is 8.6 by 4.6,
  // so a rim of 0.3 shows all round.
  kit.picture({-4, 5, 8, 4}, {0, 0, 1, 0.25f}, colors::white);
  Object& poster = add_prop(root, "Poster", site::billboard, kit.finish());
  poster.get<MeshRenderer>().material() = {.texture = poster_roll(), .shading = Shading::unlit};
  poster.add<game::repeattex>().scrollSpeed = 0.05f;

  for (float x = -8; x <= 8; x += 0.8f) {
    for (const float y : {-0.58f, 0.58f}) kit.plate({x, y, 0.05f}, Vec2{0.2f}, colors::white);
  }
  auto& bulbs = add_prop(root, "Marquee bulbs", site::cinema.moved(cinema_marquee), kit.finish())
                    .add<game::randomize_color_everysec>();
  for (const Color color : {yellow, white, teal, pink})
    bulbs.array.push_back({.tint = color, .shading = Shading::unlit});
}

void add_water_and_smoke(Object& root) {
  // A drop that leaves straight up at 5 is back at the spout after about 1 second and some 2.6
  // below it when its 1.4 seconds end.
  root.add_child("Fountain", site::fountain.point(fountain_spout))
      .add<ParticleSystem>(ParticleSettings{.rate = 110,
                                            .lifetime = 1.4f,
                                            .velocity = {0, 5, 0},
                                            .scatter = 1.7f,
                                            .acceleration = {0, -9.8f, 0},
                                            .start_size = 0.3f,
                                            .end_size = 0.4f,
                                            .start_color = white,
                                            .end_color = blend(water, white, 0.6f).with_alpha(0.5f)});
  root.add_child("Smoke", site::works_chimney.point(y_axis * 23.f))
      .add<ParticleSystem>(ParticleSettings{.rate = 2.5f,
                                            .lifetime = 7,
                                            .velocity = {0.6f, 1.8f, 0},
                                            .acceleration = {0.25f, 0, 0},
                                            .start_size = 2.5f,
                                            .end_size = 8,
                                            .start_color = white.with_alpha(0.8f)});
}

}  // namespace

void add_moving_props(Object& root) {
  Object& props = root.add_child("Moving props");
  add_rides(props);
  add_rooftops(props);
  add_signs(props);
  add_water_and_smoke(props);
  // Takes `root`, not `props`, because it adds a child object of its own.
  add_street_props(root);
}

}  // namespace content::town
