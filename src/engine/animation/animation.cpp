/*
 * Moves objects by keyframes and picks clips by parameters. In each advance_all() the animators
 * whose parameters changed choose a state first, so a clip they start already moves in the same
 * call. Starting a clip binds its tracks to objects and records their pose; advancing it samples
 * the tracks, blends from that pose, writes the result and finally sends the cues that were
 * passed.
 */
#include "engine/animation/animation.h"

#include "engine/scene/dispatcher.h"
#include "engine/time/clock.h"

namespace engine {
namespace {

// `active` falls through to the scale, which does no harm: advance() never blends that property,
// so the value goes unused.
Vec3 read(const Object& object, Clip::Property property) {
  if (property == Clip::Property::position) return object.local_position();
  return property == Clip::Property::euler ? object.unwrapped_euler() : object.local_scale();
}

void write(Object& object, Clip::Property property, Vec3 value) {
  switch (property) {
    case Clip::Property::position:
      return object.set_local_position(value);
    case Clip::Property::euler:
      return object.set_local_euler(value);
    case Clip::Property::scale:
      return object.set_local_scale(value);
    case Clip::Property::active:
      return object.set_active(value.x > 0);
  }
}

}  // namespace

// Holds the first value before the first key and the last value after the last one. A key counts
// from its exact time on. With `smooth`, a fraction of 0.25 becomes about 0.156.
Vec3 Clip::Track::sample(float time) const {
  const auto next = std::find_if(keys.begin(), keys.end(), [time](const Key& key) { return key.time > time; });
  if (next == keys.begin()) return next->value;
  const Key& last = *(next - 1);
  if (next == keys.end() || property == Property::active) return last.value;
  const float t = fraction_between(last.time, next->time, time);
  return glm::mix(last.value, next->value, smooth ? t * t * (3 - 2 * t) : t);
}

void Animation::play() {
  if (clips.empty()) throw_missing("a clip on \"" + object().name() + "\"");
  play(clips.front()->name);
}

void Animation::play(std::string_view name) {
  if (is_playing(name)) return;
  const auto clip = std::find_if(clips.begin(), clips.end(), [name](const ClipPtr& c) { return c->name == name; });
  if (clip == clips.end()) throw_missing("the clip \"" + std::string(name) + "\" on \"" + object().name() + "\"");
  // Stopped before the bindings are rebuilt, since advance() pairs them with the tracks by index:
  // if an exception cuts the rebuilding short, no clip is left playing with bindings that don't
  // match it.
  stop();
  bindings_.clear();
  for (const Clip::Track& track : (*clip)->tracks) {
    Object& target = track.path.empty() ? object() : object().child(track.path);
    bindings_.push_back({target, read(target, track.property)});
  }
  playing_ = *clip;
  time_ = blended_ = 0;
}

void Animation::advance_all(float seconds) {
  for (Animator* animator : Animator::all()) {
    if (!animator->is_live() || !animator->parameters_changed_) continue;
    dispatcher().run(*animator, "choosing a state", [animator] { animator->choose_state(); });
  }
  // Goes by index and asks for the size again each time, so the list may grow while cues are being
  // handled.
  for (size_t i = 0; i < all().size(); ++i) {
    if (all()[i]->playing_ && all()[i]->is_live()) all()[i]->advance(seconds);
  }
}

void Animation::advance(float seconds) {
  // Holds the clip for the whole call, because stop() and the receivers of cues can replace
  // `playing_`.
  const ClipPtr clip = playing_;
  const float before = time_, after = time_ + seconds * speed;
  const bool ended = !clip->loops && has_come(clip->seconds, after);
  time_ = ended ? clip->seconds : std::fmod(after, clip->seconds);
  // An ending clip counts as fully blended, so that its final pose is reached exactly even when it
  // is shorter than the blend.
  blended_ = blend_seconds > 0 && !ended ? clamp01(blended_ + seconds / blend_seconds) : 1;

  for (size_t i = 0; i < bindings_.size(); ++i) {
    const Clip::Track& track = clip->tracks[i];
    Vec3 value = track.sample(time_);
    if (blended_ < 1 && track.property != Clip::Property::active) {
      value = glm::mix(bindings_[i].blend_from, value, blended_);
    }
    if (Object* target = bindings_[i].target.get()) write(*target, track.property, value);
  }
  // Comes before the cues, so that a clip started by a receiver is not stopped again here.
  if (ended) stop();

  for (const Clip::Cue& cue : clip->cues) {
    // A 2 s loop going from 1.9 to 2.1 sends a cue at 1.95 by the first test and one at 0.05 by
    // this one, as 2.05 is below 2.1. A cue exactly at `after` waits for the next call, unless the
    // clip ends now.
    const bool in_next_pass = clip->loops && cue.time + clip->seconds < after;
    if ((cue.time >= before && (cue.time < after || ended)) || in_next_pass) object().send(cue.message);
  }
}

void Animator::set_float(std::string_view name, float value) {
  // Setting the same value again causes no new choice. As an unset parameter reads 0, setting it
  // to 0 stores nothing.
  if (get_float(name) == value) return;
  parameters_[std::string(name)] = value;
  parameters_changed_ = true;
}

float Animator::get_float(std::string_view name) const {
  const auto parameter = parameters_.find(name);
  return parameter == parameters_.end() ? 0 : parameter->second;
}

// The order of the states is their priority. A clip is played only when the chosen state differs
// from the last one, so a finished clip is not restarted while its state still applies. When none
// applies, the clip that is playing goes on.
void Animator::choose_state() {
  parameters_changed_ = false;
  for (const State& state : states_) {
    if (state.applies && !state.applies(*this)) continue;
    if (std::exchange(state_, &state) != &state) object().get<Animation>().play(state.clip);
    return;
  }
}

}  // namespace engine
