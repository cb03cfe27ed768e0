#pragma once

#include <string_view>
#include <vector>

#include "content/campaigns/stage.h"

/// The raised trails of the Stunt Trail: decks on posts that curve and climb over the Farm, and the gadgets and
/// hazards that stand on them. Each piece carries its own colliders and the tag that its gadget answers to.
namespace content::stunt_trail {

inline constexpr float trail_width = 5;  ///< Of the deck between its rails, metres.

/// A corner of a trail: where two straight legs meet, at the deck's height there.
struct Bend {
  Vec2 point;
  float height;
};

/// A trail's centre line, with its corners rounded, measured in metres from its start.
class TrailLine {
 public:
  /// `radius` rounds every corner; the line climbs or drops evenly along each leg.
  TrailLine(const std::vector<Bend>& bends, float radius);

  float length() const { return lengths_.back(); }
  /// The distance along the line of the point `metres` from corner `leg` towards the next, on that leg's straight.
  float along_leg(int leg, float metres) const;
  /// On the deck `along` the line and `across` to the right of it, facing the way the line runs.
  Pose pose_at(float along, float across = 0) const;
  /// How steeply the line climbs there, in degrees.
  float climb_at(float along) const;
  /// The distance along the line of the point of its centre line nearest to `point`.
  float along_nearest(Vec3 point) const;
  /// The corners of the pieces of straight deck that make the line.
  const std::vector<Vec3>& points() const { return points_; }
  float along_of(size_t point) const { return lengths_[point]; }

 private:
  std::vector<Vec3> points_;
  std::vector<float> lengths_;  ///< From the start to each point.
  /// For each leg, the point where its straight begins and how far that is from its first corner.
  std::vector<size_t> leg_starts_;
  std::vector<float> reaches_;
};

/// A stretch of the line, from one distance to another.
struct Span {
  float from, to;
  bool holds(float along) const { return along > from && along < to; }
};

/// Boards on posts with a rail on each side, along the whole line but for the `open` spans (gaps to fly and the
/// bridge that stands in one), and a buffer across each end.
void add_decks(Object& parent, const TrailLine& line, const std::vector<Span>& open);

/// A hydraulic jack on one half of the deck that pumps up out of the boards and sinks back, tagged "down".
void add_jack(Object& parent, const Pose& pose);
/// A hay rake on a post at the deck's edge whose arm sweeps round across that half of the deck, tagged "Head".
void add_sweeper(Object& parent, const Pose& pose);
/// A flat pad across the deck, with the volume that its gadget answers to: "force" boosts, "slow" slows the game.
void add_pad(Object& parent, const Pose& pose, std::string_view tag);
/// A turntable plate across the deck that sets a bike spinning as it rides on, tagged "jump".
void add_spin_pad(Object& parent, const Pose& pose);
/// A striped post on one half of the deck that sends a bike back to the last reset point, tagged "drmp".
void add_reset_post(Object& parent, const Pose& pose);
/// A burning hay cart on one half of the deck; riding into its volume sets the bike alight.
void add_burning_cart(Object& parent, const Pose& pose);
/// A mine on one half of the deck, its red light blinking and a warning mark over it. Riding into it sets it off:
/// its volume, tagged "up", knocks the bike, which the damage bar counts.
void add_mine(Object& parent, const Pose& pose);
/// A net strung under a gap that catches a bike that falls short and sends it back, tagged "drmp".
void add_catch_net(Object& parent, const TrailLine& line, const Span& gap);
/// A plank bridge over a span whose planks fall, one after another, once the rider rides onto it; a warning sign
/// stands before it.
void add_falling_bridge(Object& parent, const TrailLine& line, const Span& span);
/// A short ramp across the deck `along` the line, with the volume at its lip that launches the bike, tagged "jump",
/// and tall netting either side of the landing that keeps the tumbling bike on the boards.
void add_ramp(Object& parent, const TrailLine& line, float along);
/// A padded red post on one half of the deck that knocks the bike sideways and dents it, tagged "force".
void add_bumper(Object& parent, const Pose& pose);
/// A heap of burning straw on one half of the deck; riding into its volume sets the bike alight.
void add_straw_fire(Object& parent, const Pose& pose);
/// An arch over the deck at the finish line, with a chequered banner.
void add_finish_arch(Object& parent, const Pose& pose);
/// The end of a flight over a gap: the volume on the far boards that gives the bike back its weight.
void add_landing(Object& parent, const Pose& pose);

}  // namespace content::stunt_trail
