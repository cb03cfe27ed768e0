#include "content/campaigns/icecream/delivery.h"

#include "content/campaigns/icecream/cart.h"
#include "content/campaigns/icecream/wayside.h"
#include "content/campaigns/markers.h"
#include "content/campaigns/story.h"
#include "content/campaigns/supplies.h"
#include "controllers/roads/lane.h"
#include "engine/animation/animation.h"
#include "engine/base/text.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/scene/scene.h"
#include "game/core/game_controller.h"
#include "game/core/hud.h"
#include "game/scenery/named_arrows.h"
#include "game/vehicles/ice_cream_cart.h"

namespace content {
namespace {

using game::characterCollider;

Vec3 on_ground(Vec2 point) { return {point.x, 0, point.y}; }

Pose pose_along(const std::vector<Vec3>& way, float distance) {
  return {controllers::point_along(way, distance),
          heading_of(controllers::point_along(way, distance + 1) - controllers::point_along(way, distance - 1))};
}

/// Puts up the roadworks, and returns the way that winds between them.
std::vector<Vec3> lay_way(Object& parent, const Delivery& delivery) {
  std::vector<controllers::LaneCorner> corners;
  for (const Vec2 corner : delivery.corners) corners.push_back({on_ground(corner), 0});
  const std::vector<Vec3> middle = controllers::lane_along(corners, 1.5f, false);

  constexpr float swerve = 1.05f, swerve_length = 6.5f;
  std::vector<Vec3> way = middle;
  float side = 1;
  for (const float distance : delivery.roadworks) {
    const Pose place = pose_along(middle, distance);
    add_roadworks(parent, place.moved(x_axis * side * 0.85f), int(distance));
    for (Vec3& point : way) {
      const float nearness = 1 - glm::smoothstep(2.f, swerve_length, flat_distance(point, place.position));
      point -= right_of(place.forward()) * side * swerve * nearness;
    }
    side = -side;
  }
  return way;
}

/// The arrow that is found by name looks at objects that are found by name, and those stand where the guide leads.
void aim_named_arrow(Stage& stage, int level, Object& goal) {
  stage.guide_arrow.add<game::ArrowHandler>().arrow = goal;
  for (const game::ArrowHandler::Aim& aim : game::ArrowHandler::aims()) {
    if (aim.level != level) continue;
    stage.guide_arrow.set_name(std::string(aim.arrow));
    stage.guide.object().add_child(std::string(aim.target));
  }
  // Once the controller holds the level's object set, the set gives up its name, which may be such a target's.
  stage.level.add<OnStart>([&set = stage.level] { set.set_name("LevelObjects"); });
}

/// Ends the ride when the cart reaches the children: the countdown stops, and the level's own ending takes over.
class Arrival final : public Behaviour {
 public:
  explicit Arrival(Action celebrate) : celebrate_(std::move(celebrate)) {}

  void on_trigger_enter(Collider& other) override {
    if (other.tag() != "MissionCollider") return;
    game::state().gamewin = true;
    game::state().b_IsTimeEnable = false;
    // The closing scene has the screen to itself.
    game::hud::show(false);
    game::level_controller().map->set_active(false);
    other.object().set_active(false);
    celebrate_();
  }

 private:
  Action celebrate_;
};

/// It watches from the side of the path, where nothing stands in the way.
Object& add_closing_camera(Object& children, const RoadGraph& roads, int level) {
  const float side = children.to_local(roads.nearest(children.position(), true).point).x < 0 ? -1 : 1;
  // Level 7 borrows the camera of level 2.
  Object& camera = children.add_child(formatted("Level{}Camera", level == 7 ? 2 : level), {side * 5, 2.9f, -4.2f});
  auto& lens = camera.add<Camera>();
  lens.depth = cut_scene_depth;
  lens.field_of_view = 42;
  auto& pan = camera.add<game::lookat>();
  pan.target = children.add_child("Focus", {0, 1, -1.5f});
  pan.speed = side * 0.3f;
  return camera;
}

}  // namespace

Pose Delivery::destination() const {
  const Vec3 end = on_ground(corners.back());
  return {end, heading_of(end - on_ground(corners[corners.size() - 2]))};
}

void build(Stage& stage, const Delivery& delivery) {
  const int level = delivery.level;
  const std::vector<Vec3> way = lay_way(stage.world, delivery);
  const Cart cart = add_cart(stage, pose_along(way, 0));

  Object& goal = add_ring(stage.level, way.back(), "MissionCollider",
                          {icons::ice_cream, palette::pink, std::string(delivery.hint)});
  goal.set_name(formatted("Collider{}", level));
  goal.get<game::Goal>().way = way;
  goal.get<game::Goal>().look_ahead = 6;
  goal.set_active(true);
  aim_named_arrow(stage, level, goal);

  Object& children = add_waiting_children(stage.world, delivery.destination().moved(z_axis * 1.2f), level);
  Object& camera = add_closing_camera(children, stage.plan.roads, level);
  cart.object.add<characterCollider>();
  const bool ends_by_itself = level >= characterCollider::first_level && level <= characterCollider::last_level;
  const Action complete_later = ends_by_itself ? Action{} : Action{stage.controller, &game::GameController::camer};
  cart.object.add<Arrival>([&children, &camera, &pad = cart.pad, complete_later] {
    pad.set_local_scale(0);
    camera.set_active(true);
    children.get<Animation>().play();
    complete_later();
  });

  if (const auto* slide = game::move::slide_at(level)) add_sliding_arrow(stage.world, pose_along(way, 7), *slide);
  if (!delivery.roadworks.empty()) add_ducks(stage.world, pose_along(way, delivery.roadworks.front() - 9));
  add_coins(stage, way, std::max(4, int(controllers::length_of(way) / 24)), {.gap = 2.2f, .size = 0.55f});
  stage.set_weather(delivery.weather);
  add_opening(stage, delivery.title, delivery.text);
}

}  // namespace content
