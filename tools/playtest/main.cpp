/*
 * Builds the command line, in which every subcommand writes into one shared Options. Parsing only
 * records which function was chosen; main() calls it afterwards and turns its bool, or an
 * exception, into the exit code.
 */
#include <CLI/CLI.hpp>
#include <iostream>

#include "playtest/commands/commands.h"

namespace {

using playtest::Options;

// Positional arguments fill in the order they are added, so a level needs a campaign before it:
// `win 3` asks for a campaign called 3.
void add_level_choice(CLI::App& command, Options& options) {
  command.add_option("campaign", options.campaign, "As `levels` names it");
  command.add_option("level", options.level, "One level of that campaign");
}

void add_size(CLI::App& command, Options& options) {
  // Indexing is in range because expected(2) turns down any other count before this runs. `--size
  // 1280x720` is split at the x, each half is checked against the range, and the screen becomes
  // {1280, 720}.
  const auto read = [&options](const std::vector<int>& size) { options.screen = {size[0], size[1]}; };
  command.add_option_function<std::vector<int>>("--size", read, "The screen, as WxH")
      ->delimiter('x')
      ->expected(2)
      ->check(CLI::Range(160, 4096));
}

}  // namespace

int main(int argc, char** argv) {
  Options options;
  bool (*chosen)(const Options&) = nullptr;
  CLI::App app("Plays Odd Jobs without a window, through nothing but touches, tilt and the back key.");
  // Exactly one subcommand must be given, which is why `chosen` cannot be null when it is called.
  app.require_subcommand(1);
  const auto add_command = [&](const char* name, const char* description, bool (*run)(const Options&)) -> CLI::App& {
    // `run` is captured by value because the parameter is gone by the time parsing calls back;
    // `chosen` by reference, as it must outlive the callback.
    CLI::App& command = *app.add_subcommand(name, description)->callback([&chosen, run] { chosen = run; });
    command.add_option("--seed", options.seed, "Of the game's chance");
    return command;
  };

  add_command("levels", "Lists the levels", playtest::list_levels);

  CLI::App& win = add_command("win", "Has the autopilot win levels", playtest::win);
  add_level_choice(win, options);
  add_size(win, options);
  const std::map<std::string, game::SteeringMode> steering{
      {"arrows", game::arrow_steering}, {"wheel", game::wheel_steering}, {"tilt", game::tilt_steering}};
  win.add_option("--steering", options.steering, "arrows, wheel or tilt")
      ->transform(CLI::CheckedTransformer(steering).description(""));
  win.add_flag("--idle", options.idle, "Touches nothing, and must not win");
  win.add_option("--shots", options.shots, "A folder for pictures and contact sheets");

  add_command("monkey", "Plays with random fingers", playtest::monkey)
      .add_option("--minutes", options.minutes, "Of game time")
      ->check(CLI::PositiveNumber);
  CLI::App& screens =
      add_command("screens", "Walks through the menus by touch, saving a picture of each", playtest::screens);
  screens.add_option("--shots", options.shots, "A folder for the pictures")->required();
  add_size(screens, options);
  CLI::App& career = add_command("career", "Wins every level through the menus, from an empty store", playtest::career);
  career.add_option("campaign", options.campaign, "Only this one, as `levels` names it");
  career.add_option("--shots", options.shots, "A folder for a picture of each level's end");
  add_size(career, options);
  // The count travels in options.level, as the environment of `tour` does. Since one command runs
  // at a time, the meanings cannot clash.
  add_command("loads", "Loads levels again and again, watching the memory", playtest::loads)
      .add_option("count", options.level, "Of loads; 200 if not given");
  add_command("components",
              "Plays everything once, counting the runs of each component class; fails on one that never ran",
              playtest::components);
  CLI::App& bench = add_command("bench", "Measures a drawn and a headless run", playtest::bench);
  add_level_choice(bench, options);
  add_size(bench, options);

  CLI::App& tour = add_command("tour", "Drives about a world and takes pictures of its sights", playtest::tour);
  tour.add_option("environment", options.level, "1 Town, 2 Farm, 3 Harbour");
  tour.add_option("--shots", options.shots, "A folder for the pictures");
  add_size(tour, options);

  // Returns from main() by itself on a bad argument or --help, so nothing below runs then.
  CLI11_PARSE(app, argc, argv);
  try {
    return chosen(options) ? EXIT_SUCCESS : EXIT_FAILURE;
  } catch (const std::exception& error) {
    std::cerr << "playtest: " << error.what() << '\n';
    return EXIT_FAILURE;
  }
}
