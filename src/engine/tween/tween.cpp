/*
 * Moves, rotates and scales objects over time. Each object has one track for each kind of tween,
 * so the three can run side by side, while a new tween of the same kind replaces the old one.
 * advance_all() steps the tracks of live objects: a track waits out its delay, reads its start
 * value from the object, then writes an eased mix of start and target until its time is up.
 */
#include "engine/tween/tween.h"

#include <array>

#include "engine/time/clock.h"

namespace engine::tween {
namespace {

// The values are indices into Tweens::tracks, so a further kind needs a longer array.
enum class Kind { move, rotate, scale };

/// One running tween.
class Track {
 public:
  void launch(Kind kind, const Tween& tween) {
    // Asking again for the tween that is running does not restart it, nor does it lift a pause.
    // Any other launch resets the track, pause included, and the replaced tween sends no message.
    if (running_ && tween == tween_) return;
    *this = {};
    kind_ = kind;
    tween_ = tween;
    running_ = true;
  }
  void set_paused(bool paused) { paused_ = paused; }
  void stop() { running_ = false; }

  /// Returns the message to send when a pass has ended. Sending is left to the caller, since it may launch again.
  Message advance(Object& object, float seconds) {
    if (!running_ || paused_) return {};
    elapsed_ += seconds;
    if (!under_way_) {
      if (!has_come(tween_.delay, elapsed_)) return {};
      // Time beyond the delay counts towards the motion: a delay of 0.5 reached at 0.53 starts
      // 0.03 in. has_come() may accept a moment slightly early, hence the lower limit of 0.
      elapsed_ = std::max(0.0, elapsed_ - tween_.delay);
      begin(object);
    }
    if (!has_come(duration_, elapsed_)) {
      write(object, glm::mix(from_, to_, eased(tween_.ease, float(elapsed_ / duration_))));
      return {};
    }
    // A duration of 0 ends even a looping tween, which also keeps fmod() below from dividing by
    // zero.
    if (tween_.loop == Loop::once || duration_ == 0) {
      write(object, to_);
      running_ = false;
    } else {
      // The overshoot is carried into the next pass, so loops do not drift: with a duration of 1,
      // 1.02 goes on from 0.02. A step that spans several passes still counts as one, with one
      // swap and one message.
      elapsed_ = std::fmod(std::max(0.0, elapsed_ - duration_), duration_);
      if (tween_.loop == Loop::ping_pong) std::swap(from_, to_);
      write(object, glm::mix(from_, to_, eased(tween_.ease, float(elapsed_ / duration_))));
    }
    return tween_.on_complete;
  }

 private:
  void begin(const Object& object) {
    under_way_ = true;
    // Read when the delay is over, not at launch, so a change made during the delay moves the
    // start.
    from_ = read(object);
    to_ = {tween_.x.value_or(from_.x), tween_.y.value_or(from_.y), tween_.z.value_or(from_.z)};
    const float distance = glm::distance(from_, to_);
    // A speed above 0 overrides the time: a distance of 6 at speed 3 takes 2 seconds. With no
    // distance to cover, the tween completes at once, whatever its time.
    duration_ = distance == 0 ? 0 : tween_.speed > 0 ? distance / tween_.speed : std::max(0.f, tween_.time);
  }

  // Without a parent the local values are the world values, so the simpler local path serves both.
  bool in_world(const Object& object) const { return tween_.space == Space::world && object.parent(); }

  Vec3 read(const Object& object) const {
    if (kind_ == Kind::scale) return object.local_scale();
    if (kind_ == Kind::move) return in_world(object) ? object.position() : object.local_position();
    // Unwrapped angles let a local turn from 0 to 720 make two full rounds.
    return in_world(object) ? to_euler(object.rotation()) : object.unwrapped_euler();
  }

  void write(Object& object, Vec3 value) const {
    // World angles cannot be read back axis by axis, so there the unnamed axes hold their start values.
    if (kind_ == Kind::rotate && in_world(object)) return object.set_rotation(from_euler(value));
    // Axes the tween does not name take their present value, so other code can change them while
    // it runs.
    const Vec3 now = read(object);
    value = {tween_.x ? value.x : now.x, tween_.y ? value.y : now.y, tween_.z ? value.z : now.z};
    if (kind_ == Kind::scale) return object.set_local_scale(value);
    if (kind_ == Kind::rotate) return object.set_local_euler(value);
    in_world(object) ? object.set_position(value) : object.set_local_position(value);
  }

  Tween tween_;
  Kind kind_ = Kind::move;
  Vec3 from_{0}, to_{0};
  double elapsed_ = 0, duration_ = 0;
  bool running_ = false, under_way_ = false, paused_ = false;
};

/// The tweens of one object; added by the first launch.
class Tweens final : public Component, public Listed<Tweens> {
 public:
  Tweens() : Listed(this) {}

  std::array<Track, 3> tracks;
};

void launch(Object& object, Kind kind, const Tween& tween) {
  Tweens* tweens = object.try_get<Tweens>();
  (tweens ? *tweens : object.add<Tweens>()).tracks[size_t(kind)].launch(kind, tween);
}

template <class Visit>
void for_each_track(Object& object, Visit visit) {
  if (Tweens* tweens = object.try_get<Tweens>()) std::for_each(tweens->tracks.begin(), tweens->tracks.end(), visit);
}

}  // namespace

void move_to(Object& object, const Tween& tween) { launch(object, Kind::move, tween); }
void rotate_to(Object& object, const Tween& tween) { launch(object, Kind::rotate, tween); }
void scale_to(Object& object, const Tween& tween) { launch(object, Kind::scale, tween); }

void pause(Object& object) {
  for_each_track(object, [](Track& track) { track.set_paused(true); });
}

void resume(Object& object) {
  for_each_track(object, [](Track& track) { track.set_paused(false); });
}

// The object stays where it is, and no completion message is sent.
void stop(Object& object) {
  for_each_track(object, [](Track& track) { track.stop(); });
}

void advance_all(float seconds) {
  // Completions are sent after all have moved, so that what they launch begins in the next step, whatever its object.
  std::vector<Message> completions;
  for (Tweens* tweens : Tweens::all()) {
    if (!tweens->is_live()) continue;
    for (Track& track : tweens->tracks) {
      const Message completion = track.advance(tweens->object(), seconds);
      if (completion.target) completions.push_back(completion);
    }
  }
  // Sending may launch tweens and so add components; by now the loop over the list has ended.
  for (const Message& completion : completions) completion.send();
}

}  // namespace engine::tween
