#pragma once

#include "playtest/commands/commands.h"
#include "playtest/parallel.h"
#include "playtest/session.h"

/// The runs that several commands are made of.
namespace playtest {

/// The autopilot plays one level to its end: whether it was won, and how.
Json play_level(LevelId id, const Options& options);
/// Walks through the front end by touch, with pictures if `options.shots` names a folder.
Json walk_screens(const Options& options);

}  // namespace playtest
