/*
 * Builds the fights on foot: an armed player, soldiers walking looped beats among containers, and
 * the wiring of the kill count. add_gunner runs first, because its Gunner supplies the walker,
 * camera and on-screen controls that add_fight hands on to the soldiers, and it registers the
 * bullet templates they name. add_fight puts cover and soldiers below one parent, which
 * begin_with_the_countdown can then search to hold the soldiers back. After building, per-frame
 * callbacks carry the fight on, holding references to soldiers that may disappear while it runs.
 */
#include "content/campaigns/docks/foot_soldiers.h"

#include "content/art/combat_effects.h"
#include "content/art/soldiers.h"
#include "content/campaigns/markers.h"
#include "content/hud/overhead_bar.h"
#include "content/sounds/sounds.h"
#include "content/worlds/harbour/harbour_sites.h"
#include "controllers/camera/follow_camera.h"
#include "controllers/paths/path_follower.h"
#include "controllers/projectiles/shot.h"
#include "controllers/roads/lane.h"
#include "engine/audio/audio_source.h"
#include "engine/base/text.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/scene.h"
#include "game/opponents/soldiers.h"

namespace content::dock_wars {
namespace {

using game::state;

/// A soldier's root stands this far above the ground that it walks on, and its figure as far below the root, so that
/// a player on the same ground is 0.36 lower: inside one of the bands within which soldiers fight.
constexpr float root_height = 0.36f;
constexpr float overhead_bar_height = 2.25f;  ///< Above the ground.

// Registers by name the templates that Shooter and projectileShooter are given as "PlayerRound"
// and "SoldierBullet", so a rename has to be made in both places.
void define_bullets(const ui::ShooterControls& hud) {
  define_combat_effects();
  scene().define_template("PlayerRound", [](Object& round) {
    round.set_tag("Boss");
    auto& flight = round.add<controllers::Shot>();
    flight.lifetime = 1.5f;
    flight.linger = 0.5f;
    round.add<game::HealthPlayer>();
    add_tracer(round);
  });
  // The bar and the blood image are captured as references of their own, because the template
  // outlives this call and the `hud` argument with it.
  scene().define_template("SoldierBullet", [health = ObjectRef(hud.bar), blood = ObjectRef(hud.blood)](Object& bullet) {
    auto& flight = bullet.add<controllers::Shot>();
    flight.lifetime = 2;
    flight.linger = 0.5f;
    auto& rules = bullet.add<game::EnemyHealth>();
    rules.Healthfilling = health;
    rules.Bloodimg = blood;
    add_tracer(bullet, rgb(0xff8a5c));
  });
}

// Body and trim are merged into one mesh, so that each container needs a single renderer.
MeshPtr container_mesh(Color paint) {
  Model model = harbour::shipping_container(paint);
  MeshKit kit;
  kit.append(*model.body.finish());
  kit.append(*model.trim.finish());
  return kit.finish();
}

void add_cover(Object& parent, const Cover& cover, int number) {
  // Built on the first call and shared by every container afterwards, one mesh for each colour.
  static const std::vector<MeshPtr> meshes = [] {
    std::vector<MeshPtr> made;
    for (const Color paint : harbour::container_colors) made.push_back(container_mesh(paint));
    return made;
  }();
  const Vec3 size = harbour::container_size;
  for (int level = 0; level < cover.high; ++level) {
    // Each level is raised by whole container heights: a stack of two has its boxes at 0 and at
    // size.y.
    Object& box = parent.add_child("Cover", on_ground(cover.at, size.y * float(level)), {0, cover.heading, 0});
    // Adding the level to the number moves a stacked box on to the next colour, and the remainder
    // wraps round at the end of the list.
    box.add<MeshRenderer>(meshes[size_t(number + level) % meshes.size()]).draw_distance = 220;
    // The box's origin is at its base, so the collider's centre is lifted by half the height.
    box.add<BoxCollider>(size, y_axis * (size.y / 2));
  }
}

/// One soldier on its beat, with its health bar and its marker, which the watch switches on.
struct Soldier {
  Ref<game::projectileShooter> rules;  ///< Empty once the soldier has been taken away.
  ObjectRef marker;
};

/// The beat at a height, closed: its last point is its first.
std::vector<Vec3> closed_loop(const Beat& beat, float height) {
  // Needs at least one turn, as the first is repeated at the end. Two turns A and B give A, B, A:
  // a walk there and back.
  std::vector<Vec3> loop;
  for (const Vec2 turn : beat.turns) loop.push_back(on_ground(turn, height));
  loop.push_back(loop.front());
  return loop;
}

Soldier add_soldier(Object& parent, const Beat& beat, int number, const Gunner& gunner) {
  std::vector<Vec3> loop = closed_loop(beat, root_height);
  // Measured while the loop is still closed, so that the way back counts: two turns 16 m apart
  // make 32 m, and a share of 0.25 starts the soldier 8 m along.
  const float start_distance = beat.start_share * controllers::length_of(loop);
  loop.pop_back();  // The follower closes a looped path itself.
  Object& root = parent.add_child("Soldier", loop.front());
  root.set_tag("Enemy");
  make_soldier(root.add_child("Model", -y_axis * root_height), number);
  // Heights here are given from the ground and then lowered by root_height, since children are
  // placed relative to the raised root. The hitbox's middle is thus 0.85 above the ground.
  Object& hitbox = root.add_child("Hitbox", y_axis * (0.85f - root_height));
  hitbox.set_tag("Enemy");
  hitbox.add<BoxCollider>(Vec3{0.7f, 1.75f, 0.55f});
  hitbox.add<game::HealthPlayer>();
  ui::add_overhead_bar(root, overhead_bar_height - root_height, 1.6f);
  auto& report = root.add<AudioSource>(sounds::gun_shot());
  report.range = 120;

  // It stops dead to fight, rather than turning back along its path as it brakes.
  root.add<controllers::PathFollower>(
      loop,
      controllers::PathSettings{.speed = beat.speed, .looped = true, .start_distance = start_distance, .braking = 40});
  auto& rules = root.add<game::projectileShooter>();
  // The path runs through the "Model" child, so the figure has to be built before this lookup.
  rules.gun = root.child("Model/Person/Body/Rifle/Muzzle");
  rules.player = gunner.walker;
  rules.bullet = "SoldierBullet";
  rules.flash = "GunFlash";
  rules.Bloodimg = gunner.controls.blood;
  Object& marker = add_pointer_goal(root, {0, overhead_bar_height + 0.9f - root_height, 0}, 1.1f,
                                    {icons::aim, palette::red, "Take out the soldier"});
  return {rules, marker};
}

/// Keeps the marker of the soldier nearest the player on, so that the guide leads to one soldier at a time, and
/// counts the kills in the hint. The camera looks over the containers for that soldier once the player is near.
void watch_soldiers(Object& level, std::vector<Soldier> soldiers, const Gunner& gunner, int target) {
  // Also 2 m beyond the player's own range of 18, so the camera has its soldier in focus before a
  // shot can reach him.
  constexpr float in_sight = 20;  // Metres: nearer than the soldiers open fire.
  level.add<ui::EachFrame>([soldiers = std::move(soldiers), walker = ObjectRef(gunner.walker), target,
                            camera = Ref(gunner.camera.get<controllers::FollowCamera>()), counted = -1]() mutable {
    if (!walker->active()) return;
    const Soldier* nearest = nullptr;
    float least = 1e9f;
    for (const Soldier& each : soldiers) {
      // Soldiers whose rules are switched off are passed over too, so no marker shows while
      // begin_with_the_countdown holds them.
      if (!each.rules || !each.rules->enabled()) continue;
      const float distance = glm::distance(each.rules->object().position(), walker->position());
      if (distance < least) {
        least = distance;
        nearest = &each;
      }
    }
    const bool won = state().gamewin;
    // Written on every frame, so the focus is dropped again when the player wins, walks away or
    // has no soldier left.
    camera->focus = nearest && !won && least < in_sight ? ObjectRef(nearest->rules->object()) : ObjectRef();
    for (const Soldier& each : soldiers) {
      if (each.marker) each.marker->set_active(!won && &each == nearest);
    }
    // The hint is rewritten only when the kill count changes. Starting `counted` at -1 lets the
    // first pass through here write it at zero kills.
    if (std::exchange(counted, state().enemy) == state().enemy) return;
    // Capped because a fight can have more soldiers than the target: four down with a target of
    // three still reads "3 of 3".
    const std::string hint = formatted("Take out the soldiers: {} of {} down", std::min(state().enemy, target), target);
    for (const Soldier& each : soldiers) {
      if (each.marker) each.marker->get<game::Goal>().hint = hint;
    }
  });
}

/// Where a soldier is when the level begins.
Vec3 first_post(const Beat& beat) {
  // Uses the same closed loop and share as add_soldier, so the result matches where the path
  // follower starts.
  const std::vector<Vec3> loop = closed_loop(beat, 0);
  return controllers::point_along(loop, beat.start_share * controllers::length_of(loop));
}

}  // namespace

std::vector<Vec3> straight_way(Vec3 from, Vec3 to) {
  std::vector<Vec3> way;
  // Rounding down makes the gaps two metres or a little more: 7 m gives 3 steps of 2.33 m. Below 4
  // m there is one step, and so just the two ends.
  const int steps = std::max(1, int(glm::distance(from, to) / 2));
  for (int step = 0; step <= steps; ++step) way.push_back(glm::mix(from, to, float(step) / float(steps)));
  return way;
}

Gunner add_gunner(Stage& stage, Object& parent, const Pose& start) {
  Object& walker = stage.add_walker(parent, start);
  Object& camera = Stage::add_follow_camera(stage.level, walker, walking_depth);
  walker.set_tag("Player");
  Object& body = walker.child("Person/Body");
  const Rifle rifle = add_rifle(body);
  auto& shooter = walker.add<controllers::Shooter>();
  shooter.shot = "PlayerRound";
  shooter.flash = "GunFlash";
  shooter.muzzle = rifle.muzzle;
  shooter.right_arm = body.child("Right arm");
  shooter.left_arm = body.child("Left arm");
  shooter.always_aim = true;
  shooter.locomotion = controllers::Locomotion::strafing;
  // Soldiers open fire within 25 m: the player has to come nearer than that to hit back.
  shooter.settings.range = 18;
  shooter.settings.interval = 0.4f;
  auto& aim = stage.hud.playing.add_child("Gun").add<game::weaponcount>();
  aim.player = walker;
  const Gunner gunner{walker, camera, shooter, ui::add_shooter_controls(stage.hud.playing, shooter, aim)};
  // Comes after the controls are made, because the soldiers' bullets refer to their health bar and
  // blood image.
  define_bullets(gunner.controls);
  return gunner;
}

game::enemycomplete& add_fight(Stage& stage, Object& parent, const Fight& fight, const Gunner& gunner) {
  for (size_t i = 0; i < fight.cover.size(); ++i) add_cover(parent, fight.cover[i], int(i));
  std::vector<Soldier> soldiers;
  int number = 0;
  for (const Beat& beat : fight.soldiers) soldiers.push_back(add_soldier(parent, beat, number++, gunner));
  // Looked up by the current level, not by anything in the fight; a level without an entry gets a
  // target of 0 in the hint.
  const game::enemycomplete::KillTarget* target = game::enemycomplete::target_of(game::current_level());
  watch_soldiers(parent, std::move(soldiers), gunner, target ? target->kills : 0);

  auto& levels = stage.controller.object().add<game::enemycomplete>();
  levels.fadeImg = stage.hud.fade;
  // The slots are filled with spares first and the real controls put in afterwards, as assigning
  // the list later would discard them.
  levels.contr = spare_slots(game::enemycomplete::foot_slots);
  levels.contr.put(0, stage.hud.controls.walking);
  levels.contr.put(1, gunner.controls.fire);
  levels.contr.put(2, gunner.controls.aim);
  levels.contr.put(3, gunner.controls.health);
  levels.contr1 = spare_slots(game::enemycomplete::car_slots);
  levels.player = spare_slots(game::enemycomplete::story_slots);
  return levels;
}

// The fight must have a soldier, and the start must not coincide with the nearest post, since the
// direction is divided by that distance.
std::vector<Vec3> way_in(Vec3 start, const Fight& fight) {
  constexpr float short_of_the_soldier = 26;
  Vec3 nearest = first_post(fight.soldiers.front());
  for (const Beat& beat : fight.soldiers) {
    const Vec3 at = first_post(beat);
    if (glm::distance(at, start) < glm::distance(nearest, start)) nearest = at;
  }
  constexpr float clear_of_the_start = 3;
  const float length = glm::distance(start, nearest);
  const Vec3 towards = (nearest - start) / length;
  // With the nearest post 35 m off, the way runs from 3 m to 9 m. At 29 m or less both ends fall
  // on the 3 m point, so the way never runs backwards.
  return straight_way(start + towards * clear_of_the_start,
                      start + towards * std::max(clear_of_the_start, length - short_of_the_soldier));
}

void begin_with_the_countdown(Stage& stage, Object& yard) {
  std::vector<Ref<Behaviour>> held;
  // Looks at direct children only, and containers are skipped for having no shooter rules.
  // Soldiers added after this call would not be held.
  for (size_t i = 0; i < yard.children().size(); ++i) {
    Object& soldier = yard.child(i);
    auto* rules = soldier.try_get<game::projectileShooter>();
    if (!rules) continue;
    for (Behaviour* each :
         {static_cast<Behaviour*>(rules), static_cast<Behaviour*>(&soldier.get<controllers::PathFollower>())}) {
      each->set_enabled(false);
      held.emplace_back(*each);
    }
  }
  stage.level.add<ui::EachFrame>([held = std::move(held), begun = false]() mutable {
    // `begun` makes the release happen once; without it, each later frame of the countdown would
    // switch back on whatever had since been disabled.
    if (begun || !game::countdown_runs()) return;
    begun = true;
    for (const Ref<Behaviour>& each : held) each->set_enabled(true);
  });
}

}  // namespace content::dock_wars
