/*
 * Puts together the car menu and joins it to a stage that stands elsewhere in the scene.
 * `add_showroom` creates one `carunlocking`, fills its fields with the stage's cars, views and
 * poses and with the buttons and hints made here, and points the buttons back at its methods. The
 * name plate reads its car number every frame, while a drag on the pad goes either to the orbit on
 * the first view or to the table. That orbit must be in place before a finger reaches the pad.
 */
#include "content/art/vehicles/vehicle_kinds.h"
#include "content/screens/screen_parts.h"
#include "content/screens/showroom_stage.h"
#include "content/screens/vehicle_screens.h"
#include "content/worlds/scene_parts.h"
#include "engine/base/text.h"
#include "engine/tween/tween.h"
#include "engine/ui/control.h"
#include "game/menus/orbit_camera.h"
#include "game/menus/showroom.h"

namespace content {
namespace {

using namespace ui;
using game::carunlocking;

/// A finger that drags across the showroom swings the moving view round the table, or, while a view that stands
/// still is in use, turns the table; let go, and the table turns slowly again. A touch puts away the hint to drag.
class TurnByDrag final : public Behaviour {
 public:
  // In degrees for each unit of finger travel: five units make a quarter turn.
  static constexpr float degrees_per_unit = 18;

  TurnByDrag(carunlocking& showroom, Object& table) : showroom_(showroom), table_(table) {}

  // The slow turn is stopped first, as it would go on writing the table's angle against the
  // finger. The orbit hears of the press and the release whichever view is in use; only the moves
  // between are shared out.
  void on_pointer_down(Vec2 position) override {
    tween::stop(*table_);
    showroom_->connection();
    orbit().press(position);
    last_ = position.x;
  }
  void on_pointer_drag(Vec2 position) override {
    if (orbits()) {
      orbit().drag(position);
    } else {
      // Dragging to the right carries the near side of the car to the right.
      const Vec3 angles = table_->local_euler();
      // Only the step since the last event counts: from x 1 to 1.5 at 30 degrees gives 30 - 0.5 *
      // 18 = 21.
      table_->set_local_euler({angles.x, angles.y - (position.x - last_) * degrees_per_unit, angles.z});
    }
    // Kept up to date on the orbit's path too; otherwise the table would jump by the whole
    // distance if the drag passed to it.
    last_ = position.x;
  }
  void on_pointer_up(Vec2) override {
    orbit().release();
    spin(*table_);
  }

 private:
  // Relies on the first view being the one that `add_showroom` gave a `MoveCam`.
  game::MoveCam& orbit() const { return showroom_->cam[0]->get<game::MoveCam>(); }
  bool orbits() const { return showroom_->cam[0]->active() && orbit().enabled(); }

  Ref<carunlocking> showroom_;
  ObjectRef table_;
  float last_ = 0;
};

// The three hints share one height and the three action keys another, so two of a kind active at
// once would lie on top of each other.
constexpr float plate_y = -1.95f, hint_y = -2.85f, action_y = -3.85f;

/// The car's name and place in the line, on a pill under it.
void add_name_plate(Object& screen, const carunlocking& showroom) {
  Object& plate = add_sprite(screen, "NamePlate", {0, plate_y}, {6.4f, 1.15f}, paper_look(0.57f)).object();
  TextMesh& name = add_text(plate, "", {-0.5f, 0}, {.size = 0.62f, .color = ink, .fit_width = 4});
  TextMesh& place = add_text(plate, "", {2.35f, 0}, {.size = 0.42f, .color = palette::slate});
  plate.add<EachFrame>([&name, &place, &showroom] {
    // The number counts from zero: 2 shows the taxi's name and a place of 3.
    name.text = design_of(showroom_car(showroom.i).kind).name;
    place.text = formatted("{} / {}", showroom.i + 1, carunlocking::cars);
  });
}

/// The balance, and the key that earns more, in the top right corner.
TextMesh& add_purse(Object& screen, carunlocking& showroom) {
  Object& corner = add_anchor(screen, {1, 1});
  const Vec2 pill{3.3f, 1.15f};
  // Measured inwards from the corner: half the pill plus the margin puts its right edge exactly
  // one margin from the side.
  const Vec2 centre{-pill.x / 2 - margin, -pill.y / 2 - margin - 0.2f};
  Object& purse = add_sprite(corner, "Purse", centre, pill, paper_look(0.57f)).object();
  add_coin_icon(purse, {-pill.x / 2 + 0.6f, 0}, 0.8f);
  TextMesh& balance = add_text(purse, "0", {0.35f, 0}, {.size = 0.6f, .color = ink, .fit_width = 2.2f}, "Balance");

  const Vec2 key{pill.x, smallest_button};
  Button& add_coins = add_button(corner, "AddCoinsBtn", {centre.x, centre.y - pill.y / 2 - 0.3f - key.y / 2}, key,
                                 key_look(palette::orange, 0.45f), {showroom, &carunlocking::adfordollars});
  add_icon(add_coins.object(), icons::advert, {-0.75f, 0}, 0.75f);
  add_text(add_coins.object(), formatted("+{}", carunlocking::coin_reward), {0.4f, 0}, {.size = 0.55f});
  return balance;
}

}  // namespace

Object& add_showroom(Object& parent) {
  Object& screen = parent.add_child("Showroom");
  auto& showroom = screen.add<carunlocking>();
  const ShowroomStage stage = add_showroom_stage();
  screen.add<screens::Companion>(stage.root);
  Object& pad = screen.add_child("TurnPad");
  pad.add<Control>(Vec2{100, Screen::plane_height + 1});
  showroom.Carno = stage.cars;
  showroom.cam = stage.views;
  // Round the foot of the table, so that the moving view's poses keep their meaning below its new parent.
  auto& orbit = showroom.cam[0]->add<game::MoveCam>();
  orbit.target = stage.root;
  orbit.naturalMotion = true;
  // Until something enables the orbit, the first view keeps its set poses and a drag turns the
  // table.
  orbit.set_enabled(false);
  // Left until the start because the poses, hints and buttons it may need are assigned only
  // further down.
  screen.add<OnStart>(Action(showroom, &carunlocking::camtrue));
  pad.add<TurnByDrag>(showroom, stage.table);
  showroom.positons = stage.positions;
  showroom.rotations = stage.angles;

  screens::add_title(screen, "Showroom");
  screens::add_menu_key(screen, {showroom, &carunlocking::mainsence});
  showroom.dollar = add_purse(screen, showroom);
  showroom.bac = screens::add_edge_arrow(screen, "PreviousBtn", -1, {showroom, &carunlocking::back}).object();
  showroom.nex = screens::add_edge_arrow(screen, "NextBtn", 1, {showroom, &carunlocking::next}).object();
  add_name_plate(screen, showroom);

  showroom.loc = add_sprite(screen, "Lock", {-3.1f, plate_y + 0.55f}, Vec2{1.1f}, lock_look(0.55f)).object();
  constexpr TextStyle hint{.size = 0.42f, .fit_width = 8, .outline = ui::ink};
  showroom.pop1 = add_text(screen, "Watch a short advert to unlock this car", {0, hint_y}, hint, "RewardHint").object();
  showroom.pop2 = add_text(screen, "For sale: pay with the coins you collect", {0, hint_y}, hint, "PriceHint").object();
  showroom.connect = add_text(screen, "Drag to look around", {0, hint_y}, hint, "DragHint").object();

  Button& drive = add_word_button(screen, "SelectBtn", {0, action_y}, 5.2f, palette::green, icons::play, "Drive",
                                  {showroom, &carunlocking::selet});
  drive.object().add<Prompt>();
  showroom.sel = drive.object();
  showroom.unloc = add_word_button(screen, "UnlockBtn", {0, action_y}, 5.2f, palette::orange, icons::advert, "Unlock",
                                   {showroom, &carunlocking::adforunlock})
                       .object();
  Button& buy = add_word_button(screen, "BuyBtn", {0, action_y}, 5.2f, palette::yellow, icons::coin, "10000",
                                {showroom, &carunlocking::Lock});
  showroom.buy = buy.object();
  // Found by the child's name, so this depends on `add_word_button` calling its label "Text".
  showroom.price = buy.object().child("Text").get<TextMesh>();
  showroom.enough = screens::add_notice(screen, "NotEnoughCoins", {0, 2.6f}, icons::coin, palette::red,
                                        "Not enough coins yet. Collect more in free drive.");
  screen.set_active(false);
  return screen;
}

}  // namespace content
