#pragma once

#include "content/art/vehicles/fittings.h"

namespace content {

/// A car's body as a hull up to the windows with a cabin on it. Places along the car are Z, heights are Y.
struct Coachwork {
  /// A stretch of the cabin's side, from 0 at its rear to 1 at its front.
  struct Pane {
    float from, to;
  };
  enum class Lamps { oblong, round };

  float sill = 0.26f;
  float tail_height, belt_height, nose_height;
  float waist = 1;  ///< The hull's share of the width; below 1 the wheels stand out under mudguards.

  float cabin_rear, roof_rear, roof_front, cabin_front;
  std::vector<Pane> panes;
  float driver;  ///< Where the driver sits.

  Lamps lamps = Lamps::oblong;
  Paint paint, cabin_paint = paint, roof_paint = cabin_paint, arch_paint = fittings::trim,
               bumper_paint = fittings::trim;
};

void build_coachwork(VehicleKits& kits, const VehicleFrame& frame, const Coachwork& car, const VehicleChoice& choice);

}  // namespace content
