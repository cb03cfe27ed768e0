#pragma once

#include <array>
#include <string_view>

#include "engine/scene/behaviour.h"
#include "engine/scene/slots.h"
#include "engine/ui/text_mesh.h"

namespace game {
using namespace engine;

/// In the showroom: steps through nine cars on their stage, unlocks five of them through a rewarded advert, sells
/// the last three for coins, and takes the one shown into free drive. The index shown is also `carsno`, 0..8.
class carunlocking final : public Behaviour {
 public:
  static constexpr int cars = 9, poses = 4, cameras = 4;
  static constexpr int coin_reward = 300;
  static constexpr float notice_seconds = 3;

  /// How a car opens: it always is, through the reward, or for coins.
  enum class Opening { always, reward, purchase };
  static Opening opening_of(int car);
  /// Coins, for a car that is bought; 0 for the others.
  static int price_of(int car);
  static bool is_open(int car);

  void on_start() override;
  void on_update() override;

  void next();
  void back();
  /// The advert was watched to the end: opens the car shown, if it opens that way.
  void unlock();
  /// Buys the car shown, if it is for sale and there are coins enough; otherwise shows why not.
  void Lock();
  /// The advert was watched: 300 coins more.
  void unlock1();
  /// Drive: into free drive with the car shown.
  void selet();
  /// To the menu.
  void mainsence();
  /// Hides the not-enough-coins notice.
  void notmoney();
  /// Hides the hint `connect`.
  void connection() { connect->set_active(false); }
  /// Lets a drag swing the moving view round the table (its MoveCam).
  void camtrue();
  /// Ask for the rewarded advert that opens the car shown, or that earns coins: the reward goes to `unlock` or
  /// `unlock1`, and an advert that ends without one to `ads` or `ads1`, which do nothing.
  void adforunlock();
  void adfordollars();
  void ads() {}
  void ads1() {}

  Slots Carno;  ///< The models, by car; only the one shown is active.
  /// The views. 0 glides between `positons`, in the pose of each of the first four cars; the others stand still.
  Slots cam;
  std::array<Vec3, poses> positons{};   ///< Local positions of view 0.
  std::array<Vec3, poses> rotations{};  ///< Local Euler angles of view 0, in degrees.
  ObjectRef nex, bac;
  ObjectRef loc;         ///< The lock over a locked car.
  ObjectRef unloc;       ///< The unlock button of a car that opens through the reward.
  ObjectRef buy;         ///< The buy button of one that is sold.
  ObjectRef sel;         ///< The drive button of an open car.
  ObjectRef connect;     ///< The hint to drag, beside it for the first four cars.
  ObjectRef pop1;        ///< Tells how a reward car opens.
  ObjectRef pop2;        ///< Tells what a car for sale costs.
  ObjectRef enough;      ///< The not-enough-coins notice.
  Ref<TextMesh> dollar;  ///< The coin balance.
  Ref<TextMesh> price;   ///< On the buy button.

  int i = 0;  ///< The car shown.

 private:
  void show(int car);
  void show_lock_state();
};

}  // namespace game
