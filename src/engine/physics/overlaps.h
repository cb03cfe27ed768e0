#pragma once

#include "engine/physics/contacts.h"

namespace engine::physics {

/// Finds what is inside triggers. It keeps the pairs that are near each other and tests only those that have changed.
class Overlaps {
 public:
  using Proxies = std::vector<std::unique_ptr<Proxy>>;

  void forget(const Proxy& proxy);
  /// Makes the next search look for the proxy's neighbours again.
  static void reconsider(Proxy& proxy);
  void find(const Proxies& proxies, Simulation& simulation, std::vector<Touch>& touches);

 private:
  struct Pair {
    Proxy* trigger;
    Proxy* other;
    bool overlapping = false;
  };

  void collect_neighbours(Proxy& proxy, const Proxies& proxies);

  std::vector<Pair> pairs_;
};

}  // namespace engine::physics
