/*
 * Plays market day levels and checks the cash machine, the way on after time over, the advert
 * banner, a balloon and, on request, pictures. Each test opens a level with begin(), lets
 * play_until() bring it to a wanted state, and then steps in with its own taps or a change to the
 * shared game state. Three tests end by playing on to a win, which shows that the interruption
 * left the level playable.
 */
#include "content/campaigns/market/market_day.h"

#include "engine/base/text.h"
#include "engine/scene/scene.h"
#include "game/ads/adverts.h"
#include "game/missions/bill_payment.h"
#include "game/missions/cash_machine.h"
#include "playtest/album.h"
#include "support/level_trial_test.h"

namespace playtest {
namespace {

using game::atmcard;
using game::state;

/// Remembers whether the advert banner is up.
class BannerWatch final : public game::AdvertManager {
 public:
  void ShowBanner() override { shown = true; }
  void HideBanner() override { shown = false; }
  void ShowInterstitial() override {}
  void RateUs() override {}
  // Answers at once that no reward was earned, so a caller that waits for the callback is not left
  // waiting.
  void ShowRewarded(std::function<void(bool rewarded)> done) override { done(false); }

  // Starts as true, so finding it false proves that the game called HideBanner() on this object.
  bool shown = true;
};

class MarketDay : public LevelTrialTest {
 protected:
  void begin(int level, const Screen& screen = {}) { open(content::market_day(), level, screen); }

  /// Plays until the machine asks for the PIN.
  void reach_the_pin() {
    ASSERT_TRUE(play_until([] { return find("CardSlot") && state().atmcardenter; }, 120));
  }
  // Looks the slot up on each call and needs it to be there: the machine leaves the scene after
  // the payout, so call this only while it is in use.
  const atmcard& machine() const { return find("CardSlot")->get<atmcard>(); }
  void tap(std::string_view key) {
    ASSERT_TRUE(showing_control(key)) << key;
    // The key is held once for two frames and not held anew for the second, so repeated taps of
    // one key, such as Key3 four times, count as separate presses.
    hands.hold(showing_control(key));
    run_frame();
    run_frame();
  }
};

TEST_F(MarketDay, AShortPinAWrongAmountAndCancelAtTheCashMachineEachLeaveAWayOn) {
  begin(7);
  reach_the_pin();
  // Two digits are too few for a PIN: OK clears pincode to 0 and shows WrongPin, and the keys go
  // on working for the next try.
  tap("Key1");
  tap("Key2");
  tap("KeyOk");
  EXPECT_EQ(state().pincode, 0);
  EXPECT_TRUE(find("WrongPin"));

  for (const char* key : {"Key3", "Key3", "Key3", "Key3", "KeyOk", "CurrentAccountBtn", "WithdrawBtn"}) tap(key);
  EXPECT_EQ(machine().showtext->text, "Enter This Amount $250");
  // The machine asked for $250 and gets 200, so it empties the entry and amountcompare stays
  // false.
  for (const char* key : {"Key2", "Key0", "Key0", "KeyOk"}) tap(key);
  EXPECT_TRUE(find("WrongAmount"));
  EXPECT_EQ(machine().amounttext->text, "");
  EXPECT_FALSE(state().amountcompare);

  tap("KeyCancel");
  ASSERT_TRUE(run_until([] { return !state().atmcardenter; }, 4));
  EXPECT_TRUE(find("CardPage") && find("CardHint"));
  // The player starts again from the card, and the machine pays out.
  ASSERT_TRUE(play_until([] { return state().arrowcount == 1 && state().b_IsTimeEnable; }, 90));
  EXPECT_TRUE(state().amountcompare);
  EXPECT_FALSE(find("CardSlot")) << "the machine gives the screen back once the money is out";
  EXPECT_TRUE(play_until([] { return state().gamewin; }, 240));
}

TEST_F(MarketDay, AfterTimeOverContinueGoesOnFromThePointThatTheCourseReached) {
  begin(3);
  ASSERT_TRUE(play_until([] { return state().point == 2 && !state().pointstop; }, 200));
  // Cuts the clock to 1.5 seconds, so that time runs out well within the 5 seconds allowed for
  // ContinueBtn to show.
  state().timer = 1.5f;
  ASSERT_TRUE(run_until([] { return showing_control("ContinueBtn") != nullptr; }, 5));
  hands.hold(showing_control("ContinueBtn"));
  run_frame();
  run_seconds(1);
  // Continue keeps the progress: point is still 2, where a restart would have put it back.
  EXPECT_EQ(state().point, 2);
  EXPECT_TRUE(play_until([] { return state().gamewin; }, 200));
}

TEST_F(MarketDay, TheBannerMakesWayForTheCashMachineAndTheTillAndComesBackBetweenThem) {
  begin(5);
  BannerWatch& banner = find("Course")->add<BannerWatch>();
  game::AdvertManager::instance = banner;
  ASSERT_TRUE(play_until([] { return find("CardSlot") != nullptr; }, 60));
  // play_until() may stop in the very frame in which the slot appears; one more frame gives the
  // game time to hide the banner.
  run_frame();
  EXPECT_FALSE(banner.shown);
  // Resuming from the pause dialog shows the banner, which goes again while the machine is in use.
  tap("PauseBtn");
  run_seconds(1.5f);
  tap("ResumeBtn");
  run_seconds(1);
  ASSERT_FALSE(state().pause);
  EXPECT_TRUE(find("CardSlot"));
  EXPECT_FALSE(banner.shown);

  ASSERT_TRUE(play_until([] { return state().arrowcount == 1 && state().b_IsTimeEnable; }, 120));
  run_frame();
  EXPECT_TRUE(banner.shown);
  ASSERT_TRUE(play_until([] { return find("TillSet") != nullptr; }, 240));
  run_frame();
  EXPECT_FALSE(banner.shown);
  // The instance is shared beyond this test, while the banner belongs to this level's Course
  // object, so it is let go before another level opens.
  game::AdvertManager::instance = {};
}

TEST_F(MarketDay, TheBalloonAtTheFirstStandFloatsOffWhenTappedAndTheShopGoesOn) {
  begin(2);
  ASSERT_TRUE(play_until([] { return state().pointstop && state().point == 0; }, 120));
  Object& balloon = *find("Balloon");
  // A copy of the place, since the balloon itself is about to move.
  const Vec3 tied = balloon.position();
  hands.touch(5, plane_point_of(tied + Vec3{0, 0.3f, 0}));
  run_frame();
  run_frame();
  EXPECT_GT(glm::distance(balloon.position(), tied), 50.f);
  EXPECT_TRUE(play_until([] { return state().gamewin; }, 240));
}

TEST_F(MarketDay, PicturesOfTheCashMachineAndTheBillAreSavedOnRequest) {
  const char* folder = std::getenv("ODDJOBS_PICTURES");
  if (!folder) GTEST_SKIP() << "ODDJOBS_PICTURES names no folder";
  // The shapes run from 4:3 (1024x768) to about 2.33:1 (1680x720), to show how the pages fit
  // narrow and wide screens.
  for (const Screen shape : {Screen{844, 390}, Screen{1280, 720}, Screen{1024, 768}, Screen{1680, 720}}) {
    begin(5, shape);
    Album album(folder, formatted("market_sets_{}x{}", shape.width, shape.height));
    ASSERT_TRUE(play_until([] { return find("CardSlot") != nullptr; }, 60));
    run_seconds(0.5f);
    album.take("card");
    reach_the_pin();
    // Only two digits, so the picture shows a PIN half entered; play_until() then carries on from
    // there.
    for (const char* key : {"Key4", "Key4"}) tap(key);
    album.take("pin");
    ASSERT_TRUE(play_until([] { return find("AmountPage") != nullptr; }, 20));
    album.take("amount");
    ASSERT_TRUE(play_until([] { return state().amountcompare; }, 20));
    run_seconds(6);
    album.take("payout");
    ASSERT_TRUE(play_until([] { return find("Bill") != nullptr; }, 240));
    run_seconds(0.3f);
    album.take("bill");
    album.save_contact_sheet();
  }
}

}  // namespace
}  // namespace playtest
