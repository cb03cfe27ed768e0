/*
 * Builds the looks of two kinds of pallet and sets up what they stand on: a scaffold stand, a
 * painted square and a rack. Each mesh is made on the first call and kept in a static local, so
 * later calls share it and a change to it would show on them all. The add functions hang a new
 * child with that mesh on the parent; the stand and the rack also get a box collider, set back
 * from their open -Z side.
 */
#include "content/campaigns/site/pallet_yard.h"

#include "content/art/palette.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"

namespace content::site {
namespace {

void pallet_base(MeshKit& kit) {
  for (const float x : {-0.45f, 0.f, 0.45f}) kit.box({x, 0.05f, 0}, {0.12f, 0.1f, 1.1f}, palette::wood.shaded(0.8f));
  for (int slat = 0; slat < 5; ++slat)
    kit.box({0, 0.12f, -0.48f + 0.24f * float(slat)}, {1.1f, 0.035f, 0.14f}, palette::wood);
}

}  // namespace

MeshPtr brick_pallet() {
  static const MeshPtr mesh = [] {
    MeshKit kit;
    pallet_base(kit);
    for (int layer = 0; layer < 5; ++layer) {
      const Color shade = palette::brick.shaded(layer % 2 == 0 ? 1.f : 0.93f);
      kit.box({0, 0.2f + 0.13f * float(layer), 0}, {1.02f, 0.12f, 1.02f}, shade, 0.01f);
    }
    // The bricks end at 0.78 (0.2 + 4 * 0.13 + 0.06) and the straps at 0.81, so they show above
    // the top layer; another layer needs taller straps.
    for (const float x : {-0.3f, 0.3f}) kit.box({x, 0.47f, 0}, {0.05f, 0.68f, 1.05f}, palette::blue);
    return kit.finish();
  }();
  return mesh;
}

MeshPtr timber_pallet() {
  static const MeshPtr mesh = [] {
    MeshKit kit;
    pallet_base(kit);
    for (int layer = 0; layer < 4; ++layer) {
      for (int board = 0; board < 5; ++board) {
        // The remainder gives blends of 0.35, 0.43 and 0.51; adding the layer shifts the pattern,
        // so that no board has the shade of the one below it.
        const Color shade = blend(palette::wood, palette::sand, 0.35f + 0.08f * float((board + layer) % 3));
        kit.box({-0.42f + 0.21f * float(board), 0.2f + 0.14f * float(layer), 0}, {0.19f, 0.12f, 1.08f}, shade, 0.01f);
      }
    }
    for (const float z : {-0.3f, 0.3f}) kit.box({0, 0.4f, z}, {1.1f, 0.58f, 0.05f}, palette::red);
    return kit.finish();
  }();
  return mesh;
}

Object& add_stand(Object& parent, const Pose& pose) {
  static const MeshPtr mesh = [] {
    MeshKit kit;
    constexpr float half = 0.75f, top = stand_height;
    for (const float x : {-half, half}) {
      for (const float z : {-half, half}) kit.rod({x, 0, z}, {x, top + 1.0f, z}, 0.05f, palette::steel, 6);
    }
    for (const float x : {-half, half})
      kit.rod({x, top + 0.95f, -half}, {x, top + 0.95f, half}, 0.04f, palette::yellow);
    kit.rod({-half, top + 0.95f, half}, {half, top + 0.95f, half}, 0.04f, palette::yellow);
    // Centred half its thickness down, so that the deck's top is exactly at `stand_height`.
    kit.box({0, top - 0.04f, 0}, {1.6f, 0.08f, 1.6f}, palette::wood, 0.01f);
    // The front edge in hazard stripes.
    for (int stripe = 0; stripe < 6; ++stripe) {
      // Six stripes at a pitch of 0.268 span -0.8 to 0.8, the width of the deck, and hang from its
      // underside.
      kit.box({-0.67f + 0.268f * float(stripe), top - 0.16f, -0.79f}, {0.26f, 0.16f, 0.02f},
              stripe % 2 == 0 ? palette::yellow : palette::charcoal);
    }
    for (const float x : {-half, half}) kit.box({x, 0.03f, 0}, {0.25f, 0.06f, 1.7f}, palette::charcoal);
    return kit.finish();
  }();
  Object& stand = add_child_at(parent, "Stand", pose);
  stand.add<MeshRenderer>(mesh);
  // Solid at the back only: the mast comes in over the front of the deck, as the forks reach in.
  stand.add<BoxCollider>(Vec3{1.6f, stand_height + 1, 0.5f}, Vec3{0, (stand_height + 1) / 2, 0.55f});
  return stand;
}

Object& add_pallet_spot(Object& parent, const Pose& pose) {
  static const MeshPtr mesh = [] {
    MeshKit kit;
    constexpr float half = 0.8f, line = 0.1f;
    for (const float side : {-1.f, 1.f}) {
      kit.tile({side * half, 0.035f, 0}, {line, 2 * half}, palette::white);
      kit.tile({0, 0.035f, side * half}, {2 * half, line}, palette::white);
    }
    return kit.finish();
  }();
  Object& spot = add_child_at(parent, "PalletSpot", pose);
  spot.add<MeshRenderer>(mesh);
  return spot;
}

Object& add_rack(Object& parent, const Pose& pose) {
  static const MeshPtr mesh = [] {
    MeshKit kit;
    constexpr float half_width = 0.85f, half_depth = 0.6f, height = stand_height + 0.9f;
    for (const float x : {-half_width, half_width}) {
      for (const float z : {-half_depth, half_depth}) {
        kit.box({x, height / 2, z}, {0.08f, height, 0.08f}, palette::blue.shaded(0.85f));
      }
      kit.box({x, 0.2f, 0}, {0.05f, 0.05f, 2 * half_depth}, palette::blue.shaded(0.85f));
    }
    // Beams and boards both end at `y` itself, so a pallet posed at a shelf's height rests on it:
    // the low shelf's beams fill 0.38 to 0.5.
    for (const float y : {low_shelf, stand_height}) {
      for (const float z : {-half_depth, half_depth}) kit.box({0, y - 0.06f, z}, {1.8f, 0.12f, 0.08f}, palette::orange);
      kit.box({0, y - 0.02f, 0}, {1.7f, 0.04f, 1.2f}, palette::wood, 0.01f);
    }
    return kit.finish();
  }();
  Object& rack = add_child_at(parent, "Rack", pose);
  rack.add<MeshRenderer>(mesh);
  // Solid behind the reach of the forks only: the forks' trigger meets a solid too, and a lift is done at the first
  // touch while they rise.
  rack.add<BoxCollider>(Vec3{1.8f, stand_height + 0.9f, 0.7f}, Vec3{0, (stand_height + 0.9f) / 2, 0.25f});
  return rack;
}

}  // namespace content::site
