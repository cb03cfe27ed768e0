#pragma once

/// The pause button and the countdown display, which every step that takes the screen from the player switches.
namespace game::hud {

/// Whether "PauseBtn" can be pressed; it stays in sight.
void allow_pause(bool allowed);
void show_pause(bool shown);
void show_clock(bool shown);
/// Both of them.
void show(bool shown);

}  // namespace game::hud
