#pragma once

#include <string>
#include <vector>

#include "engine/scene/behaviour.h"
#include "engine/ui/text_mesh.h"

namespace game {
using namespace engine;

/// Types the level's mission text, a second after it starts.
class BookReadingScript final : public Behaviour {
 public:
  BookReadingScript();

  void on_start() override;
  /// Stops the typing where it is.
  void btnBook(int /*num*/) { stop_routines(); }

  std::vector<std::string> lineTxt;  ///< By level, from 1.
  Ref<TextMesh> storywrite;

 private:
  Routine type();
};

/// Flashes its object's text red and white, if it starts in the countdown's last seconds and for as long as they last.
class Blinktext final : public Behaviour {
 public:
  void on_start() override { start_routine(flash()); }

 private:
  Routine flash();
};

/// Flashes a sprite green and white while it is enabled. A flash that has begun is finished.
class BlinkEffect final : public Behaviour {
 public:
  void on_update() override;

  ObjectRef mate;

 private:
  void activation_changed() override;
  Routine flash();

  bool check = false;  ///< A flash is under way.
};

/// Pulses a button.
class ScaleBtnEffect1 final : public Behaviour {
 public:
  void on_start() override;
};

/// Pulses an object up to a scale of 2.9.
class timescale final : public Behaviour {
 public:
  void on_start() override;
};

/// Shows the name tag "tag1" for some seconds at the start of level 3.
class tagScrript final : public Behaviour {
 public:
  tagScrript() { listen("hidetags", &tagScrript::hidetags); }

  void on_update() override;
  void hidetags();
};

}  // namespace game
