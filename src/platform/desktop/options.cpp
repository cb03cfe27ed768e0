/*
 * Turns the command line into Options, starting from the defaults and overwriting what was given.
 * The callbacks for size and seed run inside app.parse, and the ValidationError they throw is a
 * kind of ParseError, so it leaves parse_options as a std::runtime_error like other bad options.
 */
#include "platform/desktop/options.h"

#include <CLI/App.hpp>
#include <CLI/Config.hpp>
#include <CLI/Formatter.hpp>
#include <charconv>
#include <random>

namespace platform {
namespace {

template <class Number>
bool read_number(std::string_view text, Number& number) {
  // The number must use up the whole text: "12a" stops at the "a" and is refused. An unsigned
  // Number also refuses "-1".
  const auto [end, error] = std::from_chars(text.begin(), text.end(), number);
  return error == std::errc{} && end == text.end();
}

void read_size(std::string_view text, Options& options) {
  const auto read_side = [](std::string_view side, int& pixels) {
    return read_number(side, pixels) && pixels >= 200 && pixels <= 8192;
  };
  const size_t cross = text.find('x');
  // "1280x720" is cut at index 4 into "1280" and "720". "1280x720x2" fails, as its second part is
  // not a number to the end.
  if (cross == text.npos || !read_side(text.substr(0, cross), options.width) ||
      !read_side(text.substr(cross + 1), options.height)) {
    throw CLI::ValidationError("--size", "give it like 1280x720, each side from 200 to 8192");
  }
}

void read_seed(std::string_view text, Options& options) {
  if (!read_number(text, options.seed)) throw CLI::ValidationError("--seed", "give a whole number from 0 up");
}

}  // namespace

std::optional<Options> parse_options(int argc, char** argv) {
  // The chance seed has 32 bits, while --seed takes any value that fits in 64.
  Options options{.seed = std::random_device{}()};
  CLI::App app("Odd Jobs, a driving and mission game. The mouse is a finger; the arrow keys or WASD drive.", "oddjobs");
  app.add_option_function<std::string>(
         "--size", [&](const std::string& text) { read_size(text, options); }, "The window's size (1280x720)")
      ->type_name("WxH");
  app.add_flag("--fullscreen", options.fullscreen, "Fill the screen");
  app.add_option_function<std::string>(
         "--seed", [&](const std::string& text) { read_seed(text, options); },
         "The same seed and touches give the same game")
      ->type_name("N");
  app.add_flag("--verbose", options.verbose, "Print the debug log");
  app.footer("Progress is saved in $XDG_DATA_HOME/oddjobs, by default ~/.local/share/oddjobs.");
  // CallForHelp is itself a ParseError, so its handler has to come first, or --help would end as
  // an error.
  try {
    app.parse(argc, argv);
  } catch (const CLI::CallForHelp&) {
    std::fputs(app.help().c_str(), stdout);
    return std::nullopt;
  } catch (const CLI::ParseError& error) {
    throw std::runtime_error(std::string(error.what()) + " (see --help)");
  }
  return options;
}

}  // namespace platform
