#include "content/campaigns/market/market_day.h"

#include "content/art/market_goods.h"
#include "content/art/mesh_kit.h"
#include "content/art/people.h"
#include "content/campaigns/markers.h"
#include "content/campaigns/market/banner_aside.h"
#include "content/campaigns/market/drag_cue.h"
#include "content/campaigns/market/hall_ways.h"
#include "content/campaigns/market/market_sets.h"
#include "content/campaigns/story.h"
#include "content/campaigns/supplies.h"
#include "content/sounds/sounds.h"
#include "content/worlds/harbour/harbour_plan.h"
#include "controllers/car/car_controller.h"
#include "controllers/car/car_recovery.h"
#include "controllers/paths/path_follower.h"
#include "controllers/roads/lane.h"
#include "engine/animation/animation.h"
#include "engine/audio/audio_source.h"
#include "engine/base/text.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/mesh_renderer.h"
#include "engine/tween/tween.h"
#include "game/core/hud.h"
#include "game/missions/load_placement.h"
#include "game/missions/point_course.h"
#include "game/scenery/pulsing_markers.h"
#include "game/scenery/street_life.h"

namespace content {
namespace {

using game::controlswitch;
using game::Drag2;
using game::levelcompl;
using game::state;
namespace goods = market_goods;

struct Shopping {
  int level;
  std::string_view title, text;
};

constexpr Shopping shopping[] = {
    {1, "First Shop", "Walk to the shopping cart and sit. Fetch the bread, then pay at the till."},
    {2, "Two Things", "Sit in the cart, fetch two things from the shelves and pay at the till."},
    {3, "Weekly Shop", "Four things on the list today. Drive between the shelves and fill the basket."},
    {4, "Big Basket", "Six things to fetch, all round the hall. Then pay the bill at the till."},
    {5, "Cash First", "No money! Draw $100 at the cash machine, then fetch two things and pay."},
    {6, "Market Run", "Draw $200 at the cash machine, fetch three things and pay at the till."},
    {7, "Picnic", "Draw $250 for the picnic, then fetch four things from the shelves."},
    {8, "Family Shop", "Draw $300, fetch five things for the family and pay at the till."},
    {9, "Party Food", "Draw $350 for the party, fetch six things and pay at the till."},
    {10, "Market Day", "The big shop: draw $400, fetch seven things and pay at the till."},
};

/// The course's spots lie round this point of their own space, which the anchor puts in the hall's middle aisle.
constexpr Vec2 course_middle{-350.8f, -63.3f};
constexpr Vec2 course_in_hall{0, -148};
/// The basket's floor stands this high above the cart's anchor, where the loads come down.
constexpr float load_lift = goods::basket_floor - 0.5f;
/// The top board of a shelf, where the goods wait.
constexpr float shelf_board = 1.15f;
/// A stand beside each spot, across the way that the goods slide.
constexpr float shelf_from_spot = 2.8f, goods_from_spot = 2.55f, shelf_length = 1.6f, shelf_depth = 0.8f;
constexpr float goods_scale = 1.6f;
constexpr float point_ring_scale = 1.6f;
/// Each spot of the course pulses with a member of its own; the seat takes the first member, the cash machine the
/// second, and the till the family's head.
constexpr PulseMember spot_pulses[] = {
    pulse_member<game::scale3>, pulse_member<game::scale4>, pulse_member<game::scale5>, pulse_member<game::scale6>,
    pulse_member<game::scale7>, pulse_member<game::scale8>, pulse_member<game::scale9>};
/// The stand's top rail, and the balloons that may be tied to it.
constexpr float shop_shelf_top = 1.7f;
constexpr Color balloon_colours[] = {palette::red, palette::yellow, palette::pink, palette::teal};
/// The cart comes into a spot straight, from this far behind it.
constexpr float run_in = 3;

constexpr float cart_top_speed = 20;  ///< km/h
constexpr Pose cart_start{{6, 0, -116}, 180};
constexpr Vec3 walker_start{0, 0, -97};
constexpr Vec3 cash_machine_spot{-8, 0, -107};
constexpr Vec3 inside_door{0, 0, -108};
constexpr float walking_look_ahead = 2.5f;

Vec3 course_to_world(Vec2 point) {
  const Vec2 world = point - course_middle + course_in_hall;
  return {world.x, 0, world.y};
}

std::vector<Vec3> straight_way(Vec3 from, Vec3 to) {
  std::vector<Vec3> way;
  const int steps = std::max(1, int(flat_distance(from, to) / 1.5f));
  for (int i = 0; i <= steps; ++i) way.push_back(glm::mix(from, to, float(i) / float(steps)));
  return way;
}

/// Shows only the next point of the course, and none while the cart is held there. The stand of each point is out
/// until the cart moves on, and its goods from then on.
class CourseDisplay final : public Behaviour {
 public:
  struct Point {
    ObjectRef ring, stand, goods, handle;
    bool met = false;      ///< The cart has been held there.
    bool carried = false;  ///< Its goods are down in the basket, which takes them along.
  };

  CourseDisplay(ObjectRef walker, ObjectRef basket) : walker_(walker), basket_(basket) {}

  void on_update() override {
    const bool seated = !walker_->active_self();
    const int now = seated ? state().point : 0;
    for (int number = 0; Point & point : points) {
      const bool here = now == number;
      point.met = point.met || (here && state().pointstop);
      point.ring->set_active(seated && here && !state().pointstop && !point.met);
      point.stand->set_active(here);
      point.goods->set_active(now >= number);
      point.handle->set_active(now >= number);
      if (point.met && !point.carried && !point.handle->try_get<Drag2>()) carry(*point.goods);
      point.carried = point.carried || (point.met && !point.handle->try_get<Drag2>());
      ++number;
    }
  }

  std::vector<Point> points;

 private:
  /// The goods that are down go along with the cart, each to a place of its own in the basket.
  void carry(Object& goods) {
    goods.set_parent(basket_, Space::world);
    const int place = carried_++;
    const Vec3 in_basket{place % 2 == 0 ? -0.28f : 0.28f, 0.02f + 0.22f * float(place / 6),
                         0.3f * float(place / 2 % 3 - 1)};
    tween::move_to(goods, Tween{.time = 0.3f}.to(in_basket));
  }

  ObjectRef walker_, basket_;
  int carried_ = 0;
};

/// Builds a level piece by piece, keeping what the later pieces refer to.
class MarketBuilder {
 public:
  MarketBuilder(Stage& stage, const Shopping& level)
      : stage_(stage),
        level_(level.level),
        shopping_(level),
        course_(stage.level.add_child("Course", {course_in_hall.x - course_middle.x, -levelcompl::spot_height,
                                                 course_in_hall.y - course_middle.y})),
        loads_(stage.level.add_child("Loads", course_.local_position() + Vec3{0, load_lift, 0})),
        ways_({harbour::market_hall_floor.x + 1.5f, harbour::market_hall_floor.y + 1.5f,
               harbour::market_hall_floor.width - 3, harbour::market_hall_floor.height - 3}) {
    for (const Place& shelf : harbour::market_shelves)
      ways_.block({shelf.position.x - 0.9f, shelf.position.z - 20, 1.8f, 40});
    ways_.block({harbour::market_till.position.x - 3.2f, harbour::market_till.position.z - 1.6f, 1.4f, 3.2f});
  }

  void build() {
    add_cart();
    add_walk();
    add_course();
    add_till();
    if (game::atmcard::amount_for(level_) > 0) add_cash_machine();
    add_coins(stage_, coin_way_, std::max(3, int(coin_way_.size() / 12)), {.gap = 1.6f, .size = 0.5f});
    add_drag_hint();
    stage_.level.add<BannerAside>([sets = sets_] {
      return std::any_of(sets.begin(), sets.end(), [](const ObjectRef& set) { return set && set->active_self(); });
    });
    add_shoppers();
    stage_.set_weather(Weather::clear_day);  // Under the hall's roof.
    add_opening(stage_, shopping_.title, shopping_.text);
  }

 private:
  /// Shoppers stroll round the side aisles and across the front of the hall, clear of the course.
  void add_shoppers() {
    const Rect hall = harbour::market_hall_floor;
    const float front = hall.max().y - 9, back = hall.y + 5;
    const std::vector<std::vector<Vec3>> rounds = {
        {{-21, 0, back}, {-21, 0, front}, {-35, 0, front}, {-35, 0, back}},
        {{21, 0, front}, {21, 0, back}, {35, 0, back}, {35, 0, front}},
        {{-18, 0, front + 3}, {18, 0, front + 3}, {18, 0, front + 1.5f}, {-18, 0, front + 1.5f}},
    };
    int look = level_ * 7;
    for (const std::vector<Vec3>& corners : rounds) {
      const std::vector<Vec3> walk = controllers::lane_round(corners, 0, 1.5f);
      for (const float share : {0.f, 0.33f, 0.66f}) {
        Object& shopper = stage_.level.add_child("Shopper", corners.front());
        const float length = controllers::length_of(walk);
        shopper.add<controllers::PathFollower>(
            walk, controllers::PathSettings{.speed = 1.1f, .looped = true, .start_distance = share * length});
        Object& person = make_person(shopper, PersonLook::adult(look++));
        person.get<Animation>().play("Walk");
        // Most carry a basket of what they have bought, in the hand.
        if (look % 3 != 0)
          person.child("Body/Right arm")
              .add_child("Basket", {0, -0.56f, 0})
              .add<MeshRenderer>(goods::hand_basket(look));
        person.add<game::StepAside>(stage_.player);
      }
    }
  }

  /// The hint of the live drag, in a line under the clock.
  void add_drag_hint() {
    Sprite& card = ui::add_sprite(stage_.hud.canvas, "DragHint", {0, 3.25f}, {8.5f, 0.95f}, ui::paper_look());
    TextMesh& line = ui::add_text(card.object(), "", {0.35f, 0}, {.size = 0.5f, .color = ui::ink, .fit_width = 8});
    Object& hand = ui::add_icon(card.object(), icons::grab, {-3.8f, 0}, 0.7f, palette::orange).object();
    card.object().set_local_scale(0);
    stage_.level.add<ui::EachFrame>([&card, &line, &hand] {
      const DragCue* live = nullptr;
      for (const DragCue* cue : DragCue::all())
        if (cue->is_cue() && cue->in_hint_line) live = cue;
      card.object().set_local_scale(live ? 1 : 0);
      if (!live || line.text == live->hint) return;
      // The card fits its line, with the hand before it.
      line.text = live->hint;
      card.size.x = line.extent().x + 1.5f;
      hand.set_local_position({-card.size.x / 2 + 0.55f, 0, 0});
    });
  }

  void add_cart() {
    const Vec3 local = cart_start.position - course_.local_position();
    cart_ = &stage_.add_vehicle(course_, {.kind = VehicleKind::quad_bike, .paint = palette::blue},
                                {local, cart_start.heading});
    game::freeze_vehicle(*cart_);
    // A cart in a hall full of shoppers keeps to a brisk walk's pace, and turns tight.
    cart_->get<controllers::CarController>().settings().top_speed = cart_top_speed;
    // The hall has no road to be put back on: a cart that tips over is set back where it last stood safely.
    cart_->get<controllers::CarRecovery>().choose_place = [](const Pose& last_safe) { return last_safe; };
    for (const char* part : {"Body", "Wheels"}) cart_->child(part).set_local_scale(0);
    cart_->add_child("Cart").add<MeshRenderer>(goods::shopping_cart());
    // Whoever sits down rides on the seat behind the basket.
    Object& rider = cart_->add_child("Rider", {0, goods::seat_height, goods::seat_z});
    rider.add<MeshRenderer>([] {
      MeshKit kit;
      add_seated_person(kit, PersonLook::shopper());
      return kit.finish();
    }());
    rider.set_active(false);
    rider_ = rider;
    basket_ = cart_->add_child("Basket", {0, goods::basket_floor, 0});
    course_rules_ = &cart_->add<levelcompl>();
    course_rules_->control = spare_slots(levelcompl::control_slots);
    course_rules_->control.put(0, stage_.hud.controls.driving);
    cart_camera_ = &Stage::add_follow_camera(stage_.vehicle_views, *cart_, driving_depth);
    cart_camera_->set_active(false);
  }

  void add_walk() {
    Object& walker = stage_.add_walker(stage_.level, {walker_start, 180}, PersonLook::shopper());
    Stage::add_follow_camera(stage_.level, walker, walking_depth);
    seat_ring_ = &add_ring(stage_.level, cart_start.point({1.7f, 0, 0}), "MissionCollider",
                           {icons::shopping, palette::blue, "Walk to the shopping cart"}, pulse_member<game::scale1>);
    seat_ring_->set_active(true);
    seat_ring_->get<game::Goal>().look_ahead = walking_look_ahead;
    // In through the door, then across to the cart.
    seat_ring_->get<game::Goal>().way = straight_way(walker_start, inside_door);
    for (const Vec3 step : straight_way(inside_door, seat_ring_->position()))
      seat_ring_->get<game::Goal>().way.push_back(step);
    auto& seat = walker.add<controlswitch>();
    seat.controls = spare_slots(controlswitch::control_slots);
    seat.points = spare_slots(controlswitch::point_slots);
    seat.cam = spare();
    seat.cam1 = *cart_camera_;
    Object& button = Hud::add_action_button(stage_.hud.actions, "SitBtn", icons::enter, "Sit", "Sit in the cart",
                                            {seat, &controlswitch::Sit});
    button.set_active(false);
    seat.sitbtn = button;
    // Sitting down frees the cart; the course begins at its first point whatever the seat's trigger left behind.
    Object& seated = stage_.level.add_child("Seated");
    seated.add<OnStart>([&cart = *cart_, &walker, &ring = *seat_ring_, rider = rider_] {
      game::free_vehicle(cart);
      walker.set_active(false);
      rider->set_active(true);
      ring.set_active(false);
      state().point = 0;
    });
    seated.set_active(false);
    seat.controls.put(controlswitch::vehicle_controls, seated);
    walker_ = &walker;
    seat_ = &seat;
    coin_way_ = straight_way(walker_start, cart_start.position);
  }

  void add_course() {
    display_ = &course_.add<CourseDisplay>(*walker_, basket_);
    Object& honey = spare("Marker");
    honey.add<game::scale>().set_enabled(false);
    std::vector<const levelcompl::Spot*> spots;
    for (int point = 0; const levelcompl::Spot* spot = levelcompl::spot_for(level_, point); ++point) {
      spots.push_back(spot);
      add_stand(point, *spot, *Drag2::row_for(level_, point), honey);
      if (level_ == 1) break;
    }
    // With every stand in place, the ways from one spot to the next go round them.
    Vec3 from = cart_start.position;
    for (size_t point = 0; point < spots.size(); ++point) {
      const Vec3 at = course_to_world({spots[point]->x, spots[point]->z});
      // Only the stand of the next spot is out, so only that one is in the way.
      std::vector<Vec3> way = ways_.way(from, at - direction_of(spots[point]->yaw) * run_in, {stand_areas_[point]});
      for (const Vec3 step : straight_way(way.back(), at)) way.push_back(step);
      game::Goal& goal = display_->points[point].ring->get<game::Goal>();
      goal.way = way;
      coin_way_.insert(coin_way_.end(), way.begin(), way.end());
      from = at;
    }
    last_spot_ = from;
  }

  void add_stand(int point, const levelcompl::Spot& spot, const Drag2::Row& row, Object& honey) {
    const goods::Goods kind = goods::all_goods[size_t(level_ - 1 + point) % std::size(goods::all_goods)];
    const std::string name = goods::goods_name(kind);
    const Vec3 at = course_to_world({spot.x, spot.z});
    Object& ring = add_ring(stage_.level, at, "Point", {icons::shopping, palette::orange, "Drive to the " + name},
                            spot_pulses[size_t(point) % std::size(spot_pulses)]);
    ring.get<game::Goal>().look_ahead = 5;
    // Wide enough for the cart to meet it without brushing the stand; the cart is then put on the spot exactly.
    ring.set_local_scale(point_ring_scale);
    CourseDisplay::Point& shown = display_->points.emplace_back();
    shown.ring = ring;

    // The goods wait on a stand beside the spot, on the side away from the middle, and slide across into the basket.
    const bool along_x = row.axis == Drag2::Axis::x;
    const float slide_to = row.axis == Drag2::Axis::y ? Drag2::carried_to_z : row.slide_to;
    const float middle = along_x ? course_middle.x : course_middle.y;
    const float side = slide_to < middle ? -1.f : 1.f;
    const auto beside = [&](float distance) {
      return along_x ? Vec3{slide_to + side * distance, 0, spot.z} : Vec3{spot.x, 0, slide_to + side * distance};
    };
    Object& shelf = course_.add_child("Shelf", beside(shelf_from_spot) + Vec3{0, levelcompl::spot_height, 0});
    shelf.set_local_euler({0, along_x ? side * 90 : (side > 0 ? 0.f : 180.f), 0});
    shelf.set_local_scale({1, 1, shelf_depth});
    shelf.add<MeshRenderer>(goods::shop_shelf(shelf_length));
    // Solid up to the top board, so that a finger on the goods finds their handle.
    shelf.add<BoxCollider>(Vec3{shelf_length, shelf_board, 1}, Vec3{0, shelf_board / 2, 0});
    const Vec3 middle_of_shelf = shelf.position();
    const Vec2 half = along_x ? Vec2{shelf_depth, shelf_length} / 2.f : Vec2{shelf_length, shelf_depth} / 2.f;
    stand_areas_.push_back({middle_of_shelf.x - half.x, middle_of_shelf.z - half.y, 2 * half.x, 2 * half.y});
    shown.stand = shelf;
    if (point == 0) add_balloon(shelf);

    Object& load = loads_.add_child(name, beside(goods_from_spot) + Vec3{0, shelf_board - load_lift, 0});
    if (row.axis == Drag2::Axis::y) load.set_local_position({spot.x, shelf_board - load_lift, row.slide_to});
    load.add<MeshRenderer>(goods::goods(kind));
    // Larger than life, so that they can be seen from the seat and followed under a thumb.
    load.set_local_scale(goods_scale);
    shown.goods = load;
    Object& handle = loads_.add_child("Handle", load.local_position());
    add_trigger<BoxCollider>(handle, Vec3{1}, Vec3{0, 0.4f, 0});
    handle.add<AudioSource>(sounds::coin());
    Object& glow = handle.add_child("Glow", {0, 0.02f, 0});
    glow.add<MeshRenderer>([] {
      MeshKit kit;
      kit.lathe(Vec3{0}, {{0.45f, 0}, {0.45f, 0.03f}, {0.34f, 0.03f}, {0.34f, 0}}, glowing(palette::yellow), 16);
      return kit.finish();
    }());
    shown.handle = handle;
    auto& drag = handle.add<Drag2>();
    drag.card = load;
    drag.honey = honey;
    drag.obj = spare_slots(1);
    drag.controls = spare_slots(Drag2::control_slots);
    drag.controls.put(3, stage_.hud.controls.driving);
    drag.controls.put(Drag2::held_vehicle, *cart_);
    endings_.push_back(&drag);
    const auto is_now = [point, &handle] {
      return state().pointstop && state().point == point && handle.try_get<Drag2>() != nullptr;
    };
    handle.add<DragCue>(handle, basket_, "Drag the " + name + " into the basket", is_now).pulse = glow;
  }

  /// A balloon tied to the first stand, for fun: tapped while the cart waits there, it floats off out of sight. The
  /// level asks nothing of it.
  void add_balloon(Object& shelf) {
    constexpr float string = 1.3f, radius = 0.3f;
    Object& balloon = shelf.add_child("Balloon", {shelf_length / 2 - 0.1f, shop_shelf_top + string, 0.3f});
    balloon.set_local_scale({1, 1, 1 / shelf_depth});
    balloon.add<MeshRenderer>([colour = balloon_colours[size_t(level_) % std::size(balloon_colours)]] {
      MeshKit kit;
      kit.rod({0, -string, 0}, {0, 0, 0}, 0.008f, palette::white, 3);
      kit.ball({0, radius, 0}, {radius, radius * 1.2f, radius}, glossy(colour), 8);
      return kit.finish();
    }());
    balloon.set_tag("Ok");
    add_trigger<BoxCollider>(balloon, Vec3{3 * radius}, Vec3{0, radius, 0});
    balloon.add<game::buttoncode>();
  }

  void add_till() {
    const Vec3 till = {harbour::market_till.position.x + 4, 0, harbour::market_till.position.z};
    Object& ending = add_ring(stage_.level, till, "endingpoint", {icons::coin, palette::green, "Drive to the till"});
    ending.get<game::Goal>().way = ways_.way(last_spot_, till);
    coin_way_.insert(coin_way_.end(), ending.get<game::Goal>().way.begin(), ending.get<game::Goal>().way.end());
    for (Drag2* drag : endings_) drag->controls.put(Drag2::last_stretch, ending);
    // The cashier waits behind the counter, facing those who come to pay.
    Object& cashier = stage_.level.add_child("Cashier", harbour::market_till.position + Vec3{-3.6f, 0, 0});
    cashier.set_local_euler({0, 90, 0});
    make_person(cashier, {.top = palette::green,
                          .bottom = palette::navy,
                          .hair = PersonLook::Hair::bun,
                          .clothes = PersonLook::Clothes::uniform});
    const TillSet set = add_till_set(stage_);
    sets_.push_back(set.root);
    course_rules_->control.put(levelcompl::end_object, set.root);
    set.root.add<OnStart>([&playing = stage_.hud.playing, &map = stage_.hud.map] {
      playing.set_active(false);
      map.set_active(false);
    });
  }

  void add_cash_machine() {
    const CashMachineSet set = add_cash_machine_set(stage_);
    sets_.push_back(set.root);
    Object& machine = stage_.level.add_child("CashMachine", cash_machine_spot + Vec3{0, 0, 2.2f});
    machine.set_local_scale(0.45f);
    machine.add<MeshRenderer>(goods::cash_machine_front());
    Object& ring = add_ring(stage_.level, cash_machine_spot, "AtmOn",
                            {icons::coin, palette::green, "Walk to the cash machine"}, pulse_member<game::scale2>);
    ring.set_active(true);
    ring.get<game::Goal>().look_ahead = walking_look_ahead;
    ring.get<game::Goal>().way = straight_way(walker_start, inside_door);
    for (const Vec3 step : straight_way(inside_door, cash_machine_spot)) ring.get<game::Goal>().way.push_back(step);
    seat_ring_->get<game::Goal>().way = straight_way(cash_machine_spot, seat_ring_->position());
    seat_ring_->set_active(false);
    // The seat frees the bodies in these two slots at some levels: here both hold the cart, which it frees anyway.
    seat_->controls.put(controlswitch::freed_body, *cart_);
    seat_->controls.put(controlswitch::second_freed_body, *cart_);
    // The seat also switches the first of the machine's slots on, so that only opens the set until the money is out.
    Object& in_use = stage_.level.add_child("CashMachineInUse");
    in_use.add<ui::EachFrame>(
        [&root = set.root, &panel = set.panel, &playing = stage_.hud.playing, &map = stage_.hud.map] {
          const bool open = state().arrowcount == 0;
          // The countdown stands still at the machine, and the HUD gives the screen to it.
          if (root.active_self() != open) game::hud::show_clock(!open);
          for (Object* hud : {&playing, &map}) hud->set_local_scale(open ? 0 : 1);
          root.set_active(open);
          panel.set_active(open);
        });
    in_use.set_active(false);
    seat_->controls.put(7, in_use);
    set.machine.controls.put(5, *seat_ring_);
  }

  Stage& stage_;
  int level_;
  const Shopping& shopping_;
  Object &course_, &loads_;
  Object* cart_ = nullptr;
  ObjectRef basket_, rider_;
  Object* cart_camera_ = nullptr;
  Object* walker_ = nullptr;
  Object* seat_ring_ = nullptr;
  controlswitch* seat_ = nullptr;
  levelcompl* course_rules_ = nullptr;
  CourseDisplay* display_ = nullptr;
  std::vector<Rect> stand_areas_;
  std::vector<Drag2*> endings_;
  std::vector<ObjectRef> sets_;  ///< The sets that fill the screen while they are in use.
  std::vector<Vec3> coin_way_;
  Vec3 last_spot_{0};
  HallWays ways_;
};

}  // namespace

Campaign market_day() {
  std::vector<LevelCard> cards;
  // Each card shows the level's first stop on the course.
  for (const Shopping& level : shopping) {
    const levelcompl::Spot& first = *levelcompl::spot_for(level.level, 0);
    cards.push_back({level.level, level.title, {course_to_world({first.x, first.z}), first.yaw}});
  }
  return {
      "market",   "Market Day",
      cycle_mode, harbour_environment,
      cards,      [](Stage& stage, int level) {
            MarketBuilder(stage, *game::row_for_level(shopping, level)).build(); }};
}

}  // namespace content
