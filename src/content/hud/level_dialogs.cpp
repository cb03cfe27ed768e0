/*
 * Builds the pause dialog, the end dialogs and the loading panel, mostly from a table of plans,
 * and binds the buttons to the GameController. Each dialog hangs on a scaled rail, and its
 * position there is the state that matters: the controller slides it between its place of rest and
 * the centre, and the Dock on it turns that position into a visible card, a dimmed game and, at
 * each appearance, a sound and a fresh message. Object names are part of the arrangement, since
 * move_end_cards finds rails, dialogs and cards again through them.
 */
#include "content/hud/level_dialogs.h"

#include "content/hud/widgets.h"
#include "content/sounds/sounds.h"
#include "engine/base/text.h"
#include "engine/scene/scene.h"
#include "game/ads/adverts.h"
#include "game/core/countdown.h"
#include "game/core/level_steps.h"
#include "game/core/progress_store.h"

namespace content {
namespace {

using namespace ui;
using game::GameController;
using game::state;

/// The controller slides dialogs at fixed speeds in their parent's units. Large units make that brisk: a dialog
/// rests only a few of them from the centre, and is still well off any screen.
constexpr float units_per_step = 4.4f;
/// The one dialog that does not end a level.
constexpr std::string_view pause_dialog = "PauseDialog";
// Places of rest in rail units: 2.4 times the rail's scale of 4.4 puts a dialog 10.56 canvas units
// above or below the centre, and 4.2 puts it 18.48 to the right. None may be zero, because Dock
// divides by the squared length.
constexpr Vec3 from_above{0, 2.4f, 0}, from_below{0, -2.4f, 0}, from_the_right{4.2f, 0, 0};

/// On a dialog: never lets it get further away than its place of rest, and shows it and dims the game while it is
/// anywhere else.
class Dock final : public Behaviour {
 public:
  Dock(Vec3 rest, Object& card, Image& dimmer) : rest_(rest), card_(card), dimmer_(dimmer) {}

  void on_late_update() override {
    // Projects the position on the line to the place of rest: 0 is the centre and 1 is rest. With
    // a rest of (0, 2.4, 0), a dialog at height 0.6 gives 1.44 / 5.76 = 0.25, so the dimmer gets
    // an alpha of 0.75.
    const float away = glm::dot(object().local_position(), rest_) / glm::dot(rest_, rest_);
    if (away > 1) object().set_local_position(rest_);
    // The card's own active flag is the memory of the last frame, so nothing else should switch
    // the card. The limit just under 1 keeps rounding at the place of rest from counting as shown.
    const bool was_shown = card_->active_self(), shown = away < 0.999f;
    card_->set_active(shown);
    dimmer_->object().set_active(shown);
    dimmer_->color.a = 1 - away;
    if (shown && !was_shown) on_show.raise();
  }

  Event on_show;

 private:
  void liveness_changed() override {
    // The dimmer hangs on the canvas, not under the dialog, so it would not vanish along with the
    // dialog. If the Dock is live and the dialog is out, the next late update shows it again.
    if (dimmer_) dimmer_->object().set_active(false);
  }

  Vec3 rest_;
  ObjectRef card_;
  Ref<Image> dimmer_;
};

struct Choice {
  const char* name;
  const char* word;
  char32_t icon;
  Color color;
  void (GameController::*operation)();
};

constexpr Choice resume{"ResumeBtn", "Resume", icons::play, palette::green, &GameController::ResumeBtnUp};
constexpr Choice next{"NextBtn", "Next", icons::next, palette::green, &GameController::NextLevelBtnUp};
constexpr Choice carry_on{"ContinueBtn", "Continue", icons::add_time, palette::green, &GameController::unlock1};
constexpr Choice replay{"ReplayBtn", "Replay", icons::replay, palette::blue, &GameController::ReplayBtnUp};
constexpr Choice menu{"MenuBtn", "Menu", icons::home, palette::purple, &GameController::MenuBtnUp};
constexpr Choice free_drive{"FreeDriveBtn", "Free drive", icons::free_drive, palette::teal,
                            &GameController::FreeLevelUp};
constexpr Choice rate{"RateBtn", "Rate", icons::star, palette::orange, &GameController::rateus};

struct DialogPlan {
  const char* name;
  const char* title;
  char32_t icon;
  Color color;
  Vec3 rest;
  SoundPtr sound;
  std::function<std::string()> message;
  Choice first_choice;
  std::vector<Choice> other_choices;
};

/// Returns the dialog's card.
Object& add_dialog(Object& canvas, GameController& controller, const DialogPlan& plan) {
  Image& dimmer = add_backdrop(canvas, "Dimmer", ink.with_alpha(0.55f));
  Object& rail = canvas.add_child("Rail");
  rail.set_local_scale(units_per_step);
  Object& dialog = rail.add_child(plan.name, plan.rest);
  Object& card = add_sprite(dialog, "Card", {0, -0.45f / units_per_step}, {7.6f, 7.3f}, paper_look(0.7f)).object();
  // Undoes the rail's scale, so that everything on the card is laid out in canvas units. The
  // card's own position is outside this scale and is therefore divided by hand above.
  card.set_local_scale(1 / units_per_step);
  card.set_active(false);

  add_sprite(card, "Emblem", {0, 3.6f}, Vec2{2.1f},
             {.fill = blend(plan.color, colors::white, 0.2f),
              .fill_below = plan.color,
              .corner = 2,
              .rim = colors::white,
              .rim_width = 0.13f,
              .shadow = 0.3f,
              .icon = plan.icon});
  add_text(card, plan.title, {0, 1.95f}, {.size = 0.86f, .color = ink, .fit_width = 6.8f});
  TextMesh& message = add_text(card, "", {0, 1.05f}, {.size = 0.44f, .color = palette::slate, .fit_width = 6.8f});

  const Choice& first = plan.first_choice;
  Button& main_button = add_word_button(card, first.name, {0, -0.35f}, 6, first.color, first.icon, first.word,
                                        {controller, first.operation});
  main_button.object().add<Prompt>();
  // Resume is recognised by its operation, so the back key goes to the main button of the pause
  // dialog and not to those of the others.
  if (first.operation == resume.operation) main_button.keys |= key_back;
  constexpr float pitch = 2.1f;
  // Centres the row: three choices stand at -2.1, 0 and 2.1, two at -1.05 and 1.05. The exchange
  // in the loop hands out the current x and moves on to the next.
  float x = -pitch * float(plan.other_choices.size() - 1) / 2;
  for (const Choice& choice : plan.other_choices) {
    add_tile_button(card, choice.name, {std::exchange(x, x + pitch), -2.3f}, choice.color, choice.icon, choice.word,
                    {controller, choice.operation});
  }

  auto& sound = dialog.add<AudioSource>(plan.sound);
  sound.ignores_listener_pause = true;
  // The text is made at each appearance, as coins, time and fuel change during play. The function
  // is copied because the plans are gone once add_level_dialogs returns, while the sound and the
  // text belong to the same dialog as the Dock.
  dialog.add<Dock>(plan.rest, card, dimmer).on_show.add([&sound, &message, tell = plan.message] {
    sound.play();
    message.text = tell();
  });
  return card;
}

/// A small key in a top corner of a dialog's card that offers something for a rewarded advert: the tip is
/// watched to its end, then the controller's operation runs. It shows only while the offer would change something.
void add_advert_key(Object& card, std::string name, float side, char32_t icon, std::string word,
                    std::function<bool()> useful, Action reward) {
  // In the corner, clear of the emblem and the title.
  constexpr Vec2 size{1.8f, smallest_button};
  Object& shown = add_shown_while(card, name + "Offer", std::move(useful));
  Button& key = add_button(shown, std::move(name), {side * 2.62f, 2.62f}, size, key_look(palette::orange, 0.45f),
                           [reward = std::move(reward)] {
                             // The reward is copied, not moved, into the callback, so that the key
                             // can be pressed again. An advert that ends without a reward changes
                             // nothing.
                             game::adverts::show_rewarded([reward](bool rewarded) {
                               if (rewarded) reward();
                             });
                           });
  add_icon(key.object(), icon, {-0.47f, 0}, 0.6f);
  add_text(key.object(), std::move(word), {0.3f, 0}, {.size = 0.38f, .fit_width = 1.0f});
}

Object& add_loading_panel() {
  Object& panel = add_backdrop(add_canvas("Loading", loading_layer), "LoadingBG", ink).object();
  add_sprite(panel, "Emblem", {0, 0.9f}, Vec2{2.4f}, key_look(palette::yellow, 2, icons::bus));
  add_text(panel, "Loading...", {0, -1.3f}, {.size = 0.7f});
  panel.set_active(false);
  return panel;
}

}  // namespace

void add_level_dialogs(GameController& controller) {
  // The balance is read as the dialogs are built, so earnings count from that moment. From 120 to
  // 150 coins gives 30; a balance that fell to 100 gives 0, not -20.
  const auto result = [coins_at_start = game::coins::balance()] {
    const int earned = std::max(0, game::coins::balance() - coins_at_start);
    if (state().timer <= 0) return formatted("{} coins earned", earned);
    return formatted("{} to spare  ·  {} coins earned", game::TimeHandler::clock_text(state().timer), earned);
  };
  const auto whereabouts = [] {
    return state().i_GameMode == game::story_mode ? formatted("Level {}", game::current_level()) : "Free drive";
  };
  const auto mishap = [] {
    return std::string(state().fuelend ? "The tank is empty. Continue with a full one?"
                                       : "That went wrong. Have another go?");
  };
  const auto lateness = [] { return std::string("Continue with 30 more seconds?"); };

  Choice big_menu = menu;
  big_menu.color = palette::green;
  const DialogPlan plans[] = {
      {pause_dialog.data(),
       "Paused",
       icons::pause,
       palette::blue,
       from_above,
       sounds::dialog(),
       whereabouts,
       resume,
       {replay, menu, free_drive}},
      {"GameOverDialog",
       "Game over",
       icons::sad,
       palette::red,
       from_below,
       sounds::lose(),
       mishap,
       carry_on,
       {replay, menu}},
      {"LevelOverDialog",
       "Level over",
       icons::sad,
       palette::red,
       from_below,
       sounds::lose(),
       mishap,
       carry_on,
       {replay, menu}},
      {"TimeOverDialog",
       "Time's up!",
       icons::time_over,
       palette::orange,
       from_below,
       sounds::lose(),
       lateness,
       carry_on,
       {replay, menu}},
      {"LevelCompleteDialog",
       "Job done!",
       icons::star,
       palette::yellow,
       from_the_right,
       sounds::win(),
       result,
       next,
       {replay, menu, free_drive}},
      {"GameCompleteDialog",
       "All jobs done!",
       icons::trophy,
       palette::yellow,
       from_the_right,
       sounds::win(),
       result,
       big_menu,
       {replay, free_drive, rate}},
  };
  Object& canvas = add_canvas("Dialogs", dialog_layer);
  Object* pause_card = nullptr;
  for (const DialogPlan& plan : plans) {
    Object& card = add_dialog(canvas, controller, plan);
    if (plan.name == pause_dialog) pause_card = &card;
  }
  // While paused: more time while the countdown runs, and a full tank where the steering refuels.
  add_advert_key(*pause_card, "AddTimeBtn", -1, icons::add_time, "+10 s", game::countdown_runs,
                 {controller, &GameController::timeing});
  add_advert_key(*pause_card, "RefuelBtn", 1, icons::fuel, "Fuel",
                 [] { return game::state().i == game::wheel_steering && game::state().fuelamount < 1; },
                 {controller, &GameController::videoad});
  controller.LoadingBG = add_loading_panel();
}

void move_end_cards(float x) {
  // Each dialog rides a rail of its own on the canvas.
  for (const Object* rail : engine::find("Dialogs")->children()) {
    if (rail->name() != "Rail" || rail->child(0).name() == pause_dialog) continue;
    Object& card = rail->child(0).child("Card");
    // The shift goes to the card and leaves the dialog's own position to the controller and the
    // Dock. It is set, not added, so repeated calls do not build up.
    card.set_local_position({x / units_per_step, card.local_position().y, 0});
  }
}

}  // namespace content
