#pragma once

/// What a player could see, for whoever reads the debug log: lines of "status " and a JSON object.
namespace platform {

/// Call it after each frame; it logs a few times a second.
void log_status_now_and_then();
/// The last line before the game stands still, which has "running": false.
void log_standstill();

}  // namespace platform
