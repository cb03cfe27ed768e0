/*
 * Turns a look, chosen by number or fixed for the player, into an animated figure. make_person
 * fetches the meshes for the look and hangs arms and legs from a Body under a Person object, which
 * holds the Animation. The clips find those parts by path, such as "Body/Right arm", so the names
 * in make_person and stride must agree. The clips are built once and shared. make_walker wraps a
 * figure in an outer object and adds an Animator whose states bear the names of clips.
 */
#include "content/art/people.h"

#include "content/art/person_meshes.h"
#include "content/sounds/sounds.h"
#include "controllers/character/footsteps.h"
#include "controllers/character/walker.h"
#include "engine/render/mesh_renderer.h"
#include "game/scenery/effects.h"

namespace content {
namespace {

using Hair = PersonLook::Hair;
using Clothes = PersonLook::Clothes;

constexpr float child_scale = 0.66f;
constexpr float draw_distance = 110;

// The lengths of these lists share no factor, so that their combinations take long to repeat.
constexpr Color skins[] = {rgb(0xf6cfae), rgb(0xb97d52), rgb(0xe8b287), rgb(0x83553a), rgb(0xd49c6e)};
constexpr Color hair_colors[] = {rgb(0x5a3a26), rgb(0x26222a), rgb(0xe0b04e), rgb(0x33261f),
                                 rgb(0xb5532a), rgb(0x26222a), rgb(0x7a5232)};
constexpr Color tops[] = {palette::red,   palette::teal,   palette::yellow, palette::purple,
                          palette::green, palette::orange, palette::pink,   palette::white,
                          palette::blue,  palette::brick,  palette::mint};
constexpr Color bottoms[] = {rgb(0x3d5f96), rgb(0xb39468), rgb(0x474c5c)};
// With 5, 7, 11, 3 and 8 entries, the lists come round together after 9240 numbers. A sixth skin
// would share factors with the 3 bottoms and the 8 styles and shorten that.
constexpr std::pair<Hair, Clothes> styles[] = {
    {Hair::cropped, Clothes::jacket},   {Hair::bob, Clothes::dress},     {Hair::cap, Clothes::shorts},
    {Hair::ponytail, Clothes::t_shirt}, {Hair::curls, Clothes::t_shirt}, {Hair::bun, Clothes::jacket},
    {Hair::cropped, Clothes::shorts},   {Hair::sun_hat, Clothes::dress},
};

template <class T, size_t count>
T pick(const T (&choices)[count], int number) {
  return choices[size_t(number) % count];
}

/// Out and back once in a clip.
Clip::Track swing(std::string path, float seconds, Vec3 from, Vec3 to) {
  // The last key equals the first, so a looping clip has no jump where it starts again.
  return {std::move(path), Clip::Property::euler, {{0, from}, {seconds / 2, to}, {seconds, from}}, true};
}

/// Angles are degrees.
struct Gait {
  const char* name;
  float seconds;  ///< For two steps.
  float legs, arms, lean;
  float bounce;  ///< Metres.
};

Clip stride(const Gait& gait) {
  constexpr float arms_out = 7;
  const float t = gait.seconds;
  const Vec3 low = -y_axis * gait.bounce * 0.6f, high = y_axis * gait.bounce * 0.4f;
  // An arm starts opposite to the leg on its side and swings with the other one. The low keys at 0
  // and t / 2 fall where the legs are furthest apart, the high keys where they pass.
  return {.name = gait.name,
          .seconds = t,
          .loops = true,
          .tracks = {
              swing("Body/Right arm", t, {gait.arms, 0, arms_out}, {-gait.arms, 0, arms_out}),
              swing("Body/Left arm", t, {-gait.arms, 0, -arms_out}, {gait.arms, 0, -arms_out}),
              swing("Body/Right leg", t, x_axis * -gait.legs, x_axis * gait.legs),
              swing("Body/Left leg", t, x_axis * gait.legs, x_axis * -gait.legs),
              swing("Body", t, {gait.lean, 4, 0}, {gait.lean, -4, 0}),
              {"Body",
               Clip::Property::position,
               {{0, low}, {t / 4, high}, {t / 2, low}, {t * 3 / 4, high}, {t, low}},
               true},
          }};
}

ClipPtr with_footfalls(Clip clip) {
  // A foot lands when the legs are furthest apart, at the start and halfway. The end gets no cue,
  // as in a loop it is the start again.
  clip.cues = {{0, controllers::Footsteps::footfall}, {clip.seconds / 2, controllers::Footsteps::footfall}};
  return share(std::move(clip));
}

ClipPtr wave() {
  Clip clip = stride({"Wave", 0.7f, 0, 0, -2, 0.02f});
  // Relies on stride putting the right arm first. Straight down is 0 and straight up 180, so the
  // arm waves between 25 above level and 22 short of upright.
  clip.tracks[0] = swing("Body/Right arm", clip.seconds, {0, 0, 115}, {0, 0, 158});
  return share(std::move(clip));
}

// The walk fits its ground speed: legs 0.76 m long swinging 26 degrees either way cover 4 * 0.76 *
// sin 26 = 1.33 m in two steps, and so does 1.4 m a second for 0.95 s.
const std::vector<ClipPtr>& person_clips() {
  static const std::vector<ClipPtr> clips{
      share(stride({"Idle", 4.4f, 0, 4, 0, 0.012f})),
      with_footfalls(stride({"Walk", 0.95f, 26, 24, 2, 0.04f})),
      with_footfalls(stride({"Run", 0.56f, 50, 58, 9, 0.13f})),
      wave(),
  };
  return clips;
}

Object& add_part(Object& parent, std::string name, Vec3 position, MeshPtr mesh) {
  Object& part = parent.add_child(std::move(name), position);
  part.add<MeshRenderer>(std::move(mesh)).draw_distance = draw_distance;
  return part;
}

}  // namespace

PersonLook PersonLook::adult(int number) {
  const auto [hair, clothes] = pick(styles, number);
  return {pick(skins, number), pick(hair_colors, number), pick(tops, number), pick(bottoms, number), hair, clothes};
}

PersonLook PersonLook::child(int number) {
  // The shift by 2 sets a child apart from the adult of the same number. child(3) starts as
  // adult(5), with a bun and a jacket, and ends in shorts.
  PersonLook look = adult(number + 2);
  look.is_child = true;
  if (look.clothes == Clothes::jacket) look.clothes = Clothes::shorts;
  return look;
}

PersonLook PersonLook::driver() { return {.hair = Hair::peaked_cap, .clothes = Clothes::uniform}; }

PersonLook PersonLook::shopper() {
  return {.hair_color = rgb(0x8a4b2a),
          .top = palette::green,
          .bottom = palette::navy,
          .hair = Hair::ponytail,
          .clothes = Clothes::t_shirt};
}

Object& make_person(Object& parent, const PersonLook& look) {
  constexpr Vec3 mirror{-1, 1, 1};
  const PersonMeshes meshes = person_meshes(look);
  Object& person = parent.add_child("Person");
  Object& body = add_part(person, "Body", Vec3{0}, meshes.trunk);
  // Scaling Body shrinks the limbs below it too, but not the bounce, which moves Body within
  // Person.
  if (look.is_child) body.set_local_scale(child_scale);
  add_part(body, "Right arm", PersonMeshes::right_shoulder, meshes.arm);
  // Both sides share one mesh and just the joint is mirrored, so the limb shapes have to suit
  // either side.
  add_part(body, "Left arm", PersonMeshes::right_shoulder * mirror, meshes.arm);
  add_part(body, "Right leg", PersonMeshes::right_hip, meshes.leg);
  add_part(body, "Left leg", PersonMeshes::right_hip * mirror, meshes.leg);

  Animation& animation = person.add<Animation>(person_clips());
  animation.blend_seconds = 0.25f;
  animation.play();
  return person;
}

Object& make_walker(Object& parent, const controllers::Pose& pose, const PersonLook& look) {
  constexpr float slowest_walk = 0.2f;
  Object& walker = parent.add_child("Walker", pose.position, {0, pose.heading, 0});
  Object& person = make_person(walker, look);
  person.add<Animator>(std::vector<Animator::State>{
      {"Run", [](const Animator& animator) { return animator.get_bool("Runing"); }},
      {"Walk", [](const Animator& animator) { return animator.get_float("Speed") > slowest_walk; }},
      {"Idle"},
  });
  person.add<game::Testscript>();
  person.add<AudioSource>(sounds::footstep());
  person.add<controllers::Footsteps>();
  walker.add<controllers::Walker>();
  return walker;
}

}  // namespace content
