#include "game/menus/loading_indicators.h"

#include "engine/tween/tween.h"

namespace game {

// One cycle lasts 3.15 s: a dot a second, then a short dark pause.
void Loadingdots::on_start() {
  dots[0]->set_active(true);
  call_after(1, &Loadingdots::wait);
}

void Loadingdots::wait() {
  dots[1]->set_active(true);
  call_after(1, &Loadingdots::wait1);
}

void Loadingdots::wait1() {
  dots[2]->set_active(true);
  call_after(1, &Loadingdots::wait2);
}

void Loadingdots::wait2() {
  for (const int dot : {2, 1, 0}) dots[dot]->set_active(false);
  call_after(0.15f, &Loadingdots::wait3);
}

void Loadingdots::wait3() {
  dots[0]->set_active(true);
  call_after(1, &Loadingdots::wait);
}

void loadingrota::on_start() {
  tween::rotate_to(object(), {.z = -1080, .speed = 100, .ease = Ease::linear, .loop = Loop::loop});
}

}  // namespace game
