/*
 * Cuts one block of text into the list of class names that `playtest components` checks against
 * what really ran. The cutting happens once, on the first call, and later calls get the same list.
 * Names carry no `game::` prefix, as that command strips the prefix from its own names before it
 * matches them.
 */
#include "playtest/commands/component_catalogue.h"

#include <algorithm>
#include <vector>

namespace playtest {
namespace {

/// Sorted as bytes, separated by white space.
constexpr std::string_view classes = R"(
AIpts AdsCallingScript2 AppOpenAdService ArrowHandler ArrowLookAt ArrowLookTarget BOARD BarrelEffect BillBoard
BlinkEffect Blinktext BookReadingScript Bridg CYCLEMOVE CamsHandler Cannon CapsuleManController CapsuleManController1
CarEnter CarOut Coin ConcentAndPolicy ControlReader Controller_bike_qib CrossingWatch DeleteOverTime DetailNearPlayer
Drag Drag1 Drag2 EnemHealth EnemyHealth EnemyShell FinishMove Fuelanimation GameController GameWin GateOpen GiveWay
Goal HealthPlayer HornPLay LevelComplete LevelHandler Loadingdots LockInApps LoopRotate LoopRotateQib LoopRotate_X
MOVETRYE MainMenu MineBomb MobAdsNetwork MoveCam OpenAppDemoScript Parkingnew Player PlayerHealth PlayerHull RiderFall
RightOfWay RotateScript Rotation RouteGuide ScaleBtnEffect ScaleBtnEffect1 SelectionScene ShipGun ShootFromMouse
ShootFromMouse1 SortMyWayQib StepAside StopRotation Testscript Ticket TimeHandler Trailer TyreRotation
VantorAdsManager active addenemy addpoint aicount aiweaponsystem animation_drop_garbage arrowmove arrrows atmcard
attack bicycle_p_control bikeAI1 bikeAIv2 boas boatmove buttoncode cameffect cameractive camermove camermovementt
camfar cannaeffect carai carbody carmove2 carsmove1 cartrye carunlocking change characterCollider checkDistance
checkDistance1 collectfruits collider_to_create_finish_line collisionmove container controloff controlsawitch
controlshide controlshift controlswitch cranecontroller damager damperdust daynightrain digobj direction dogdown
dogmove downpos echeckingdistanc enemycomplete enemyhealth enemystop excavatorMove finding fires floatingcar followcar
force freez fuel gameover gameoverTrigger grea jack jack1 jet_ski_stunt_1 joint jointed levelcompl levelselection
levelselection1 levelselection2 liftercontro liftercontroller lightseffect load loading1 loadingrota lookat loopro
looproat looproat1 mesher misc_toogleshadows misspart modeselection moneybox moob move move12 moveTOO moveup newhadel
objref ok padelpos park pedal_straight pickitem playerwin playheal prefs1 privacyPolicy projectileShooter
randomize_by_num randomize_color randomize_color_everysec recipt remainshoot repeattex resetpos rings_collect roller
rotate scale scale1 scale2 scale3 scale4 scale5 scale6 scale7 scale8 scale9 select shipconrols shiphealth slow_motion
tagScrript textfield timerincrease timescale toopcontrol trafficdistance tuktukwhell updown updown1 walk weaponcollect
weaponcount whelling xxroatation yroatation yroatation2 yroatation3 zroatation1 zroatation2 zroatation3
)";

// The words are views into `text`, not copies, so `text` must outlive them; the literal above
// lasts as long as the process. A space and a newline are the separators, so a tab would become
// part of a name. Order and duplicates are kept.
std::vector<std::string_view> split_at_spaces(std::string_view text) {
  std::vector<std::string_view> words;
  // From "\nAIpts Ads", the first round skips to 1, ends at 6 and takes "AIpts"; the second takes
  // "Ads" from 7 to 10. The search from 10 then finds nothing and ends the loop.
  for (size_t at = 0; (at = text.find_first_not_of(" \n", at)) != std::string_view::npos;) {
    // The last word may have no separator after it: the search then gives `npos`, which `min`
    // turns into the end of the text.
    const size_t end = std::min(text.find_first_of(" \n", at), text.size());
    words.push_back(text.substr(at, end - at));
    at = end;
  }
  return words;
}

}  // namespace

std::span<const std::string_view> game_component_classes() {
  // Being static, the vector outlives the call, so the returned span stays valid.
  static const std::vector<std::string_view> names = split_at_spaces(classes);
  return names;
}

}  // namespace playtest
