/*
 * Runs a walk from one ticket to the next. Standing in a ticket point stores it and offers the
 * button; the button destroys the stored point, counts the ticket and shows the slots that go with
 * it. The third ticket leads to controlfalse, which starts the level's next part or ends the
 * level. The shared count must be 1 when the walk begins.
 */
#include "game/missions/tickets.h"

#include "engine/physics/collider.h"
#include "game/core/hud.h"

namespace game {
namespace {

constexpr Ticket::Round rounds[] = {{1, 0, 0, 2}, {4, 3, 2, 3}, {6, 0, 0, 2}};
constexpr int second_part_point = 5;

}  // namespace

const Ticket::Round* Ticket::round_of(int level) { return row_for_level(rounds, level); }

void Ticket::on_trigger_stay(Collider& other) {
  if (other.tag() != "Ticket") return;
  point = other.object();
  offer_button(*ticketbtn, true);
}

void Ticket::on_trigger_exit(Collider& other) {
  if (other.tag() == "Ticket") offer_button(*ticketbtn, false);
}

void Ticket::tickbtn() {
  offer_button(*ticketbtn, false);
  point->destroy();
  const Round* round = round_of(current_level());
  // The count is one ahead of the tickets taken: at 2 on level 4, taken is 1, so ticket slot 4 and
  // point slot 3 come on.
  const int taken = state().count - 1;
  if (!round || taken < 0 || taken >= tickets_to_take) return;

  ++state().count;
  tickets[round->first_ticket + taken]->set_active(true);
  // Levels 1 and 6 have two points, so their third ticket shows none.
  if (taken < round->points) points[round->first_point + taken]->set_active(true);
  if (taken + 1 < tickets_to_take) return;
  if (current_level() == 1) state().gamewin = true;
  controlfalse();
}

void Ticket::controlfalse() {
  if (current_level() == 4) {
    vehicle_pose.put(*cars[0]);
    cars[0]->set_active(true);
    tell_story(0);
  } else if (current_level() == 6) {
    hud::allow_pause(false);
    state().part1 = true;
    points[second_part_point]->set_active(true);
    controls.switch_on(second_part_controls);
    tell_story(2);
  } else {
    controls.switch_off(walking_controls);
    hud::show_pause(false);
    call_after(1, end_level);
  }
}

void Ticket::tell_story(int old_text) {
  storytext[old_text]->set_active(false);
  storytext[old_text + 1]->set_active(true);
  storybg->set_local_scale(1);
  call_after(4, &Ticket::StoryFalse);
}

void Ticket::StoryFalse() {
  hud::allow_pause(true);
  storybg->set_active(false);
}

}  // namespace game
