/*
 * Turns a `Coachwork` into faces, sorted into the kits for body, glass, driver and lights. The
 * hull is a row of cuts from tail to nose joined by panels, and the cabin is four walls and a roof
 * standing on its top edge. The steps do not read each other's output; they fit because they work
 * out the same edges from the frame, `waist` and `shoulder`. A change to one of those formulas
 * therefore has to be made in every step that uses it. Frames opened with `at` last until their
 * variable goes out of scope, which is what the named but unread variables are for.
 */
#include "content/art/vehicles/coachwork.h"

#include "content/art/people.h"

namespace content {
namespace {

using namespace fittings;

constexpr float shoulder = 0.1f;  ///< The chamfer between the hull's side and its top.
constexpr float roof_thickness = 0.08f;
constexpr float end_taper = 0.87f, end_drop = 0.1f, end_length = 0.16f;

/// A cut across the hull.
struct Section {
  float z, top, half_width;
};

// Starts with six cuts and adds the six corners of either wheel arch, 18 in all, so that the lower
// edge can bend at them. The cuts must stay in rising order of `z`, so the cabin has to lie
// between the two tapered ends.
std::vector<Section> hull_sections(const VehicleFrame& frame, const Coachwork& car) {
  const float half = frame.half_width() * car.waist;
  std::vector<Section> sections{
      {frame.tail(), car.tail_height - end_drop, half * end_taper},
      {frame.tail() + end_length, car.tail_height, half},
      {car.cabin_rear, car.belt_height, half},
      {car.cabin_front, car.belt_height, half},
      {frame.nose() - end_length * 1.5f, car.nose_height, half},
      {frame.nose(), car.nose_height - end_drop, half * end_taper},
  };
  for (const float axle : {frame.rear_axle, frame.front_axle}) {
    for (const Vec2 corner : arch(frame, axle, frame.arch_radius(), car.sill)) {
      // Looked up anew for every corner, as inserting invalidates iterators. Both neighbours are
      // read, so an arch must begin after the tail and end before the nose.
      const auto next = std::find_if(sections.begin(), sections.end(), [&](Section s) { return s.z > corner.x; });
      const float share = fraction_between(next[-1].z, next->z, corner.x);
      // The new cut lies on the straight line between its neighbours, so it leaves the outline of
      // the top and the sides as it was.
      sections.insert(next, {corner.x, glm::mix(next[-1].top, next->top, share),
                             glm::mix(next[-1].half_width, next->half_width, share)});
    }
  }
  return sections;
}

void add_hull(MeshKit& kit, const VehicleFrame& frame, const Coachwork& car) {
  struct Rib {
    Vec3 foot, side, top;
  };
  // Half of a cut, for the right-hand side; `left` gives the other half.
  const auto rib = [&](Section section) {
    const float foot = lower_edge(frame, section.z, car.sill);
    return Rib{{section.half_width, foot, section.z},
               {section.half_width, std::max(foot + 0.01f, section.top - shoulder), section.z},
               {section.half_width - shoulder, section.top, section.z}};
  };
  const auto left = [](Vec3 point) { return Vec3{-point.x, point.y, point.z}; };
  const std::vector<Section> sections = hull_sections(frame, car);
  for (size_t i = 1; i < sections.size(); ++i) {
    const Rib a = rib(sections[i - 1]), b = rib(sections[i]);
    // Both ends of the cabin are cuts themselves, so no panel straddles them and the exact
    // comparison works. The top in between is the cabin's floor, seen through the windows, hence
    // the dark trim.
    const bool in_cabin = a.top.z >= car.cabin_rear && b.top.z <= car.cabin_front;
    kit.face({a.top, left(a.top), left(b.top), b.top}, in_cabin ? trim : car.paint);
    kit.mirrored([&] {
      kit.face({a.foot, a.side, b.side, b.foot}, car.paint);
      kit.face({a.side, a.top, b.top, b.side}, car.paint);
    });
  }
  // The two ends list their corners in opposite directions, because one has to face forwards and
  // the other backwards.
  const Rib tail = rib(sections.front()), nose = rib(sections.back());
  kit.face({nose.foot, nose.side, nose.top, left(nose.top), left(nose.side), left(nose.foot)}, car.paint);
  kit.face({left(tail.foot), left(tail.side), left(tail.top), tail.top, tail.side, tail.foot}, car.paint);

  // The hull has no underside, so a dark block fills it and is what shows in the arches. It must
  // stay below the top: with the saloon's sill of 0.26 and nose of 0.86 it is 0.57 high and
  // reaches from 0.22 to 0.79.
  const float well_height = std::min(car.nose_height, car.tail_height) - 0.03f - car.sill;
  // Narrow enough to clear the wheels, and no wider than the tapered nose.
  const float well_width = std::min(frame.track() - frame.wheel_width(), 2 * nose.foot.x);
  kit.block({0, car.sill - 0.04f, 0}, {well_width, well_height, frame.size.z - 0.5f}, shadow);
  kit.mirrored([&] {
    for (const float axle : {frame.rear_axle, frame.front_axle}) {
      // From inside the hull's shoulder to just beyond the full width, so the smaller the waist,
      // the broader the guard.
      mudguard(kit, frame, axle, car.sill, frame.half_width() * car.waist - shoulder, frame.half_width() + 0.035f,
               car.arch_paint);
    }
  });
}

/// A wall of the cabin, by its lower and upper edges as they run from left to right for someone outside.
void add_wall(VehicleKits& kits, std::array<Vec3, 2> lower, std::array<Vec3, 2> upper,
              const std::vector<Coachwork::Pane>& panes, Paint paint) {
  // Both edges are divided by the same shares, so strips lean with the wall when its upper edge is
  // the shorter one.
  const auto strip = [&](MeshKit& kit, float from, float to, Paint finish) {
    kit.face({glm::mix(lower[0], lower[1], from), glm::mix(upper[0], upper[1], from), glm::mix(upper[0], upper[1], to),
              glm::mix(lower[0], lower[1], to)},
             finish);
  };
  const auto pillar = [&](float from, float to) {
    strip(kits.body, from, to, paint);
    // Swapping the ends turns the strip to face inwards, for the lining seen through the glass.
    strip(kits.body, to, from, trim);
  };
  // How far the wall is done. The panes have to be in rising order without overlaps: {0.09, 0.42}
  // and {0.46, 0.97} leave pillars at 0 to 0.09, 0.42 to 0.46 and 0.97 to 1. With no panes the
  // wall is one pillar.
  float built = 0;
  for (const Coachwork::Pane pane : panes) {
    pillar(built, pane.from);
    strip(kits.glass, pane.from, pane.to, window);
    built = pane.to;
  }
  pillar(built, 1);
}

void add_cabin(VehicleKits& kits, const VehicleFrame& frame, const Coachwork& car) {
  // `base` is the inner edge of the hull's shoulder, so the walls stand right on it. They lean in
  // by 0.1 up to the roof.
  const float base = frame.half_width() * car.waist - shoulder, top = base - 0.1f;
  const float belt = car.belt_height, eaves = frame.size.y - roof_thickness;
  {
    const auto side = [&] {
      add_wall(kits, {{{base, belt, car.cabin_rear}, {base, belt, car.cabin_front}}},
               {{{top, eaves, car.roof_rear}, {top, eaves, car.roof_front}}}, car.panes, car.cabin_paint);
    };
    side();
    // A side fills two kits, so both are mirrored by hand. The enclosing braces end this before
    // the front and rear walls are made.
    const auto body = kits.body.at(Vec3{0}, Vec3{0}, {-1, 1, 1}), glass = kits.glass.at(Vec3{0}, Vec3{0}, {-1, 1, 1});
    side();
  }
  add_wall(kits, {{{base, belt, car.cabin_front}, {-base, belt, car.cabin_front}}},
           {{{top, eaves, car.roof_front}, {-top, eaves, car.roof_front}}}, {{0.04f, 0.96f}}, car.cabin_paint);
  add_wall(kits, {{{-base, belt, car.cabin_rear}, {base, belt, car.cabin_rear}}},
           {{{-top, eaves, car.roof_rear}, {top, eaves, car.roof_rear}}}, {{0.09f, 0.91f}}, car.cabin_paint);

  const float length = car.roof_front - car.roof_rear;
  // A lathe with four sides and a radius of 1 makes a square whose corners are 1 from the middle,
  // so its sides are √2 long. The factor √0.5 brings them back to 1, and the scale is then the
  // roof's true width and length.
  const auto roof = kits.body.at({0, eaves, car.roof_rear + length / 2}, Vec3{0},
                                 Vec3{2 * top + 0.03f, 1, length + 0.05f} * Vec3{std::sqrt(0.5f), 1, std::sqrt(0.5f)});
  kits.body.lathe(Vec3{0}, {{0, -0.02f}, {1, -0.02f}, {0.97f, 0.04f}, {0.84f, roof_thickness}, {0, roof_thickness}},
                  car.roof_paint, 4);
}

void add_interior(VehicleKits& kits, const VehicleFrame& frame, const Coachwork& car, int driver_number) {
  const float seat_x = frame.half_width() * car.waist * 0.38f;
  // The figure shrinks when there is less than 0.75 above the belt: 0.6 gives a scale of 0.8.
  const float scale = std::min(1.f, (frame.size.y - car.belt_height) / 0.75f);
  kits.body.mirrored([&] {
    kits.body.block({seat_x, car.belt_height, car.driver - 0.24f}, {0.42f, 0.26f * scale, 0.12f}, palette::sand);
  });
  // The driver is hung from the top of the head, 0.03 below the roof or 0.72 above the belt,
  // whichever is lower. The origin lies 0.9 times the scale beneath.
  const float head_top = std::min(frame.size.y - roof_thickness - 0.03f, car.belt_height + 0.72f);
  const auto seat = kits.driver.at({-seat_x, head_top - 0.9f * scale, car.driver}, Vec3{0}, Vec3{scale});
  PersonLook look = PersonLook::adult(driver_number);
  look.hair = PersonLook::Hair::cropped;
  add_seated_person(kits.driver, look);
}

void add_ends(VehicleKits& kits, const VehicleFrame& frame, const Coachwork& car) {
  MeshKit& kit = kits.body;
  const float half = frame.half_width() * car.waist * end_taper, bumper = car.sill + 0.09f;
  const float front = frame.nose() + coat, lamp_height = car.nose_height - 0.25f;
  kit.mirrored([&] {
    if (car.lamps == Coachwork::Lamps::round) {
      // Placed by the full width, not the hull's. On the vintage car the nose is 0.74 * 0.87 =
      // 0.64 of the frame's width, so lamps at 0.62 sit at its very edge.
      round_lamp(kit, {frame.half_width() * 0.62f, lamp_height, front + 0.04f}, 0.125f);
    } else {
      lozenge(kit, {half - 0.22f, lamp_height + 0.02f, front}, {0.36f, 0.17f}, 0.05f, head_lamp);
    }
  });
  lozenge(kit, {0, lamp_height - 0.01f, front}, {0.62f, 0.17f}, 0.04f, trim);

  const float rear = frame.tail() - coat, tail_lamp_height = car.tail_height - 0.26f;
  tail_lamps(kits, {half - 0.19f, tail_lamp_height, rear}, {0.3f, 0.17f});
  reversing_lamps(kits, {half - 0.41f, tail_lamp_height, rear}, {0.1f, 0.13f});

  // The rear bumper is the front one turned by half a circle, so it lands at `-nose()`, and the
  // tail must be as far from the middle as the nose.
  for (const Vec3 facing : {Vec3{0}, to_rear}) {
    const auto end = kit.at(Vec3{0}, facing);
    // Made before `level`, which would turn the plate on its side.
    kit.plate({0, bumper + 0.01f, frame.nose() + 0.07f + coat}, {0.44f, 0.12f}, palette::white);
    // Drawn as a plan, and laid flat.
    const auto level = kit.at({0, bumper, 0}, {0, 0, 90});
    const float reach = frame.half_width() + 0.02f, z = frame.nose();
    kit.extrude({{z - 0.2f, -reach}, {z + 0.07f, 0.16f - reach}, {z + 0.07f, reach - 0.16f}, {z - 0.2f, reach}}, 0.19f,
                car.bumper_paint);
  }
}

void add_door_furniture(MeshKit& kit, const VehicleFrame& frame, const Coachwork& car) {
  const float side = frame.half_width() * car.waist;
  kit.mirrored([&] {
    kit.box({side + 0.04f, car.belt_height + 0.08f, car.cabin_front - 0.2f}, {0.22f, 0.13f, 0.08f}, car.paint);
    const auto flank = kit.at({side + coat, car.belt_height - 0.2f, car.driver - 0.1f}, to_right);
    kit.plate(Vec3{0}, {0.2f, 0.045f}, chrome);
  });
}

}  // namespace

void build_coachwork(VehicleKits& kits, const VehicleFrame& frame, const Coachwork& car, const VehicleChoice& choice) {
  add_hull(kits.body, frame, car);
  add_cabin(kits, frame, car);
  // The driver's looks follow from the kind and the paint, so the same choice brings the same
  // driver.
  add_interior(kits, frame, car, int(choice.kind) + to_byte(choice.paint.g));
  add_ends(kits, frame, car);
  add_door_furniture(kits.body, frame, car);
}

}  // namespace content
