#pragma once

#include <string>

#include "content/campaigns/stage.h"

namespace content {

/// Opens the level with its title card and types its mission text. The drive begins when the card is gone: at a press
/// of its button, or after four seconds.
void add_opening(Stage& stage, std::string_view title, std::string_view text);

/// A later piece of the story, at scale 0 until a mission shows it.
Object& add_story_step(Stage& stage, std::string_view text);

}  // namespace content
