#include <alsa/asoundlib.h>
#include <malloc.h>

#include <chrono>
#include <cstdio>

#include "platform/desktop/desktop_host.h"
#include "platform/shared/game_loop.h"

namespace platform {
namespace {

/// A software renderer frees and takes back megabytes in every frame. Returning them to the system doubles its time.
void keep_freed_memory() {
  constexpr int megabyte = 1 << 20;
  mallopt(M_TRIM_THRESHOLD, 256 * megabyte);
  mallopt(M_MMAP_THRESHOLD, 32 * megabyte);
}

void ignore_sound_error(const char*, int, const char*, int, const char*, ...) {}

/// Without a sound device the game is silent, and the sound libraries should be too.
void hush_sound_libraries() {
  snd_lib_error_set_handler(ignore_sound_error);
  setenv("ALSOFT_LOGLEVEL", "0", false);
}

double wall_seconds() {
  return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

void play(const Options& options) {
  constexpr int background_wait_ms = 250;
  DesktopHost desktop(options.verbose);
  Window window(options);
  GameLoop loop(options.seed);
  while (!desktop.wants_to_quit()) {
    desktop.deliver_events(window);
    loop.set_in_background(window.is_hidden());
    if (loop.advance(wall_seconds(), window.screen())) window.show_picture();
    if (loop.is_running()) {
      SDL_Delay(Uint32(loop.seconds_until_due(wall_seconds()) * 1000));
    } else {
      SDL_WaitEventTimeout(nullptr, background_wait_ms);
    }
  }
}

}  // namespace
}  // namespace platform

int main(int argc, char** argv) {
  platform::keep_freed_memory();
  platform::hush_sound_libraries();
  try {
    if (const auto options = platform::parse_options(argc, argv)) platform::play(*options);
    return EXIT_SUCCESS;
  } catch (const std::exception& error) {
    std::fprintf(stderr, "oddjobs: %s\n", error.what());
    return EXIT_FAILURE;
  }
}
