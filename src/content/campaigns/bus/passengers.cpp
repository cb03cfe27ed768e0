/*
 * Stages the short scenes in which people file into a bus or step out of it, each with a camera at
 * the door. Boarding is set off by a cue in a clip on the group, alighting by switching the group
 * on. Paths and camera positions are worked out from the bus at that moment, not when the level is
 * built, because by then it has moved. `send_along` then does the walking for both.
 */
#include "content/campaigns/bus/passengers.h"

#include "content/art/people.h"
#include "content/campaigns/stage.h"
#include "content/worlds/road_meshes.h"
#include "controllers/roads/lane.h"
#include "engine/animation/animation.h"
#include "engine/render/camera.h"

namespace content {
namespace {

using controllers::PathFollower;

constexpr int party_size = 3;
constexpr float walking_speed = 1.4f, running_speed = 4.5f;
constexpr float floor_height = 0.45f;

Object& add_member(Object& group, const Party& party, int member) {
  const int look = party.first_look + member;
  return make_person(group, party.children ? PersonLook::child(look) : PersonLook::adult(look));
}

/// From the bus's doorstep: x out of the door, z towards the front.
Vec3 by_the_door(const Object& bus, Vec3 offset) { return bus.to_world(vehicle_doorstep(VehicleKind::bus) + offset); }

// The clip's rate follows the speed so that the feet keep pace: at 2 a person walks at 2 / 1.4,
// about 1.43 times the normal rate, and at 3 runs at 3 / 4.5, about 0.67. The person needs an
// `Animation` already.
PathFollower& send_along(Object& person, std::vector<Vec3> path, float speed) {
  const bool runs = speed > 2.6f;
  Animation& animation = person.get<Animation>();
  animation.play(runs ? "Run" : "Walk");
  animation.speed = speed / (runs ? running_speed : walking_speed);
  return person.add<PathFollower>(
      std::move(path),
      controllers::PathSettings{.speed = speed, .acceleration = 12, .braking = 20, .heading_span = 0.3f});
}

/// The bus may stand anywhere about the stop, so the camera takes its place when the scene begins.
Object& add_door_camera(Object& group, Object& bus) {
  Object &camera = group.add_child("DoorCamera"), &focus = group.add_child("Focus");
  auto& lens = camera.add<Camera>();
  lens.depth = cut_scene_depth;
  lens.field_of_view = 45;
  // Off until the scene starts, or the view would show from wherever the camera was created.
  lens.set_enabled(false);
  auto& pan = camera.add<game::lookat>();
  pan.target = focus;
  pan.speed = 0.25f;
  camera.add<OnStart>([&] {
    camera.set_position(by_the_door(bus, {2.4f, 2.3f, 6.2f}));
    focus.set_position(by_the_door(bus, {0, 1.35f, -0.6f}));
    lens.set_enabled(true);
  });
  return camera;
}

}  // namespace

// The queue is placed from the pose of the stop, since the bus is still elsewhere when this runs.
// Only the paths into the door use the bus itself.
Boarding add_boarding(Object& parent, Object& bus, const Pose& stop, const Party& party) {
  const Pose head_of_queue = stop.moved(vehicle_doorstep(VehicleKind::bus) + Vec3{1, pavement_level, -0.3f});
  Object& group = add_child_at(parent, "Boarding", head_of_queue);
  std::vector<Object*> members;
  for (int i = 0; i < party_size; ++i) {
    Object& person = *members.emplace_back(&add_member(group, party, i));
    // A line with every second person slightly aside: the second stands at x 0.15, z -0.95, the
    // third at x 0, z -1.9.
    person.set_local_position({0.15f * float(i % 2), 0, -0.95f * float(i)});
    person.set_local_euler({0, -110.f - 15 * float(i), 0});
    if (i == 0) person.get<Animation>().play("Wave");
  }

  // The group itself stays where it is: it is its members that walk.
  group.add<PathFollower>(std::vector{head_of_queue.position}).set_enabled(false);
  // This clip moves nothing. It lets the group be played like a person, and its cue at 0.3 seconds
  // sends the message that starts the boarding.
  group.add<Animation>(std::vector{share({.name = "Walk", .cues = {{0.3f, "board"}}})});
  // The list is copied into the callback because the local one is gone by the time the message
  // comes.
  group.add<OnMessage>("board", [&bus, members] {
    float seconds = 0.75f;
    for (Object* person : members) {
      std::vector<Vec3> path{person->position(), by_the_door(bus, {0.2f, pavement_level, 0}),
                             by_the_door(bus, {-1.3f, floor_height, 0})};
      // Each person gets 0.55 seconds more than the one before, 1.3, 1.85 and 2.4, so they reach
      // the door one after another. A path of 3.9 gives speeds of 3, about 2.1 and about 1.6; the
      // clamp keeps very short or long paths believable.
      const float speed = std::clamp(controllers::length_of(path) / (seconds += 0.55f), walking_speed, running_speed);
      send_along(*person, std::move(path), speed);
    }
  });
  Object& camera = add_door_camera(group, bus);
  camera.set_active(false);
  return {group, camera};
}

Object& add_alighting(Object& parent, Object& bus, const Party& party) {
  Object& group = parent.add_child("Alighting");
  // This camera stays active inside the inactive group, so it starts along with it, whereas the
  // boarding camera has to be switched on separately.
  add_door_camera(group, bus);
  for (int i = 0; i < party_size; ++i) {
    Object& person = add_member(group, party, i);
    person.set_active(false);
    const auto step_out = [&bus, &person, i] {
      // The second person turns towards the front and the others towards the back, each 0.3
      // further out than the last, so their paths part.
      const Vec3 away{1.3f + 0.3f * float(i), pavement_level, i == 1 ? 2.5f : -6.f};
      // The position has to be set before `send_along`, whose path begins at it.
      person.set_position(by_the_door(bus, {-1, floor_height, 0}));
      person.set_active(true);
      send_along(person, {person.position(), by_the_door(bus, {0.6f, pavement_level, 0}), by_the_door(bus, away)}, 2);
    };
    // The three step out 0.15, 0.65 and 1.15 seconds after the group starts.
    group.add<OnStart>(step_out, 0.15f + 0.5f * float(i));
  }
  group.set_active(false);
  return group;
}

}  // namespace content
