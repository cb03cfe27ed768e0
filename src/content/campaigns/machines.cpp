/*
 * Puts together the drivable work machines: a vehicle, the script that moves its joints, the
 * on-screen keys that call the script, and a follow camera. Each add function first creates the
 * script on an object of its own under the level, because the keys bind to it. It then calls
 * add_machine for the vehicle, keys and camera, adds the moving parts to the vehicle, and last
 * hands those parts to the script. Until that last step the script has no joints to move, so the
 * whole sequence belongs in one call.
 */
#include "content/campaigns/machines.h"

#include "content/art/vehicles/work_machines.h"
#include "content/worlds/scene_parts.h"
#include "controllers/camera/follow_camera.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/camera.h"
#include "engine/render/particles.h"
#include "game/vehicles/dump_truck.h"
#include "game/vehicles/work_machines.h"

namespace content {
namespace {

using controllers::CameraSubject;
using controllers::Framing;

// The part common to all machines. With the default of 3 columns the digger's three pairs of keys
// all go left and the excavator's fourth, the grab, goes right.
Machine add_machine(Stage& stage, VehicleKind kind, const Pose& pose, const std::vector<ui::JointKey>& keys,
                    int left_columns = 3) {
  Object& vehicle = stage.add_vehicle(stage.level, {.kind = kind, .paint = palette::yellow}, pose);
  vehicle.get<CameraSubject>().framing = works_framing(kind);
  // The dump truck has a single key that is pressed once, so only the first entry of keys is used
  // for it.
  const bool one_press = kind == VehicleKind::dump_truck;
  Object& handle = one_press ? ui::add_work_key(stage.hud.playing, keys.front())
                             : ui::add_machine_keys(stage.hud.playing, vehicle.name() + "Keys", keys, {}, left_columns);
  // The keys are there while the player drives this machine and the clock runs.
  handle.add<ui::EachFrame>([&handle, machine = ObjectRef(vehicle), &player = stage.player] {
    // The callback sits on the handle itself, so it hides the keys with scale 0 and leaves the
    // handle active, able to show them again. All three conditions are tested every frame, so
    // changing vehicles or stopping the clock needs no call from elsewhere.
    handle.set_local_scale(machine->active() && player.body() == machine && game::state().b_IsTimeEnable ? 1 : 0);
  });
  // add_dump_truck takes the last child of vehicle_views for this camera, so nothing may be added
  // to that list after it in here.
  Stage::add_follow_camera(stage.vehicle_views, vehicle, driving_depth);
  return {vehicle, handle, handle.get<ui::NextKey>()};
}

// Binds a press and a release to two methods of one script. Machine is here the type of that
// script and hides the struct of the same name.
template <class Machine>
ui::JointKey key(Machine& machine, std::string name, char32_t icon, std::string word, Color color, std::string hint,
                 void (Machine::*press)(), void (Machine::*release)()) {
  return {std::move(name), icon, std::move(word), color, std::move(hint), {machine, press}, {machine, release}};
}

}  // namespace

Framing works_framing(VehicleKind kind) {
  struct View {
    VehicleKind kind;
    float distance, height;
    float look_ahead = 0;  ///< Below 0, it looks down at what the machine works on behind it.
  };
  constexpr View views[] = {{VehicleKind::digger, 13.5f, 8.5f, -2},    {VehicleKind::excavator, 12, 8},
                            {VehicleKind::forklift, 6.5f, 7.5f, 2.5f}, {VehicleKind::crane, 16, 13},
                            {VehicleKind::loader, 10.5f, 10},          {VehicleKind::dump_truck, 12, 6.5f, -2}};
  // The result is dereferenced unchecked, so a kind needs a row in the table before it can be
  // framed. Rows that leave out look_ahead, such as the crane's, get 0.
  const View& view =
      *std::find_if(std::begin(views), std::end(views), [kind](const View& v) { return v.kind == kind; });
  return {.distance = view.distance, .height = view.height, .top = vehicle_size(kind).y, .look_ahead = view.look_ahead};
}

/// `left_columns` of its keys' pairs go at the left thumb, and the next at the right.
bool WorkSpot::holds(const Object& machine) const {
  // Height is left out, so a machine that rides up or down on its suspension still counts as on
  // the spot. Both limits are exclusive: 1 m off to the side and 5 degrees askew holds, but 1 m
  // off in both x and z is 1.41 m and does not.
  const Vec3 offset = machine.position() - pose.position;
  return glm::length(Vec2{offset.x, offset.z}) < reach &&
         std::abs(turn_between(machine.heading(), pose.heading)) < turn;
}

Machine add_digger(Stage& stage, const Pose& pose) {
  using game::toopcontrol;
  Object& controller = stage.level.add_child("DiggerControls");
  auto& joints = controller.add<toopcontrol>();
  constexpr Color boom = palette::orange, slew = palette::blue, bucket = palette::teal;
  // The two keys of a pair share one release method, and each joint has its own: stop for the
  // boom, stop1 for the slew, stop2 for the bucket. Letting go of one joint's key therefore leaves
  // the others moving. A new key must release the joint that it presses.
  const std::vector<ui::JointKey> keys{
      key(joints, "BoomUp", icons::arrow_up, "BOOM", boom, "Hold to raise the boom", &toopcontrol::up,
          &toopcontrol::stop),
      key(joints, "BoomDown", icons::arrow_down, "BOOM", boom, "Hold to lower the boom", &toopcontrol::down,
          &toopcontrol::stop),
      key(joints, "SlewLeft", icons::turn_left, "TURN", slew, "Hold to swing the arm round", &toopcontrol::left,
          &toopcontrol::stop1),
      key(joints, "SlewRight", icons::turn_right, "TURN", slew, "Hold to swing the arm round", &toopcontrol::right,
          &toopcontrol::stop1),
      key(joints, "Scoop", icons::dig, "SCOOP", bucket, "Hold to scoop up the soil", &toopcontrol::up1,
          &toopcontrol::stop2),
      key(joints, "Tip", icons::tip, "TIP", bucket, "Hold to tip the soil out", &toopcontrol::down1,
          &toopcontrol::stop2),
  };
  Machine digger = add_machine(stage, VehicleKind::digger, pose, keys);
  const BackhoeParts parts = add_backhoe(digger.vehicle);
  // The parts exist only once the vehicle does, so the script gets them after its keys have been
  // bound.
  joints.toopo = parts.boom;
  joints.toopo1 = parts.slew;
  joints.toopo2 = parts.bucket;
  return digger;
}

Machine add_excavator(Stage& stage, const Pose& pose) {
  using game::excavatorMove;
  Object& controller = stage.level.add_child("ExcavatorControls");
  auto& joints = controller.add<excavatorMove>();
  constexpr Color boom = palette::orange, slew = palette::blue, stick = palette::purple, grab = palette::teal;
  // Go by the hint and not by the method's name: drawing the stick in calls handUp, and reaching
  // out calls handDown. Each pair again shares the pause method of its own joint.
  const std::vector<ui::JointKey> keys{
      key(joints, "SlewLeft", icons::turn_left, "TURN", slew, "Hold to swing the arm round", &excavatorMove::leftTurn,
          &excavatorMove::pauseTurn),
      key(joints, "SlewRight", icons::turn_right, "TURN", slew, "Hold to swing the arm round",
          &excavatorMove::rightTurn, &excavatorMove::pauseTurn),
      key(joints, "BoomUp", icons::arrow_up, "BOOM", boom, "Hold to raise the boom", &excavatorMove::armUp,
          &excavatorMove::pauseArm),
      key(joints, "BoomDown", icons::arrow_down, "BOOM", boom, "Hold to lower the boom", &excavatorMove::armDown,
          &excavatorMove::pauseArm),
      key(joints, "StickIn", icons::arrow_down, "STICK", stick, "Hold to draw the stick in", &excavatorMove::handUp,
          &excavatorMove::pauseHand),
      key(joints, "StickOut", icons::arrow_up, "STICK", stick, "Hold to reach out", &excavatorMove::handDown,
          &excavatorMove::pauseHand),
      key(joints, "GrabShut", icons::grab, "GRAB", grab, "Hold to grab the rocks", &excavatorMove::fingersUp,
          &excavatorMove::pauseFingers),
      key(joints, "GrabOpen", icons::tip, "DROP", grab, "Hold to open the grab", &excavatorMove::fingersDown,
          &excavatorMove::pauseFingers),
  };
  Machine excavator = add_machine(stage, VehicleKind::excavator, pose, keys);
  const ExcavatorParts parts = add_excavator_arm(excavator.vehicle);
  joints.turn = parts.house;
  joints.arm = parts.boom;
  joints.hand = parts.stick;
  joints.fingers = parts.grab;
  joints.colliderFinger = parts.jaws;
  // The jaws feel rocks through a trigger half a metre in radius, and start switched off, so that
  // nothing is touched before the grab is worked. The script holds them as colliderFinger.
  add_trigger<SphereCollider>(parts.jaws, 0.5f);
  parts.jaws.set_active(false);
  // The script has a slot for a map that this machine does not use, so a spare object fills it.
  joints.map = spare();
  return excavator;
}

Machine add_forklift(Stage& stage, const Pose& pose) {
  using game::liftercontroller;
  Object& controller = stage.level.add_child("ForkliftControls");
  auto& joints = controller.add<liftercontroller>();
  // Both keys release to up2, which serves as the stop for either direction.
  const std::vector<ui::JointKey> keys{
      key(joints, "ForksUp", icons::arrow_up, "FORKS", palette::orange, "Hold to raise the forks",
          &liftercontroller::up, &liftercontroller::up2),
      key(joints, "ForksDown", icons::arrow_down, "FORKS", palette::orange, "Hold to lower the forks",
          &liftercontroller::down, &liftercontroller::up2),
  };
  // It drives while its forks work: its keys go above the pedals, clear of any steering.
  Machine forklift = add_machine(stage, VehicleKind::forklift, pose, keys, 0);
  joints.up1 = add_forks(forklift.vehicle);
  return forklift;
}

Machine add_crane(Stage& stage, const Pose& pose) {
  using game::cranecontroller;
  Object& controller = stage.level.add_child("CraneControls");
  auto& joints = controller.add<cranecontroller>();
  const std::vector<ui::JointKey> keys{key(joints, "SwingJib", icons::turn_right, "SWING", palette::blue,
                                           "Hold to swing the jib round", &cranecontroller::up,
                                           &cranecontroller::stop)};
  Machine crane = add_machine(stage, VehicleKind::crane, pose, keys);
  // The script takes its parts as a list, and the jib is the only one.
  joints.controls = {add_crane_jib(crane.vehicle)};
  return crane;
}

Machine add_loader(Stage& stage, const Pose& pose) {
  using game::liftercontro;
  Object& controller = stage.level.add_child("LoaderControls");
  auto& joints = controller.add<liftercontro>();
  constexpr Color arms = palette::orange, turn = palette::blue, bucket = palette::teal;
  // The arms are bound crosswise: ArmsUp calls down and ArmsDown calls up. The hints tell what the
  // player sees, so keep the pairs as they are when changing either side.
  const std::vector<ui::JointKey> keys{
      key(joints, "ArmsUp", icons::arrow_up, "ARMS", arms, "Hold to lift the arms", &liftercontro::down,
          &liftercontro::stop),
      key(joints, "ArmsDown", icons::arrow_down, "ARMS", arms, "Hold to lower the arms", &liftercontro::up,
          &liftercontro::stop),
      key(joints, "TurnLeft", icons::turn_left, "TURN", turn, "Hold to turn the arms", &liftercontro::left,
          &liftercontro::stop1),
      key(joints, "TurnRight", icons::turn_right, "TURN", turn, "Hold to turn the arms", &liftercontro::right,
          &liftercontro::stop1),
      key(joints, "Scoop", icons::dig, "SCOOP", bucket, "Hold to tilt the bucket back", &liftercontro::up1,
          &liftercontro::stop2),
      key(joints, "Tip", icons::tip, "TIP", bucket, "Hold to tip the bucket", &liftercontro::down1,
          &liftercontro::stop2),
  };
  // The bucket's keys at the right thumb, so that the arms and the bucket can be worked together.
  Machine loader = add_machine(stage, VehicleKind::loader, pose, keys, 2);
  const LoaderParts parts = add_loader_arms(loader.vehicle);
  // The script tells its joints apart by their place in this list, so the order of arms, turning
  // and bucket matters.
  joints.controls = {parts.arms, parts.turning, parts.bucket};
  return loader;
}

Machine add_dump_truck(Stage& stage, const Pose& pose, const NextVehicle& next) {
  using game::damperdust;
  Object& controller = stage.level.add_child("Tipper");
  auto& tipper = controller.add<damperdust>();
  // The tip key has an empty release: one press starts the whole tipping, and letting go does
  // nothing.
  Machine truck = add_machine(
      stage, VehicleKind::dump_truck, pose,
      {{"TipBtn", icons::tip, "TIP", palette::orange, "Press to tip the load", {tipper, &damperdust::dust}, {}}});
  const TipperParts parts = add_tipper(truck.vehicle);

  // Levels 3 and 12 grow their heap in thousandths.
  const bool in_thousandths = game::current_level() == 3 || game::current_level() == 12;
  // 1.8 m beyond the rear of the truck: one 6 m long would tip its load 4.8 m behind the pose. It
  // is worked out from the starting pose, so the heap does not follow the truck if it is driven
  // off.
  const Vec3 tail = pose.point({0, 0, -vehicle_size(VehicleKind::dump_truck).z / 2 - 1.8f});
  // On levels 3 and 12 the object that grows is the soil itself, with the scale it was made with.
  // Elsewhere it is a plain parent at scale 1 with the soil as its child, so that growing the
  // parent to full scale shows the soil at its own size.
  Object& heap =
      in_thousandths ? add_soil_heap(stage.level, "TippedHeap", tail, 1.7f) : stage.level.add_child("TippedHeap", tail);
  if (!in_thousandths) add_soil_heap(heap, "Soil", Vec3{0}, 1.7f);
  // Flattens the heap but keeps its width and depth, so that it only has to grow upwards: a scale
  // of (1, 1, 1) becomes (1, 0, 1).
  const Vec3 flat = heap.local_scale() * Vec3{1, 0, 1};
  heap.set_local_scale(flat);
  heap.set_active(false);

  // Every slot gets a spare first, so that those not named below still refer to an object. The
  // calls to put must come after this, or they would be overwritten.
  tipper.controls = spare_slots(damperdust::control_slots);
  tipper.controls.put(damperdust::first_stage, parts.ram);
  tipper.controls.put(damperdust::second_stage, parts.bed);
  tipper.controls.put(damperdust::load, parts.load);
  tipper.controls.put(damperdust::tip_button, truck.keys);
  tipper.controls.put(damperdust::heap, heap);
  // All five slots refer to the same driving controls, so whatever the script does to one of them
  // it does to the whole group.
  tipper.controls.put(SlotSet{4, 5, 6, 7, 12}, stage.hud.controls.driving);
  tipper.fadeImg = stage.hud.fade;
  // What the script hands over to: the next vehicle, its camera and the goals of the next stage.
  tipper.car = next.vehicle;
  tipper.cam = next.camera;
  tipper.map = stage.hud.minimap->object();
  tipper.stop = next.goal;
  tipper.stop1 = next.second_goal;
  tipper.dus = truck.vehicle;
  tipper.su1 = spare();
  Object& dust = stage.level.add_child("TipDust", tail + y_axis * 0.8f);
  // On levels 3 and 12 the dust plays at its start and its object is switched off below, so
  // switching it on is enough. On other levels the object is active from the beginning but silent,
  // and its particles have to be started.
  dust.add<ParticleSystem>(ParticleSettings{.rate = 70,
                                            .lifetime = 1.6f,
                                            .box = {1.8f, 0.6f, 1.2f},
                                            .velocity = {0, 0.9f, 0},
                                            .scatter = 0.8f,
                                            .start_size = 0.6f,
                                            .end_size = 2.0f,
                                            .start_color = rgb(0xc9a77f).with_alpha(0.8f),
                                            .end_color = rgb(0xe0cdb0).with_alpha(0),
                                            .plays_at_start = in_thousandths});
  if (in_thousandths) dust.set_active(false);
  tipper.particles = dust;
  // The truck's camera goes with the truck.
  Object& camera = *stage.vehicle_views.children().back();
  // It runs on the level and not on the truck or the camera, so that it goes on while both are
  // switched off. The camera is touched only when its state differs from the truck's.
  stage.level.add<ui::EachFrame>([camera = ObjectRef(camera), machine = ObjectRef(truck.vehicle)] {
    if (camera->active() != machine->active()) camera->set_active(machine->active());
  });
  return truck;
}

}  // namespace content
