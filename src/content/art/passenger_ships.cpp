/*
 * Builds a passenger steamer with a gun, and a rusty hulk with a bull's eye on either side, as
 * trees of objects with mesh parts. The local helpers shape the meshes in a kit, and the two
 * functions at the end hang them under the given parent. Meshes that don't vary are built on the
 * first call and shared from then on; the steamer's upper works take the funnel's colour, so they
 * are built for each ship. Deck heights are repeated as plain numbers, so whatever stands on a
 * deck has to be moved along with it.
 */
#include "content/art/passenger_ships.h"

#include "content/art/cannon.h"
#include "content/art/mesh_kit.h"
#include "content/art/palette.h"
#include "content/art/vehicles/fittings.h"
#include "engine/render/mesh_renderer.h"

namespace content {
namespace {

constexpr Paint hull_dark = rgb(0x2b3a55);
constexpr Paint boot_red = rgb(0xb8413a);
constexpr Paint deck_wood = palette::wood;
constexpr Paint cabin_white = palette::white;
/// Dark by day; lit at night.
constexpr Paint porthole{rgb(0x2c5378), 1, 0.9f};
constexpr Paint rail = palette::steel;
constexpr Paint rust = rgb(0x8f5a3c);
constexpr Paint rust_dark = rgb(0x5c3d2e);

Object& add_mesh(Object& parent, std::string name, MeshPtr mesh, Vec3 position = Vec3{0}) {
  Object& part = parent.add_child(std::move(name), position);
  part.add<MeshRenderer>(std::move(mesh));
  return part;
}

/// A side view of a hull from stern to bow, with a raked stem; `deck` is the height of its deck.
std::vector<Vec2> hull_outline(float length, float deck) {
  // The points are (z, y). With a length of 20 and a deck at 2.2 the stem rises from (7, 0) to
  // (10, 2.6). The length must be above 4.2, or the two ends of the keel change places.
  const float half = length / 2;
  return {{-half, 0.6f}, {-half + 1.2f, 0}, {half - 3, 0}, {half, deck + 0.4f}, {-half, deck}};
}

void hull(MeshKit& kit, float length, float beam, float deck, float draught, Paint top, Paint bottom) {
  // Two layers: the boot topping below the waterline, the topsides above.
  kit.extrude(hull_outline(length, deck), beam, top, 0.15f);
  // Widened by 2 per cent, which makes a beam of 5 stand out by 0.05 on each side, so that the
  // boot covers the topsides instead of flickering against them.
  const auto boot = kit.at({0, 0, 0}, Vec3{0}, {1.02f, 1, 1.0f});
  kit.extrude({{-length / 2 + 0.1f, 0.5f},
               {-length / 2 + 1.2f, -0.05f},
               {length / 2 - 3, -0.05f},
               {length / 2 - 2.2f, draught + 0.1f},
               {-length / 2 + 0.1f, draught + 0.1f}},
              beam, bottom, 0.1f);
  kit.tile({0, deck + 0.02f, 0}, {beam - 0.3f, length - 1.5f}, deck_wood);
}

MeshPtr steamer_hull() {
  MeshKit kit;
  const Vec3 size = passenger_ship_size;
  hull(kit, size.z, size.x, 2.2f, passenger_ship_draught, hull_dark, boot_red);
  kit.mirrored([&] {
    kit.box({size.x / 2 - 0.1f, 2.75f, -1}, {0.06f, 0.06f, size.z - 4}, rail);
    // The posts stand every 2 m from z -10 to 8, on the deck height of 2.2 given to hull() above.
    for (int post = -5; post <= 4; ++post)
      kit.rod({size.x / 2 - 0.1f, 2.2f, float(post) * 2}, {size.x / 2 - 0.1f, 2.75f, float(post) * 2}, 0.03f, rail, 4);
  });
  return kit.finish();
}

MeshPtr steamer_upper(Color funnel) {
  MeshKit kit;
  // Two decks of cabins, the upper set back, the bridge forward, a funnel.
  kit.box({0, 3.1f, -2}, {4.4f, 1.8f, 12}, cabin_white, 0.12f);
  kit.box({0, 4.6f, -1}, {3.6f, 1.3f, 7}, cabin_white, 0.12f);
  kit.box({0, 4.6f, 3.2f}, {4.2f, 1.4f, 2}, cabin_white, 0.12f);
  kit.box({0, 5.4f, 3.2f}, {4.4f, 0.15f, 2.4f}, palette::navy);
  kit.box({0, 4.8f, 4.22f}, {3.8f, 0.6f, 0.05f}, porthole);
  kit.mirrored([&] {
    // The cabin's wall is at 4.4 / 2 = 2.2, so panes at 2.21 clear it by 0.01. Their centres run
    // from z -7.2 to 3.
    for (int window = 0; window < 7; ++window) {
      const auto side = kit.at({2.21f, 3.2f, -7.2f + float(window) * 1.7f}, {0, 90, 0});
      kit.plate(Vec3{0}, {0.9f, 0.7f}, porthole);
    }
    for (int window = 0; window < 4; ++window) {
      const auto side = kit.at({1.81f, 4.7f, -3.6f + float(window) * 1.6f}, {0, 90, 0});
      kit.plate(Vec3{0}, {0.8f, 0.6f}, porthole);
    }
    // A lifeboat in its davits.
    kit.box({2.35f, 4.4f, -4.6f}, {0.6f, 0.45f, 2.6f}, palette::orange, 0.15f);
  });
  kit.lathe({0, 5.2f, -2}, {{0.8f, 0}, {0.8f, 2.2f}, {0.85f, 2.3f}}, Paint{funnel, 0.4f}, 10);
  kit.lathe({0, 7.5f, -2}, {{0.86f, 0}, {0.86f, 0.45f}}, palette::charcoal, 10);
  kit.rod({0, 5.3f, 3.6f}, {0, 8.5f, 3.6f}, 0.07f, rail, 5);  // the mast
  return kit.finish();
}

MeshPtr hulk_mesh() {
  MeshKit kit;
  const Vec3 size = target_hulk_size;
  hull(kit, size.z, size.x, 1.7f, target_hulk_draught, rust, rust_dark);
  // Stands right on the deck: 2.3 - 1.2 / 2 = 1.7.
  kit.box({0, 2.3f, -3.5f}, {3, 1.2f, 3}, rust_dark, 0.08f);
  kit.rod({0, 1.7f, 2}, {0.3f, 5.5f, 2.2f}, 0.12f, rust_dark, 5);  // a broken mast
  return kit.finish();
}

MeshPtr bulls_eye_mesh() {
  MeshKit kit;
  const auto facing = kit.at(Vec3{0}, {0, 90, 0});
  kit.box({0, 0, -0.06f}, {3.6f, 3.6f, 0.1f}, palette::wood);
  const Color rings[] = {palette::white, palette::red, palette::white, palette::red};
  for (int ring = 0; ring < 4; ++ring) {
    const float radius = 1.6f - float(ring) * 0.4f;
    // The radii run 1.6, 1.2, 0.8 and 0.4. Each smaller disc lies 0.01 in front of the one before
    // and covers its middle, which leaves a ring of it to be seen.
    fittings::disc(kit, {0, 0, 0.01f * float(ring + 1)}, radius, glowing(rings[ring]), 20);
  }
  return kit.finish();
}

}  // namespace

PassengerShipParts add_passenger_ship(Object& parent, Color funnel) {
  static const MeshPtr hull_mesh = steamer_hull();
  Object& model = parent.add_child("Ship", {0, 0, 0});
  Object& hull = add_mesh(model, "Hull", hull_mesh);
  Object& upper = add_mesh(model, "Upper", steamer_upper(funnel));
  // The gun is a child of the upper works, so it moves with them and not with the hull.
  const CannonParts gun = add_cannon(upper, "Gun", {0, 2.2f, 8.6f});
  gun.barrel.set_local_euler({-12, 0, 0});
  return {hull, upper, gun.muzzle};
}

void add_target_hulk(Object& parent) {
  static const MeshPtr hull = hulk_mesh(), board = bulls_eye_mesh();
  Object& model = add_mesh(parent, "Hulk", hull);
  for (const float side : {-1.f, 1.f}) {
    Object& face = add_mesh(model, "BullsEye", board, {side * (target_hulk_size.x / 2 + 0.1f), 3.2f, 0});
    // The board is built to look along +X, so the one on the other side is turned right round.
    face.set_local_euler({0, side > 0 ? 0.f : 180.f, 0});
  }
}

}  // namespace content
