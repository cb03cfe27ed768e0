#pragma once

#include "engine/scene/object.h"
#include "engine/ui/painter.h"

namespace engine {

/// Something drawn in the interface plane, around its object. Disabling it hides it alone; deactivating the object or
/// scaling it to 0 hides the children too.
class Widget : public Component {
 public:
  virtual void paint(Painter& painter) const = 0;

  /// Multiplies all its colours.
  Color color = colors::white;
};

}  // namespace engine
