/*
 * Models a bus by filling the body, glass, driver and door-leaf kits that the caller hands in. One
 * builder holds the livery and the frame, and its steps measure from the same few heights, so that
 * walls, windows, roof and floors meet. The side is written once, for the right, and the end once,
 * for the front; a placement on the kit then mirrors or turns it for the opposite one. A placement
 * acts on what is added while the local that holds it lives, and glass needs its own beside the
 * body's.
 */
#include "content/art/people.h"
#include "content/art/vehicles/fittings.h"
#include "content/art/vehicles/models.h"

namespace content::models {
namespace {

using namespace fittings;

enum class Pattern { band, pinstripes, slashes, dots };

// `body` covers the lower walls and the roof's edge, `upper` the window pillars and the wall above
// them. The two may be equal, as in the yellow livery, and add_roof then picks other colours to
// keep the roof readable.
struct Livery {
  Color body, upper, accent;
  Pattern pattern;
};

// Sized by VehicleChoice::liveries, not by the rows: raising that count without adding a row still
// compiles and leaves a default-made livery at the end.
constexpr Livery liveries[VehicleChoice::liveries] = {
    {palette::red, palette::cream, palette::yellow, Pattern::band},
    {palette::yellow, palette::yellow, palette::charcoal, Pattern::pinstripes},
    {palette::blue, palette::white, palette::orange, Pattern::slashes},
    {palette::green, palette::white, palette::yellow, Pattern::dots},
};

// Heights
constexpr float sill = 0.36f, step_height = 0.5f, deck = 1.2f, belt = 1.6f, lintel = 2.5f, eaves = 2.78f, roof = 3.02f;
// Lower and upper edge of the accent stripe along the sides and round both ends. Its top is also
// the foot of the front window, and lies 0.1 below `belt`.
constexpr Vec2 stripe{1.36f, 1.5f};

constexpr float corner_radius = 0.32f, door_width = 1.06f, pillar_width = 0.14f;
// Windows behind the door on each side, and also the number of seat rows in add_interior.
constexpr int side_windows = 6;
constexpr Paint cabin_window{rgb(0x3f7fae).with_alpha(0.5f), 1, 0.4f};
constexpr Paint seat_cloth{rgb(0x8fd0f0), 0, 0.25f};
constexpr Paint sign_letters = glowing(rgb(0xffb627));
constexpr Paint lining{rgb(0xcfd3da), 0, 0.5f};

// Keeps references to the kits and the frame, so it must not outlive them; bus() uses it as a
// temporary within one statement.
class BusBuilder {
 public:
  // `number` counts from 1 and indexes the table unchecked, so the caller must keep it in range.
  // It is also the number shown on the signs and the roof.
  BusBuilder(VehicleKits& kits, const VehicleFrame& frame, int number)
      : kits_(kits), kit_(kits.body), frame_(frame), livery_(liveries[number - 1]), number_(std::to_string(number)) {}

  void build() {
    add_side(1);
    add_side(-1);
    add_ends();
    add_roof();
    add_rear();
    add_front();
    add_interior();
    add_door();
  }

 private:
  // Where the straight side ends and the rounded corner begins. The rear corner is taken to be at
  // minus this, so the body relies on nose and tail being equally far from the origin.
  float side_end() const { return frame_.nose() - corner_radius; }
  float door_rear() const { return frame_.door - door_width / 2; }
  float door_front() const { return frame_.door + door_width / 2; }

  /// A piece of the right-hand wall, or of the paint on it.
  void panel(MeshKit& kit, Vec2 z, Vec2 y, Paint paint, float lift = 0) const {
    // With `z` given rear to front the face looks outwards; given front to rear its winding
    // reverses and it looks into the cabin, which is how the linings are made. `lift` moves it out
    // from the wall, or inwards if negative.
    const float x = frame_.half_width() + lift;
    kit.face({{x, y[0], z[0]}, {x, y[1], z[0]}, {x, y[1], z[1]}, {x, y[0], z[1]}}, paint);
  }

  /// A band round the front end and its two corners; the upper edge may be drawn in.
  void wrap(MeshKit& kit, Vec2 y, Paint paint, Paint corner_paint, Vec2 inset = Vec2{0}) const {
    constexpr int segments = 3;
    // Points run from the side (index 0, at 90 degrees) to the front (index 3, at 0), in steps of
    // 30. An inset shrinks the corner's radius, and a negative one swells it: -0.07 gives 0.32 +
    // 0.07 = 0.39, which makes the bumper stand proud.
    const auto point = [&](int index, int edge) {
      const Vec3 centre{frame_.half_width() - corner_radius, y[edge], side_end()};
      return centre + direction_of(90 - 90.f * float(index) / segments) * (corner_radius - inset[edge]);
    };
    // The corners go into the body's kit whatever `kit` is, so a glass wrap gets a clear pane
    // between two opaque corner posts.
    kit_.mirrored([&] {
      for (int i = 0; i < segments; ++i)
        kit_.face({point(i, 0), point(i, 1), point(i + 1, 1), point(i + 1, 0)}, corner_paint);
    });
    const Vec3 low = point(segments, 0), high = point(segments, 1);
    kit.face({low, high, {-high.x, high.y, high.z}, {-low.x, low.y, low.z}}, paint);
  }
  void wrap(Vec2 y, Paint paint, Vec2 inset = Vec2{0}) const { wrap(kit_, y, paint, paint, inset); }

  void add_side(float side) {
    const auto body = kit_.at(Vec3{0}, Vec3{0}, {side, 1, 1}), glass = kits_.glass.at(Vec3{0}, Vec3{0}, {side, 1, 1});
    // The right wall stops at the door's rear edge, while the left one runs on to the front
    // corner.
    const float front = side > 0 ? door_rear() : side_end();
    add_lower_wall(front);
    add_windows();
    add_pattern(front);
    panel(kit_, {-side_end(), side_end()}, {lintel, eaves}, glossy(livery_.upper));
    if (side > 0) {
      panel(kit_, {door_front(), side_end()}, {sill, lintel}, glossy(livery_.body));
    } else {
      // add_windows stops level with the door's rear edge on both sides, so the left side needs
      // this pane beside the driver to close the gap.
      panel(kits_.glass, {door_rear(), side_end()}, {belt, lintel}, cabin_window);
    }
    for (const float axle : {frame_.rear_axle, frame_.front_axle}) {
      mudguard(kit_, frame_, axle, sill, frame_.half_width(), frame_.half_width() + 0.05f, trim);
    }
    const float skirt = frame_.arch_radius();
    // The skirt is laid in two lengths that stop at the arches, so that it does not cross the
    // wheel openings.
    panel(kit_, {frame_.rear_axle + skirt, frame_.front_axle - skirt}, {sill, sill + 0.16f}, trim, coat);
    panel(kit_, {-side_end(), frame_.rear_axle - skirt}, {sill, sill + 0.16f}, trim, coat);
  }

  void add_lower_wall(float front) {
    // The wall's lower outline as (z, height) pairs from rear to front, rising over each wheel.
    // Each neighbouring pair then becomes one strip up to `belt`, so the points must stay in order
    // along z.
    std::vector<Vec2> edge{{-side_end(), sill}};
    for (const float axle : {frame_.rear_axle, frame_.front_axle}) {
      for (const Vec2 corner : arch(frame_, axle, frame_.arch_radius(), sill)) edge.push_back(corner);
    }
    edge.push_back({front, sill});
    const float x = frame_.half_width();
    for (size_t i = 1; i < edge.size(); ++i) {
      const Vec2 a = edge[i - 1], b = edge[i];
      kit_.face({{x, a.y, a.x}, {x, belt, a.x}, {x, belt, b.x}, {x, b.y, b.x}}, glossy(livery_.body));
    }
    panel(kit_, {front, -side_end()}, {deck, belt}, lining, -coat);
    // Only on the left, where the wall continues past the high deck: the floor there is at
    // `step_height`, so the lining has to reach further down.
    if (front > door_rear()) panel(kit_, {front, door_rear()}, {step_height, deck}, lining, -coat);
  }

  void add_windows() {
    // One pillar's width is taken off first because there is one more pillar than there are
    // windows. A 7 m wall gives (7 - 0.14) / 6 = 1.143, and the seventh pillar then ends exactly
    // at the door's rear edge.
    const float pitch = (door_rear() + side_end() - pillar_width) / side_windows;
    for (int i = 0; i <= side_windows; ++i) {
      const float z = -side_end() + pitch * float(i);
      panel(kit_, {z, z + pillar_width}, {belt, lintel}, glossy(livery_.upper));
      panel(kit_, {z + pillar_width, z}, {belt, lintel}, lining);
      // The last pillar has no window after it.
      if (i == side_windows) break;
      panel(kits_.glass, {z + pillar_width, z + pitch}, {belt, lintel}, cabin_window);
      panel(kit_, {z + pillar_width, z + pitch}, {lintel - 0.26f, lintel - 0.23f}, chrome, coat);
    }
  }

  void add_pattern(float front) {
    const Paint accent = glossy(livery_.accent);
    panel(kit_, {-side_end(), front}, stripe, accent, coat);
    const float x = frame_.half_width() + coat;
    for (int i = 0; i < 3; ++i) {
      const float n = float(i);
      const Paint paint = i == 1 ? accent : glossy(palette::white);
      switch (livery_.pattern) {
        case Pattern::band:
          // Each bar is 0.35 shorter at both ends and 0.17 lower than the one before: the first
          // spans -1.5 to 1.4, the third -0.8 to 0.7.
          panel(kit_, {-1.5f + 0.35f * n, 1.4f - 0.35f * n}, Vec2{1.12f, 1.2f} - 0.17f * n, glossy(livery_.upper),
                coat);
          break;
        case Pattern::pinstripes:
          panel(kit_, {-1.65f, 1.55f}, Vec2{1.14f, 1.19f} - 0.22f * n, accent, coat);
          break;
        case Pattern::slashes: {
          const float z = -1.35f + 0.7f * n;
          // A parallelogram 0.45 wide that leans 0.75 forward as it rises, and ends at the
          // stripe's lower edge.
          kit_.face({{x, 0.52f, z}, {x, stripe[0], z + 0.75f}, {x, stripe[0], z + 1.2f}, {x, 0.52f, z + 0.45f}}, paint);
          break;
        }
        case Pattern::dots: {
          const auto flank = kit_.at({x, 0.94f, -0.95f + 0.85f * n}, to_right);
          // The dots grow towards the front, with radii 0.2, 0.27 and 0.34; the middle one takes
          // the accent colour.
          disc(kit_, Vec3{0}, 0.2f + 0.07f * n, paint, 12);
        }
      }
    }
  }

  void add_ends() {
    for (const bool is_front : {true, false}) {
      const Vec3 facing = is_front ? Vec3{0} : to_rear;
      // The glass must be turned together with the body, or the rear window would land on the
      // front end.
      const auto body = kit_.at(Vec3{0}, facing), glass = kits_.glass.at(Vec3{0}, facing);
      const float window_foot = is_front ? stripe[1] : belt + 0.12f;
      wrap({sill - 0.02f, 0.62f}, trim, Vec2{-0.07f});
      const float bumper_width = frame_.size.x + 0.13f;
      // Closes the back of the bumper where it juts out past the sides. It is 0.13 wider than the
      // bus, just within the bumper's own 0.07 on either side.
      kit_.block({0, sill - 0.02f, side_end()}, {bumper_width, 0.62f - sill + 0.02f, 0.02f}, trim);
      // The ledge on top of the bumper, from its swollen outline back to the flush wall.
      wrap({0.62f, 0.67f}, trim, {-0.07f, 0});
      wrap({0.67f, stripe[0]}, glossy(livery_.body));
      wrap(stripe, glossy(livery_.accent));
      // The rear window starts at 1.72 instead of 1.5, and these two bands fill the wall below it.
      if (!is_front) {
        wrap({stripe[1], belt}, glossy(livery_.body));
        wrap({belt, window_foot}, glossy(livery_.upper));
      }
      wrap(kits_.glass, {window_foot, lintel - 0.08f}, cabin_window, glossy(livery_.upper));
      wrap({lintel - 0.08f, eaves}, glossy(livery_.upper));
      wrap({eaves, roof - 0.08f}, glossy(livery_.body), {0, 0.08f});
      // Draws the corner in to a radius of 0.001, almost the corner point of the flat roof in
      // add_roof, without letting the top edge shrink to nothing. The 0.08 steps here match the
      // slopes along the sides there.
      wrap({roof - 0.08f, roof}, glossy(livery_.body), {0.08f, corner_radius - 0.001f});
      kit_.plate({0, 0.49f, frame_.nose() + 0.07f + coat}, {0.56f, 0.16f}, palette::white);
      add_destination_sign();
    }
  }

  void add_destination_sign() {
    const auto sign = kit_.at({0, 2.63f, frame_.nose()});
    kit_.box(Vec3{0}, {1.6f, 0.38f, 0.14f}, shadow, 0.03f);
    // Half the box's depth of 0.14, plus `coat`, puts the letters just clear of its face; level
    // with it, the two would flicker.
    lettering(kit_, {0, 0, 0.07f + coat}, 0.22f, number_ + " TOWN", sign_letters);
  }

  void add_roof() {
    const float x = frame_.half_width(), z = side_end(), flat_x = x - corner_radius;
    kit_.mirrored([&] {
      kit_.face({{x, eaves, -z}, {x - 0.08f, roof - 0.08f, -z}, {x - 0.08f, roof - 0.08f, z}, {x, eaves, z}},
                glossy(livery_.body));
      kit_.face({{x - 0.08f, roof - 0.08f, -z}, {flat_x, roof, -z}, {flat_x, roof, z}, {x - 0.08f, roof - 0.08f, z}},
                glossy(livery_.body));
      kit_.tile({flat_x - 0.1f, roof + coat, 0}, {0.08f, 2 * z - 0.3f}, livery_.accent);
    });
    // A livery of one colour gets a white roof, and its roof number below takes the accent colour.
    const Color top = livery_.upper == livery_.body ? palette::white : livery_.upper;
    kit_.tile({0, roof, 0}, {2 * flat_x, 2 * z}, top.shaded(0.95f));

    kit_.box({0, roof + 0.06f, 0.5f}, {1.36f, 0.3f, 2.1f}, glossy(livery_.body), 0.1f);
    // The fans sit on the pod's top: its centre at 0.06 plus half its height of 0.3 makes 0.21
    // above the roof.
    for (const float fan : {0.05f, 0.95f}) {
      kit_.lathe({0, roof + 0.21f, fan}, {{0.36f, 0}, {0.33f, 0.03f}, {0.29f, 0.03f}}, chrome, 10);
      kit_.lathe({0, roof + 0.21f, fan}, {{0.29f, 0.03f}, {0, 0.01f}}, trim, 10);
    }
    for (const float hatch : {-1.55f, 2.9f}) {
      kit_.block({0, roof, hatch}, {0.9f, 0.06f, 0.8f}, palette::steel);
      kit_.tile({0, roof + 0.06f + coat, hatch}, {0.72f, 0.62f}, Paint{palette::glass, 1, 0.6f});
    }
    const auto roundel = kit_.at({0, roof + coat, -3.2f}, {-90, 180, 0});
    disc(kit_, Vec3{0}, 0.66f, livery_.body, 16);
    lettering(kit_, z_axis * coat, 0.68f, number_, livery_.upper == livery_.body ? livery_.accent : top);
  }

  void add_rear() {
    const float rear = frame_.tail() - coat, lamp_x = 0.76f, lamps = rear - 0.04f;
    // These positions are in the bus's own space, so the lamps must be added before `back` turns
    // the kit round.
    tail_lamps(kits_, {lamp_x, 1.15f, lamps}, {0.23f, 0.25f});
    reversing_lamps(kits_, {lamp_x, 0.79f, lamps}, {0.2f, 0.11f});
    tail_lamps(kits_, {0.89f, 2.66f, rear}, {0.1f, 0.16f});

    const auto back = kit_.at({0, 0, rear}, to_rear);
    // Trim along the foot and head of the rear window, at the heights add_ends gives it; change
    // them together.
    for (const float y : {belt + 0.12f, lintel - 0.08f}) kit_.plate({0, y, 0}, {1.9f, 0.05f}, trim);
    kit_.mirrored([&] {
      kit_.box({lamp_x, 1.01f, -0.02f}, {0.33f, 0.64f, 0.1f}, trim, 0.03f);
      lozenge(kit_, {lamp_x, 0.94f, 0.04f}, {0.2f, 0.11f}, 0.03f, indicator);
      kit_.plate({0.92f, (belt + lintel) / 2, 0}, {0.05f, lintel - belt - 0.16f}, trim);
      kit_.block({1.06f, 0.14f, -1.38f}, {0.36f, 0.4f, 0.03f}, shadow);
      kit_.plate({0.72f, 0.49f, 0.07f}, {0.2f, 0.06f}, tail_lamp);
    });
    lozenge(kit_, {0, 1, 0}, {1.02f, 0.54f}, 0.07f, livery_.body.shaded(0.72f));
    for (const float y : {0.85f, 0.95f, 1.05f, 1.15f}) kit_.plate({0, y, coat}, {0.84f, 0.045f}, shadow);
    kit_.rod({0.8f, 0.3f, -0.3f}, {0.8f, 0.3f, 0.12f}, 0.055f, chrome);
  }

  void add_front() {
    const auto front = kit_.at({0, 0, frame_.nose() + coat});
    lozenge(kit_, {0, 0.98f, 0}, {0.92f, 0.44f}, 0.12f, chrome);
    for (const float y : {0.87f, 0.98f, 1.09f}) kit_.plate({0, y, coat}, {0.72f, 0.06f}, shadow);
    kit_.plate({0, 1.97f, 0}, {0.05f, 0.92f}, trim);
    kit_.mirrored([&] {
      round_lamp(kit_, {0.72f, 0.94f, 0.04f}, 0.15f);
      lozenge(kit_, {0.72f, 1.22f, 0}, {0.26f, 0.09f}, 0.03f, indicator);
      kit_.rod({1.15f, 2.52f, -0.25f}, {1.46f, 2.42f, -0.08f}, 0.025f, trim, 4);
      kit_.box({1.47f, 2.2f, -0.08f}, {0.22f, 0.46f, 0.09f}, trim);
      // The mirror's glass lies on the back of its housing: the centre at -0.08 less half the
      // depth of 0.09 is -0.125.
      const auto glass = kit_.at({1.47f, 2.2f, -0.125f - coat}, to_rear);
      kit_.plate(Vec3{0}, {0.16f, 0.38f}, glossy(palette::powder));
    });
  }

  void add_interior() {
    // The high deck runs from just inside the tail to the door's rear edge; ahead of that the
    // floor drops to `step_height`.
    const float width = frame_.size.x - 0.06f, rear = frame_.tail() + 0.15f, length = door_rear() - rear;
    // Track less wheel width is the clear space between the wheels, so the underfloor does not cut
    // into them.
    kit_.block({0, sill - 0.04f, 0}, {frame_.track() - frame_.wheel_width(), step_height - sill, frame_.size.z - 0.3f},
               shadow);
    kit_.block({0, sill, rear + length / 2},
               {frame_.track() - frame_.wheel_width(), deck - sill - 0.02f, length - 0.05f}, shadow);
    kit_.tile({0, deck, rear + length / 2}, {width, length}, palette::slate);
    kit_.plate({0, (step_height + deck) / 2, door_rear()}, {width, deck - step_height}, palette::slate);
    kit_.block({0, sill, frame_.door + 0.08f}, {width, step_height - sill, door_width + 0.2f}, palette::slate);
    kit_.tile({frame_.half_width() - 0.09f, step_height + coat, frame_.door}, {0.1f, door_width}, palette::yellow);
    kit_.block({0, step_height, side_end() + 0.1f}, {width - 0.2f, 1.03f, 0.28f}, trim);
    for (const float x : {-0.72f, -0.24f, 0.24f, 0.72f}) {
      kit_.box({x, deck + 0.4f, rear + 0.16f}, {0.42f, 0.8f, 0.18f}, seat_cloth, 0.06f);
    }
    {
      // Turned over so that the lining faces down into the cabin as its ceiling.
      const auto upside_down = kit_.at({0, lintel, 0}, {180, 0, 0});
      kit_.tile(Vec3{0}, {width, frame_.size.z - 0.3f}, lining);
    }
    for (int row = 0; row < side_windows; ++row) {
      // Rows stand at a fixed spacing from -3.5 to 2.0, whatever the window pitch is. Each bench
      // spans 0.34 to 1.14 from the middle, which leaves an aisle 0.68 wide.
      const float z = -3.5f + 1.1f * float(row);
      kit_.mirrored([&] { kit_.block({0.74f, deck, z}, {0.8f, 0.68f, 0.16f}, seat_cloth); });
    }

    // Fixed in the bus's space rather than derived from the frame, so a bus of another length
    // needs it moved. The pedestal, backrest, steering wheel and driver follow from it.
    const Vec3 seat{-0.62f, 1.35f, 3.5f};
    kit_.block({seat.x, step_height, seat.z}, {0.6f, seat.y - step_height, 0.55f}, trim);
    kit_.block(seat - z_axis * 0.28f, {0.58f, 0.62f, 0.12f}, trim);
    kit_.lathe(seat + Vec3{0, 0.26f, 0.52f}, {{0.22f, 0}, {0.22f, 0.04f}, {0.16f, 0.04f}}, trim);
    const auto seated = kits_.driver.at(seat);
    const PersonLook driver = PersonLook::driver();
    add_seated_person(kits_.driver, driver);
    // Arms reaching for the wheel, in the seat's space because `seated` is still in force.
    kits_.driver.mirrored([&] { kits_.driver.rod({0.24f, 0.4f, 0}, {0.2f, 0.3f, 0.48f}, 0.06f, driver.top, 4); });
  }

  void add_door() {
    for (const int leaf : {0, 1}) {
      MeshKit& kit = kits_.door_leaves[leaf];
      // Leaf 0 is centred a quarter of the door's width behind the middle and leaf 1 as far ahead,
      // at -0.265 and 0.265. Each goes into its own kit, apart from the body.
      const float z = frame_.door + door_width * (float(leaf) - 0.5f) / 2;
      const auto there = kit.at({frame_.half_width() - 0.01f, 0, z}, to_right);
      kit.box({0, (sill + lintel) / 2, 0}, {door_width / 2 - 0.015f, lintel - sill, 0.05f}, glossy(livery_.upper));
      lozenge(kit, {0, 1.93f, 0.025f + coat}, {0.38f, 0.96f}, 0.06f, Paint{palette::glass, 1, 0.5f});
      lozenge(kit, {0, 0.94f, 0.025f + coat}, {0.38f, 0.8f}, 0.06f, Paint{palette::glass, 1, 0.5f});
    }
  }

  VehicleKits& kits_;
  MeshKit& kit_;
  const VehicleFrame& frame_;
  const Livery& livery_;
  std::string number_;
};

}  // namespace

void bus(VehicleKits& kits, const VehicleFrame& frame, const VehicleChoice& choice) {
  // Clamping keeps the table lookup in range: a choice of 0 gives the first livery, and one too
  // high gives the last.
  BusBuilder(kits, frame, std::clamp(choice.livery, 1, VehicleChoice::liveries)).build();
}

}  // namespace content::models
