/*
 * Builds the props of a street as Models, from simple shapes sorted into parts such as `close` and
 * `trim`, with obstacles and lamps beside them. Props without parameters are built once, on the
 * first call, and returned by reference to that shared constant; those that take a colour, size or
 * text are built anew and returned by value. Some build on others: post() is the base of lamps,
 * signs and the parasol, bus_shelter() adds a signpost(), and market_stall() is roofed by
 * add_awning().
 */
#include "content/art/street_furniture.h"

#include "content/art/palette.h"

namespace content {
namespace {

constexpr Color ironwork = blend(palette::slate, palette::charcoal, 0.55f);

// A four-sided pole that tapers from 1.3 to 0.8 of `radius`. Its obstacle is 0.25 m square
// whatever the radius, and each prop that starts from a post inherits it.
Model post(float height, float radius, Color color = ironwork) {
  Model model;
  model.close.lathe(Vec3{0}, {{radius * 1.3f, 0}, {radius * 0.8f, height}}, color, 4);
  model.obstruct(Vec3{0}, {0.25f, height, 0.25f});
  return model;
}

}  // namespace

const Model& street_lamp() {
  static const Model made = [] {
    Model model = post(6.2f, 0.12f);
    model.close.block(Vec3{0}, {0.32f, 0.9f, 0.32f}, ironwork);
    model.close.rod({0, 6.1f, 0}, {0, 6.8f, 1.5f}, 0.07f, ironwork, 3);
    model.close.box({0, 6.85f, 1.9f}, {0.5f, 0.16f, 1.1f}, ironwork);
    // The glowing panel hangs from the underside of the housing, and the lamp below sits just
    // under it at 6.6 m, clear of both.
    model.trim.box({0, 6.7f, 1.95f}, {0.38f, 0.16f, 0.8f}, glowing(palette::lamplight));
    model.lamps.push_back({{0, 6.6f, 2.2f}, 14, 1.5f, palette::lamplight});
    return model;
  }();
  return made;
}

const Model& lantern() {
  static const Model made = [] {
    Model model = post(3.3f, 0.09f);
    model.close.lathe(y_axis * 3.3f, {{0.16f, 0}, {0.32f, 0.55f}}, glowing(palette::lamplight), 4);
    // The roof's profile starts on the axis, which closes its underside. It overhangs the glass,
    // 0.32 m wide at the top, by 0.12 m.
    model.close.lathe(y_axis * 3.85f, {{0, 0}, {0.44f, 0}, {0, 0.35f}}, ironwork, 4);
    model.lamps.push_back({y_axis * 3.6f, 10, 1.3f, palette::lamplight});
    return model;
  }();
  return made;
}

const Model& bench() {
  static const Model made = [] {
    Model model;
    model.close.block({0, 0.42f, 0}, {1.9f, 0.08f, 0.5f}, palette::wood);
    model.close.block({0, 0.62f, -0.26f}, {1.9f, 0.34f, 0.07f}, palette::wood);
    model.trim.mirrored([&] { model.trim.block({0.75f, 0, -0.03f}, {0.08f, 0.66f, 0.5f}, ironwork); });
    model.obstruct(Vec3{0}, {1.9f, 0.9f, 0.5f});
    return model;
  }();
  return made;
}

// Adds no obstacle, and neither do post_box() and hydrant().
const Model& litter_bin() {
  static const Model made = [] {
    Model model;
    model.close.lathe(Vec3{0}, {{0.26f, 0}, {0.32f, 0.85f}, {0, 1}}, palette::dark_leaf, 6);
    return model;
  }();
  return made;
}

const Model& post_box() {
  static const Model made = [] {
    Model model;
    model.close.lathe(Vec3{0}, {{0.33f, 0}, {0.33f, 1.25f}, {0.42f, 1.28f}, {0, 1.5f}}, glossy(palette::red), 6);
    model.trim.plate({0, 1.05f, 0.3f}, {0.28f, 0.07f}, palette::charcoal);
    return model;
  }();
  return made;
}

const Model& hydrant() {
  static const Model made = [] {
    Model model;
    model.close.lathe(Vec3{0}, {{0.17f, 0}, {0.17f, 0.65f}, {0, 0.85f}}, palette::yellow, 5);
    model.trim.block({0, 0.42f, 0}, {0.52f, 0.14f, 0.14f}, palette::yellow.shaded(0.85f));
    return model;
  }();
  return made;
}

Model parasol_table(Color color) {
  Model model = post(2.5f, 0.04f, palette::white);
  // The profile runs from the axis out to the rim and back to the peak, so the canopy has an
  // underside as well. The pole ends at 2.5 m, hidden between the two at 2.4 and 2.9 m.
  model.close.lathe(y_axis * 2.25f, {{0, 0.15f}, {1.5f, 0}, {0, 0.65f}}, color, 8);
  model.trim.lathe(y_axis * 0.75f, {{0.6f, 0}, {0.6f, 0.06f}, {0, 0.06f}}, palette::white, 6);
  model.trim.mirrored([&] { model.trim.block({1, 0, 0}, {0.4f, 0.5f, 0.4f}, palette::wood); });
  return model;
}

Model bus_shelter(std::u32string_view name) {
  constexpr Paint pane{blend(palette::powder, palette::white, 0.3f), 0.8f, 0.25f};
  Model model;
  // The profile's pairs are depth and height; the roof is drawn out 4.8 m along X.
  model.body.extrude({{-0.1f, 2.65f}, {1.45f, 2.8f}, {1.45f, 2.95f}, {0.5f, 3.05f}, {-0.1f, 2.9f}}, 4.8f,
                     palette::teal);
  model.close.block({0, 0.35f, 0.05f}, {4.2f, 2.1f, 0.05f}, pane);
  for (const float x : {-2.15f, 0.f, 2.15f}) model.close.block({x, 0, 0.05f}, {0.12f, 2.7f, 0.12f}, ironwork);
  model.trim.plate({1.1f, 1.6f, 0.09f}, {1.4f, 1.2f}, glowing(palette::yellow));
  model.write(sign_icon::bus, {1.1f, 1.6f, 0.11f}, 0.7f, 1.2f, palette::navy);
  model.trim.block({0, 0.45f, 0.35f}, {3, 0.08f, 0.42f}, palette::wood);
  model.signboard(name, {0, 3.05f, 1.4f}, {4.2f, 0.6f}, palette::navy, palette::white);
  // Covers the back wall alone, so the space under the roof stays open.
  model.obstruct({0, 0, 0.05f}, {4.4f, 2.7f, 0.3f});
  model.lamps.push_back({{0, 2.5f, 0.9f}, 6, 0, palette::white});
  // Turned a quarter so that its two faces look along X, up and down the road, rather than across
  // it as the shelter does.
  model.add(signpost(sign_icon::bus, {0.95f, 0.95f}, palette::blue, 3.3f), {-3.3f, 0, 0.3f}, 90);
  return model;
}

Model signpost(std::u32string_view text, Vec2 size, Color board, float height) {
  Model model = post(height, 0.06f, palette::steel), face;
  // The board stands on the post's top: a post of 3.3 m with a board 0.95 m high has its middle at
  // 3.775 m.
  const float middle = height + size.y / 2;
  model.close.box(y_axis * middle, {size + 0.08f, 0.08f}, palette::white);
  face.trim.plate({0, middle, 0.05f}, size, board);
  face.write(text, {0, middle, 0.07f}, size.y * 0.58f, size.x * 0.9f, {palette::white, 0, 0.8f});
  // One face is built and added twice, half a turn apart, so the text reads correctly from behind
  // instead of mirrored.
  for (const float heading : {0.f, 180.f}) model.add(face, Vec3{0}, heading);
  return model;
}

const Model& traffic_light() {
  static const Model made = [] {
    Model model = post(3, 0.09f);
    model.close.box(y_axis * amber_lens.y, {0.5f, 1.4f, 0.4f}, palette::charcoal);
    model.close.box({0, amber_lens.y, -0.05f}, {0.72f, 1.62f, 0.08f}, palette::yellow);
    // The lenses run down from red at 4.03 m through amber at 3.6 to green at 3.17. The middle one
    // must stay at amber_lens.y, which the header offers to other code.
    float y = amber_lens.y + 0.43f;
    for (const Color lens : {palette::red.shaded(0.7f), palette::orange, palette::green.shaded(0.6f)}) {
      // Turns the lathe's axis from up to +Z, so that each lens bulges out of the front. It lasts
      // for one pass of the loop.
      const auto frame = model.trim.at({0, y, 0.2f}, {90, 0, 0});
      model.trim.lathe(Vec3{0}, {{0.17f, 0}, {0, 0.06f}}, lens, 8);
      y -= 0.43f;
    }
    return model;
  }();
  return made;
}

const Model& fuel_pump() {
  static const Model made = [] {
    Model model;
    model.close.box(y_axis * 0.1f, {3.2f, 0.25f, 1}, palette::pavement, 0.08f);
    model.body.box(y_axis * 1.2f, {1.2f, 2.1f, 0.65f}, glossy(palette::red), 0.1f);
    // Deeper than the body by 2.5 cm on each side, and the navy box by 2 cm more, so one box of
    // each shows a display on both faces.
    model.close.box(y_axis * 1.7f, {0.95f, 0.7f, 0.7f}, glowing(palette::white));
    model.trim.box(y_axis * 1.75f, {0.7f, 0.3f, 0.74f}, palette::navy);
    model.trim.mirrored([&] {
      model.trim.rod({0.6f, 2, 0}, {0.9f, 0.7f, 0}, 0.04f, palette::charcoal, 3);
      model.trim.rod({0.9f, 0.7f, 0}, {0.62f, 1.3f, 0.15f}, 0.05f, palette::charcoal, 3);
      model.trim.block({1.35f, 0.2f, 0}, {0.16f, 0.8f, 0.16f}, palette::yellow);
    });
    model.write(sign_icon::fuel, {0, 0.85f, 0.35f}, 0.5f, 1, glowing(palette::white));
    // Covers the pump itself, not the island or the yellow posts at its ends.
    model.obstruct(Vec3{0}, {1.4f, 2.2f, 0.7f});
    return model;
  }();
  return made;
}

// `length` must be at least 0.5 m, because the spacing divides by the number of gaps. A fence of 4
// m has 8 gaps and 9 pickets, with one at each end.
Model picket_fence(float length, Color color) {
  Model model, side;
  const int pickets = int(length / 0.5f);
  for (int i = 0; i <= pickets; ++i) {
    side.trim.plate({length * (float(i) / float(pickets) - 0.5f), 0.55f, 0.04f}, {0.24f, 1.1f}, color);
  }
  // The same row of pickets goes on both sides of the rail. Their places are symmetrical about the
  // middle, so the two rows line up after the half turn.
  for (const float heading : {0.f, 180.f}) model.add(side, Vec3{0}, heading);
  model.body.block(y_axis * 0.68f, {length, 0.14f, 0.06f}, color.shaded(0.92f));
  model.obstruct(Vec3{0}, {length, 1.5f, 0.2f});
  return model;
}

Model railing(float length, Color color) {
  Model model;
  // Rounding down keeps posts at least 2.5 m apart: 6 m gives 2 gaps and posts at -3, 0 and 3. A
  // shorter railing still gets one gap, which the division below needs, and a post at each end.
  const int gaps = std::max(1, int(length / 2.5f));
  for (int i = 0; i <= gaps; ++i) {
    model.close.lathe(x_axis * length * (float(i) / float(gaps) - 0.5f), {{0.11f, 0}, {0.09f, 1.3f}}, color, 3);
  }
  model.body.block(y_axis * 1.2f, {length, 0.1f, 0.16f}, color);
  model.close.block(y_axis * 0.65f, {length, 0.08f, 0.06f}, color);
  model.obstruct(Vec3{0}, {length, 2, 0.3f});
  return model;
}

Model bunting(float span) {
  constexpr float height = 11.4f, sag = 1;
  constexpr int pennants = 18;
  constexpr Color cloths[] = {palette::red, palette::yellow, palette::teal, palette::white, palette::blue};
  // A parabola in place of a true hanging curve: 11.4 m at the poles, 10.4 in the middle, and
  // 10.65 at pennant 4.5, halfway between. Fractions are allowed, which the tips use.
  const auto string_at = [&](float pennant) {
    const float across = 2 * pennant / pennants - 1;
    return Vec3{across * span / 2, height - sag * (1 - across * across), 0};
  };
  Model model;
  for (const float side : {-1.f, 1.f})
    model.add(post(height + 0.2f, 0.09f, palette::white), x_axis * side * span / 2.f);
  for (int i = 0; i < pennants; ++i) {
    // Neighbours share a corner on the string, so the row follows its sag without gaps.
    const Vec3 left = string_at(float(i)), right = string_at(float(i + 1)),
               tip = string_at(float(i) + 0.5f) - y_axis * 0.85f;
    const Paint cloth{cloths[i % 5], 0, 0.5f};
    model.close.face({left, right, tip}, cloth);
    // The same triangle wound the other way, so that the cloth shows from behind too.
    model.close.face({right, left, tip}, cloth);
  }
  return model;
}

Model market_stall(Color canopy, Color goods) {
  Model model;
  model.solid_block(Vec3{0}, {3.4f, 0.9f, 1.5f}, palette::wood);
  for (const float heading : {0.f, 180.f}) {
    // Has to outlive the call below, since it is what turns the second awning to the back. Both
    // start from the ridge at 3.2 m.
    const auto frame = model.body.at(Vec3{0}, y_axis * heading);
    add_awning(model.body, y_axis * 3.2f, 4, 1.5f, canopy);
  }
  model.close.mirrored([&] { model.close.block({1.65f, 0, 0}, {0.1f, 3.1f, 0.1f}, palette::white); });
  for (const float x : {-1.1f, 0.f, 1.1f}) {
    model.trim.block({x, 0.9f, 0}, {0.95f, 0.16f, 1.3f}, palette::sand);
    model.trim.lathe({x, 1.05f, 0}, {{0.55f, 0}, {0.35f, 0.25f}, {0, 0.33f}}, x == 0 ? palette::green : goods, 5);
  }
  model.lamps.push_back({y_axis * 2.3f, 6, 0.6f, palette::lamplight});
  return model;
}

Model parked(const VehicleChoice& choice) {
  const Vec3 size = vehicle_size(choice.kind);
  Model model;
  add_parked_vehicle(model.close, choice);
  model.distant.block(Vec3{0}, size * Vec3{1, 0.55f, 1}, choice.paint);
  // Both blocks stand on the ground, and the glass one is narrower, so it shows only above the
  // paint: on a vehicle 2 m high, from 1.1 to 1.9 m.
  model.distant.block(Vec3{0}, size * Vec3{0.9f, 0.95f, 0.6f}, palette::glass);
  model.obstruct(Vec3{0}, size);
  return model;
}

const Model& crates() {
  static const Model made = [] {
    Model model;
    for (const Vec3 foot : {Vec3{-0.6f, 0, 0}, Vec3{0.65f, 0, 0.15f}, Vec3{0, 1.1f, 0}}) {
      model.close.block(foot, Vec3{1.1f}, palette::wood.shaded(1.1f + 0.15f * foot.x));
      model.trim.block(foot + y_axis * 0.45f, {1.14f, 0.2f, 1.14f}, palette::wood.shaded(0.8f));
    }
    model.close.lathe({1.9f, 0, 0}, {{0.42f, 0}, {0.42f, 1.1f}, {0, 1.1f}}, palette::blue.shaded(0.8f), 7);
    // One box for the whole group, from the left crate's side at -1.15 m to 2.35, just past the
    // barrel's edge at 2.32.
    model.obstruct({0.6f, 0, 0}, {3.5f, 2, 1.2f});
    return model;
  }();
  return made;
}

void add_awning(MeshKit& kit, Vec3 top, float width, float reach, Color color) {
  // An odd number, so that both outer stripes take `color`: a width of 4 m gives 5 stripes of 0.8
  // m, and anything under 1.4 m a single one.
  const int stripes = int(width / 1.4f) * 2 + 1;
  const Vec3 across = x_axis * width / float(stripes), out{0, -0.45f * reach, reach};
  for (int i = 0; i < stripes; ++i) {
    const Vec3 left = top + across * (float(i) - float(stripes) / 2), right = left + across;
    const Color stripe = i % 2 ? palette::white : color;
    kit.face({left, left + out, right + out, right}, stripe);
    // The valance is 0.28 m high and centred 0.14 m below the cloth's lower edge, so its top meets
    // that edge.
    kit.plate(left + out + across / 2.f - y_axis * 0.14f, {across.x, 0.28f}, stripe);
  }
  const Vec3 half = x_axis * width / 2.f;
  // The whole slope again, wound the other way: a plain, darker underside for those who look up
  // from below.
  kit.face({top + half, top + half + out, top - half + out, top - half}, color.shaded(0.8f));
}

}  // namespace content
