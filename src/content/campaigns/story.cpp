/*
 * Builds the cards that tell a level's story, and ties the start of the drive to the first of
 * them. add_opening() hides the walking controls, puts up the title card and waits for it to go
 * before it brings the controls back and starts the drive. The mission text is typed on a second
 * card, which leaves on a timer of its own.
 */
#include "content/campaigns/story.h"

#include "engine/base/text.h"
#include "game/scenery/text_effects.h"

namespace content {
namespace {

using namespace ui;

/// Acts once, as soon as a panel has been switched off or scaled away.
class WhenGone final : public Behaviour {
 public:
  WhenGone(Object& panel, Action action) : panel_(panel), action_(std::move(action)) {}

  void on_update() override {
    if (panel_->active() && !panel_->collapsed()) return;
    // Disabled before it acts, so that the action does not run again on the next update.
    set_enabled(false);
    action_();
  }

 private:
  ObjectRef panel_;
  Action action_;
};

Object& add_title_card(Stage& stage, std::string_view title) {
  Object& card =
      add_sprite(add_anchor(stage.hud.canvas, {1, -1}), "StoryPanel", {-3, 2.4f}, {5.3f, 3.9f}, paper_look(0.6f))
          .object();
  add_text(card, formatted("LEVEL {}", game::current_level()), {0, 1.42f}, {.size = 0.4f, .color = palette::blue});
  add_text(card, std::string(title), {0, 0.68f}, {.size = 0.76f, .color = ink, .fit_width = 4.7f});
  add_word_button(card, "StartBtn", {0, -0.8f}, 4.4f, palette::green, icons::play, "Go!",
                  {stage.controller, &game::GameController::okbtn})
      .object()
      .add<Prompt>();
  return card;
}

}  // namespace

void add_opening(Stage& stage, std::string_view title, std::string_view text) {
  Object& title_card = add_title_card(stage, title);
  stage.controller.storybg = title_card;
  stage.hud.controls.walking->set_active(false);
  // Sits on the controller's object, not on the card, since it must still be watching once the
  // card is switched off.
  stage.controller.object().add<WhenGone>(title_card,
                                          [walking = stage.hud.controls.walking, start = stage.start_driving()] {
                                            walking->set_active(true);
                                            start();
                                          });

  Object& mission = stage.hud.add_story_card("BgMission");
  Object& line = mission.child("Text");
  line.set_name("CurrentMission");
  auto& typist = mission.add<game::BookReadingScript>();
  typist.storywrite = line.get<TextMesh>();
  // The line is read at index level - 1, so level 3 needs three entries, and all get the same
  // text. An empty text keeps the lines that the script already has.
  if (!text.empty()) typist.lineTxt.assign(size_t(game::current_level()), std::string(text));

  constexpr float seconds_per_character = 2.f / 30, seconds_to_read = 4;
  const size_t characters = typist.lineTxt[size_t(game::current_level() - 1)].size();
  // A text of 60 characters stays for 60 * 2 / 30 + 4 = 8 seconds.
  typist.call_after(float(characters) * seconds_per_character + seconds_to_read,
                    [&mission] { mission.set_active(false); });
}

Object& add_story_step(Stage& stage, std::string_view text) {
  Object& card = stage.hud.add_story_card("StoryStep");
  card.child("Text").get<TextMesh>().text = text;
  card.set_local_scale(0);
  return card;
}

}  // namespace content
