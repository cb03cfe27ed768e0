#pragma once

#include "controllers/boat/boat.h"
#include "engine/audio/audio_source.h"
#include "engine/render/particles.h"

namespace controllers {

/// On a boat: its wake, its spray and its engine's note. Fill in every part before its first frame.
class BoatEffects final : public Behaviour {
 public:
  void on_start() override { boat_ = object().get<Boat>(); }
  void on_update() override;

  /// A foam trail that it leaves behind on the water, at its stern.
  Ref<ParticleSystem> wake;
  /// Thrown up at the bow once it goes fast.
  Ref<ParticleSystem> spray;
  Ref<AudioSource> engine_sound;
  float idle_pitch = 0.8f, top_pitch = 1.9f;

  /// The particles that suit a wake and a spray, for a hull of this beam.
  static ParticleSettings wake_of(float beam);
  static ParticleSettings spray_of(float beam);

 private:
  Ref<Boat> boat_;
};

}  // namespace controllers
