/*
 * Builds the trunk, arm and leg meshes of a figure from its look, and the simpler figure that sits
 * in a vehicle. person_meshes keeps the finished parts in a list, so figures with equal looks
 * share them. The trunk is measured up from the ground, the limbs down from their joints. A frame
 * from kit.at applies to what is added while the returned object is alive, hence the named
 * variables and the inner blocks.
 */
#include "content/art/person_meshes.h"

namespace content {
namespace {

using Hair = PersonLook::Hair;
using Clothes = PersonLook::Clothes;

constexpr auto smooth = MeshKit::Surface::smooth;
constexpr float neck_height = 1.32f;
constexpr Vec3 trunk_depth{1, 1, 0.68f};

void add_hair_cap(MeshKit& kit, Color color) {
  // Tipped back, the cap leaves the face free: its front edge rises to about 0.27, above the eyes
  // at 0.205, and its back edge drops to 0.06.
  const auto tilted = kit.at({0, 0.21f, -0.01f}, {-32, 0, 0});
  kit.lathe(Vec3{0}, {{0.195f, -0.05f}, {0.232f, 0.06f}, {0.165f, 0.19f}, {0, 0.235f}}, color, 8, smooth);
}

void add_hair(MeshKit& kit, const PersonLook& look) {
  const Color hair = look.hair_color;
  add_hair_cap(kit, hair);
  // Each style adds to the cap above, so a new one without a case here would look cropped.
  switch (look.hair) {
    case Hair::cropped:
      return;
    case Hair::bob:
      return kit.lathe({0, 0, -0.075f}, {{0, 0}, {0.235f, 0}, {0.215f, 0.3f}}, hair, 8, smooth);
    case Hair::bun:
      return kit.ball({0, 0.45f, -0.12f}, Vec3{0.11f}, hair, 6);
    case Hair::ponytail:
      return kit.ball({0, 0.17f, -0.26f}, {0.08f, 0.19f, 0.085f}, hair, 6);
    case Hair::curls:
      return kit.ball({0, 0.33f, -0.06f}, {0.28f, 0.21f, 0.26f}, hair, 8);
    case Hair::cap:
      kit.lathe({0, 0.3f, -0.01f}, {{0.24f, 0}, {0.19f, 0.13f}, {0, 0.18f}}, look.top, 8, smooth);
      return kit.box({0, 0.31f, 0.26f}, {0.26f, 0.025f, 0.2f}, palette::white);
    case Hair::sun_hat:
      return kit.lathe({0, 0.31f, -0.01f}, {{0, 0}, {0.36f, -0.01f}, {0.22f, 0.04f}, {0.18f, 0.17f}, {0, 0.18f}},
                       palette::sand, 8, smooth);
    case Hair::peaked_cap:
      kit.lathe({0, 0.3f, -0.015f}, {{0.255f, 0}, {0.255f, 0.055f}}, palette::yellow, 8, smooth);
      kit.lathe({0, 0.355f, -0.015f}, {{0.255f, 0}, {0.29f, 0.09f}, {0, 0.125f}}, look.top, 8, smooth);
      return kit.box({0, 0.3f, 0.24f}, {0.28f, 0.025f, 0.16f}, glossy(palette::charcoal));
  }
}

/// It stands on the origin.
void add_head(MeshKit& kit, const PersonLook& look) {
  // An eight-sided ring with corners at radius 0.2 has the middles of its sides at 0.2 * cos 22.5
  // = 0.185, so features at 0.186 lie just in front.
  constexpr float face = 0.186f;
  kit.lathe(Vec3{0}, {{0.07f, -0.02f}, {0.19f, 0.07f}, {0.2f, 0.26f}, {0.13f, 0.37f}}, look.skin, 8, smooth);
  kit.mirrored([&] {
    kit.plate({0.062f, 0.205f, face}, {0.036f, 0.06f}, palette::charcoal);
    // Half a mouth; the mirrored half joins it at x = 0. The outer corner is the highest point,
    // which makes it smile.
    kit.face({{0, 0.085f, face}, {0.055f, 0.125f, face}, {0, 0.115f, face}}, rgb(0x9c3f3a));
  });
  add_hair(kit, look);
}

void add_chest_details(MeshKit& kit, const PersonLook& look) {
  constexpr float chest = 0.153f;
  if (look.clothes != Clothes::jacket && look.clothes != Clothes::uniform) return;
  kit.face({{0, 0.98f, chest}, {0.085f, 1.255f, chest}, {-0.085f, 1.255f, chest}}, palette::white);
  if (look.clothes != Clothes::uniform) return;
  kit.plate({0, 1.13f, chest + 0.004f}, {0.045f, 0.24f}, palette::red);
  kit.mirrored([&] { kit.tile({0.21f, 1.305f, 0}, {0.13f, 0.08f}, palette::yellow); });
}

MeshPtr make_trunk(const PersonLook& look) {
  MeshKit kit;
  {
    const auto flattened = kit.at(Vec3{0}, Vec3{0}, trunk_depth);
    kit.lathe(Vec3{0}, {{0.225f, 0.8f}, {0.21f, 0.98f}, {0.24f, 1.25f}, {0.06f, 1.34f}}, look.top, 8, smooth);
    // Reaches 1 cm up into the top, so no gap shows at the waist.
    if (look.clothes != Clothes::dress) kit.lathe(Vec3{0}, {{0.2f, 0.66f}, {0.215f, 0.81f}}, look.bottom, 8, smooth);
  }
  if (look.clothes == Clothes::dress) {
    const auto flattened = kit.at(Vec3{0}, Vec3{0}, {1, 1, 0.85f});
    kit.lathe(Vec3{0}, {{0, 0.5f}, {0.33f, 0.46f}, {0.18f, 0.95f}}, look.top, 8, smooth);
  }
  add_chest_details(kit, look);
  if (look.is_child) kit.box({0, 1.04f, -0.23f}, {0.36f, 0.42f, 0.2f}, look.bottom.shaded(1.25f), 0.05f);
  // make_person shrinks a child to 0.66, so its head ends at 1.3 * 0.66 = 0.86 of an adult's,
  // large for its body.
  const auto head = kit.at({0, neck_height, 0}, Vec3{0}, Vec3{look.is_child ? 1.3f : 1});
  add_head(kit, look);
  return kit.finish();
}

MeshPtr make_arm(const PersonLook& look) {
  const bool long_sleeves = look.clothes == Clothes::jacket || look.clothes == Clothes::uniform;
  const float cuff = long_sleeves ? -0.42f : -0.2f;
  MeshKit kit;
  kit.lathe(Vec3{0}, {{0.07f, cuff}, {0.082f, 0}, {0, 0.06f}}, look.top, 5, smooth);
  kit.lathe(Vec3{0}, {{0, -0.56f}, {0.068f, -0.49f}, {0.055f, cuff + 0.01f}}, look.skin, 5, smooth);
  return kit.finish();
}

MeshPtr make_leg(const PersonLook& look) {
  const float sole = -PersonMeshes::right_hip.y, ankle = sole + 0.08f;
  // In a dress the bare leg goes up to -0.08, height 0.68, out of sight in a skirt that reaches
  // down to 0.46.
  const float hem = look.clothes == Clothes::dress ? -0.1f : look.clothes == Clothes::shorts ? -0.3f : ankle;
  const bool formal = look.clothes == Clothes::uniform || look.clothes == Clothes::jacket;
  MeshKit kit;
  if (look.clothes != Clothes::dress) kit.lathe(Vec3{0}, {{0.088f, hem}, {0.108f, 0.03f}}, look.bottom, 6, smooth);
  // Full-length trousers copy hem from ankle, so the two are then equal and no skin is made.
  if (hem > ankle) kit.lathe(Vec3{0}, {{0.06f, ankle}, {0.08f, hem + 0.02f}}, look.skin, 6, smooth);
  kit.extrude({{-0.09f, sole}, {0.19f, sole}, {0.18f, sole + 0.07f}, {0.05f, sole + 0.12f}, {-0.09f, sole + 0.12f}},
              0.16f, formal ? palette::charcoal : palette::white);
  return kit.finish();
}

}  // namespace

PersonMeshes person_meshes(const PersonLook& look) {
  static std::vector<std::pair<PersonLook, PersonMeshes>> made;
  for (const auto& [known, meshes] : made) {
    if (known == look) return meshes;
  }
  // Returned by value: a later look may move the list's storage, and a copy just shares the three
  // meshes.
  return made.emplace_back(look, PersonMeshes{make_trunk(look), make_arm(look), make_leg(look)}).second;
}

// Adds to the caller's kit, so nothing is cached here. look.clothes and look.is_child play no
// part.
void add_seated_person(MeshKit& kit, const PersonLook& look) {
  {
    const auto flattened = kit.at(Vec3{0}, Vec3{0}, trunk_depth);
    kit.lathe(Vec3{0}, {{0.22f, 0}, {0.27f, 0.42f}, {0.06f, 0.52f}}, look.top, 6, smooth);
  }
  const auto head = kit.at({0, 0.5f, 0}, Vec3{0}, Vec3{0.85f});
  add_head(kit, look);
}

}  // namespace content
