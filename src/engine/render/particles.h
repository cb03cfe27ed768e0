#pragma once

#include <deque>
#include <vector>

#include "engine/base/color.h"
#include "engine/scene/behaviour.h"

namespace engine {

/// Directions and the box are in the emitter's own axes; times are game seconds.
struct ParticleSettings {
  float rate = 20;  ///< Particles a second while it plays.
  int burst = 0;    ///< Particles at once when it begins to play.
  /// It stops by itself after this long; 0 for never.
  float duration = 0;
  float lifetime = 1;
  Vec3 box{0};  ///< The size of the volume in which particles are born.
  Vec3 velocity{0, 1, 0};
  float scatter = 0.3f;  ///< Up to this speed is added in a random direction.
  Vec3 acceleration{0};  ///< In the world.
  /// Diameters in metres.
  float start_size = 0.3f, end_size = 0.3f;
  Color start_color{}, end_color{1, 1, 1, 0};
  /// Above 0, a particle is a streak as long as the way it goes in this time.
  float streak_seconds = 0;
  bool additive = false;    ///< Fire and sparks shine; anything else takes the light of the sky.
  bool world_space = true;  ///< Particles stay behind when the emitter moves.
  bool plays_at_start = true;
};

/// Rain, smoke, spray, fire and sparkles. It only notes when and where it has emitted; the particles themselves are
/// worked out when a picture is drawn, so a game without pictures pays next to nothing.
class ParticleSystem final : public Behaviour, public Listed<ParticleSystem> {
 public:
  struct Particle {
    Vec3 position, velocity;
    float size;
    Color color;
  };

  explicit ParticleSystem(const ParticleSettings& settings = {})
      : Listed(this), settings(settings), playing_(settings.plays_at_start) {}

  /// Does nothing while it is playing.
  void play();
  /// The particles that are in the air live on.
  void stop() { playing_ = false; }
  bool playing() const { return playing_; }
  /// Gives off particles at once, playing or not.
  void emit(int count);
  void clear() { emissions_.clear(); }
  /// Those alive in this frame, in the world.
  std::vector<Particle> particles() const;

  void on_late_update() override;

  ParticleSettings settings;

 private:
  struct Emission {
    double time;
    float spread_seconds;  ///< The births lie evenly in this span before `time`.
    Vec3 position;
    Quat rotation;
    uint32_t first_serial;
    int count;
  };

  /// One that plays at start begins afresh whenever its object is activated.
  void activation_changed() override;
  void note_emission(int count, float spread_seconds);

  std::deque<Emission> emissions_;
  uint32_t next_serial_ = 0;
  float played_seconds_ = 0;
  float owed_ = 0;
  bool playing_;
};

}  // namespace engine
