/*
 * Models the props of the shop and the bank from simple solids, each function filling a kit of its
 * own and handing back the finished mesh. Flat things such as the cash machine, the card, the
 * notes and the slip show their faces towards -Z, so their details lie at slightly negative Z.
 * Where the origin falls depends on the use: goods stand on it, the hand basket hangs from it and
 * the till counter lies below it.
 */
#include "content/art/market_goods.h"

#include "content/art/mesh_kit.h"
#include "content/art/palette.h"

namespace content::market_goods {
namespace {

using namespace palette;

constexpr Color wire = rgb(0xd8dde6), handle_red = rgb(0xe5484d);

void wheel(MeshKit& kit, Vec3 hub) {
  // The quarter turn about Z lays the lathe's axis along X, so the wheel rolls along Z. The hub is
  // 0.01 wider than the tyre and so shows by 0.005 on both sides.
  const auto upright = kit.at(hub, {0, 0, 90});
  kit.lathe({0, -0.06f, 0}, {{0.16f, 0}, {0.16f, 0.12f}}, charcoal, 10);
  kit.lathe({0, -0.065f, 0}, {{0.08f, 0}, {0.08f, 0.13f}}, wire, 8);
}

}  // namespace

MeshPtr shopping_cart() {
  MeshKit kit;
  // The chassis, the seat at the back and a steering column in front; the basket sits in the middle.
  kit.box({0, 0.3f, 0}, {1.1f, 0.16f, 2}, glossy(blue), 0.05f);
  kit.box({0, 0.62f, -0.78f}, {0.7f, 0.12f, 0.4f}, glossy(navy), 0.05f);
  kit.box({0, 0.95f, -1}, {0.7f, 0.6f, 0.08f}, glossy(navy), 0.04f);
  kit.rod({0, 0.38f, 0.85f}, {0, 1.15f, 0.6f}, 0.04f, wire);
  kit.rod({-0.28f, 1.15f, 0.6f}, {0.28f, 1.15f, 0.6f}, 0.045f, handle_red);
  for (const float x : {-0.5f, 0.5f})
    for (const float z : {-0.75f, 0.75f}) wheel(kit, {x, 0.16f, z});
  // The wire basket, open at the top.
  constexpr float floor = basket_floor, top = 1.2f, half_x = 0.6f, back = -0.5f, front = 0.5f;
  // The mesh floor lies just under `basket_floor`, its top at 0.01 below, so goods put at that
  // height rest on the wires instead of sinking into them.
  kit.box({0, floor - 0.03f, 0}, {2 * half_x, 0.04f, front - back}, wire);
  // The extra 0.01 makes up for rounding as 0.2 is added again and again; without it the last of
  // the seven wires, at x = 0.6, could be lost. The loop along the sides does the same for its
  // six.
  for (float x = -half_x; x <= half_x + 0.01f; x += 0.2f) {
    kit.rod({x, floor, back}, {x, top, back}, 0.012f, wire, 4);
    kit.rod({x, floor, front}, {x, top, front}, 0.012f, wire, 4);
  }
  for (float z = back; z <= front + 0.01f; z += 0.2f)
    for (const float x : {-half_x, half_x}) kit.rod({x, floor, z}, {x, top, z}, 0.012f, wire, 4);
  for (const float y : {floor + 0.3f, top}) {
    kit.rod({-half_x, y, back}, {half_x, y, back}, 0.02f, handle_red, 4);
    kit.rod({-half_x, y, front}, {half_x, y, front}, 0.02f, handle_red, 4);
    for (const float x : {-half_x, half_x}) kit.rod({x, y, back}, {x, y, front}, 0.02f, handle_red, 4);
  }
  for (const float x : {-0.4f, 0.4f}) kit.rod({x, 0.36f, 0}, {x, floor, 0}, 0.03f, wire);
  return kit.finish();
}

MeshPtr hand_basket(int variety) {
  constexpr Color plastic[] = {handle_red, blue, green};
  constexpr Color buys[] = {rgb(0xd9954a), red, rgb(0x4f9a4a), rgb(0xf5c542)};
  // The plastic goes round in threes and the shopping in fours, so a pair comes back only after
  // twelve varieties: 5 gives a green basket with a red item. The cast to an unsigned type keeps
  // the index in range even for a negative variety.
  const Color colour = plastic[size_t(variety) % std::size(plastic)];
  MeshKit kit;
  // The handle runs along the arm's swing, from the hand down to the basket's rim.
  kit.rod({0, 0, -0.12f}, {0, 0, 0.12f}, 0.015f, colour, 4);
  // The origin is the hand. The cords spread from 0.12 to 0.168 on the way down and meet the
  // basket at y = -0.12, its top.
  for (const float z : {-0.12f, 0.12f}) kit.rod({0, 0, z}, {0, -0.12f, z * 1.4f}, 0.012f, colour, 4);
  kit.box({0, -0.22f, 0}, {0.2f, 0.2f, 0.36f}, colour);
  kit.ball({0, -0.12f, 0.06f}, {0.07f, 0.05f, 0.1f}, buys[size_t(variety) % std::size(buys)], 5);
  kit.box({0, -0.09f, -0.09f}, {0.08f, 0.12f, 0.08f}, white);
  return kit.finish();
}

const char* goods_name(Goods kind) {
  // The value of the kind is the index, unchecked, so the names must keep the order of the
  // enumerators, and a new kind needs its name here as well as a case in `goods`. The pointer
  // handed back is to a literal and stays good for the whole run.
  constexpr const char* names[] = {"bread", "apples", "fish", "cheese", "milk", "melon"};
  return names[int(kind)];
}

MeshPtr goods(Goods kind) {
  MeshKit kit;
  // There is no default case: a kind without one ends up as whatever an empty kit finishes to.
  switch (kind) {
    case Goods::bread:
      kit.ball({0, 0.12f, 0}, {0.22f, 0.13f, 0.13f}, rgb(0xd9954a), 10);
      for (const float x : {-0.1f, 0.f, 0.1f}) kit.box({x, 0.235f, 0}, {0.03f, 0.02f, 0.18f}, rgb(0xf2d29b));
      break;
    case Goods::apples:
      kit.box({0, 0.08f, 0}, {0.42f, 0.16f, 0.32f}, wood, 0.02f);
      for (const float x : {-0.12f, 0.f, 0.12f})
        for (const float z : {-0.08f, 0.08f}) kit.ball({x, 0.2f, z}, Vec3{0.07f}, glossy(red), 8);
      break;
    case Goods::fish:
      kit.box({0, 0.03f, 0}, {0.5f, 0.05f, 0.25f}, white);
      kit.ball({0, 0.1f, 0}, {0.2f, 0.06f, 0.08f}, glossy(rgb(0x9fb6c8)), 10);
      // The tail starts at x = 0.2, where the body's half-length ends, and fans out from there.
      kit.face({{0.2f, 0.1f, 0}, {0.28f, 0.17f, 0}, {0.28f, 0.03f, 0}}, rgb(0x7f96a8));
      break;
    case Goods::cheese:
      // The last point runs in to the axis and closes the top. The underside is left open, as it
      // rests on something; the tins in `shop_shelf` are made alike.
      kit.lathe(Vec3{0}, {{0.2f, 0}, {0.2f, 0.14f}, {0, 0.14f}}, rgb(0xf5c542), 12);
      kit.box({0, 0.145f, 0}, {0.16f, 0.01f, 0.03f}, rgb(0xe6a52a));
      break;
    case Goods::milk:
      for (const float x : {-0.1f, 0.1f}) {
        kit.box({x, 0.14f, 0}, {0.16f, 0.28f, 0.16f}, white, 0.02f);
        // The label's middle is 0.001 outside the carton's face at -0.08, enough for it to show.
        kit.box({x, 0.18f, -0.081f}, {0.12f, 0.1f, 0.005f}, blue);
        kit.face({{x - 0.08f, 0.28f, 0}, {x + 0.08f, 0.28f, 0}, {x, 0.34f, 0}}, white);
      }
      break;
    case Goods::melon:
      kit.ball({0, 0.16f, 0}, {0.2f, 0.16f, 0.16f}, glossy(rgb(0x4f9a4a)), 12);
      break;
  }
  return kit.finish();
}

MeshPtr shop_shelf(float length) {
  MeshKit kit;
  kit.box({0, 0.7f, 0.45f}, {length, 1.4f, 0.08f}, mint);
  for (const float x : {-length / 2, length / 2}) kit.box({x, 0.7f, 0}, {0.06f, 1.4f, 1}, wood.shaded(0.85f));
  for (const float y : {0.12f, 0.62f, 1.12f}) kit.box({0, y, 0}, {length, 0.05f, 1}, wood);
  kit.box({0, 1.55f, 0.45f}, {length, 0.28f, 0.05f}, glossy(orange));
  // Stock fills the two lower boards; the top one is kept clear for the goods that the player takes.
  constexpr Color stock[] = {red, yellow, green, blue, orange, pink, teal};
  // Counts on from the lower board to the upper one, so the two don't repeat the same row. A shelf
  // 2 m long holds nine items to a board, and the second board opens with number 9: a green tin,
  // 0.3 tall.
  int next = 0;
  // These are the tops of the two lower boards, 0.12 and 0.62 plus half their thickness of 0.05.
  // Move a board and its stock must move too.
  for (const float board : {0.145f, 0.645f})
    for (float x = -length / 2 + 0.17f; x < length / 2 - 0.1f; x += 0.21f, ++next) {
      const float height = next % 3 == 1 ? 0.22f : 0.3f;
      const Color colour = stock[size_t(next) % std::size(stock)];
      if (next % 2)
        kit.lathe({x, board, 0.1f}, {{0.08f, 0}, {0.08f, height}, {0, height}}, glossy(colour), 8);
      else
        kit.box({x, board + height / 2, 0.1f}, {0.17f, height, 0.45f}, colour, 0.02f);
    }
  return kit.finish();
}

MeshPtr cash_machine_front() {
  MeshKit kit;
  // The housing, 7.4 m by 4.6 m, with the screen on the left and the keypad's plate on the right, tall enough to hold
  // every key and the cancel bar below them.
  kit.box({0.9f, -0.5f, 0.3f}, {7.4f, 4.6f, 0.6f}, glossy(machine_blue), 0.1f);
  kit.box({0.9f, 1.85f, 0.25f}, {7.6f, 0.3f, 0.7f}, glossy(navy), 0.05f);
  // The housing is 0.6 deep about z = 0.3, which puts its front at zero; the screen and the plate
  // straddle that plane and stand out by about 0.04.
  kit.box({0.17f, 0.56f, -0.02f}, {3.1f, 2.3f, 0.05f}, rgb(0x1d2b45), 0.05f);
  kit.box({3.15f, -0.45f, -0.02f}, {2.3f, 4.3f, 0.04f}, rgb(0x24557c), 0.05f);
  // The card slot, the note dispenser and the receipt slot.
  kit.box({-0.43f, -0.8f, -0.03f}, {1.1f, 0.2f, 0.06f}, glossy(charcoal), 0.03f);
  // The green strip begins at z = -0.06, exactly on the face of the card slot, so that it glows in
  // front of the dark housing.
  kit.box({-0.43f, -0.8f, -0.065f}, {0.9f, 0.05f, 0.01f}, glowing(green));
  kit.box({0.55f, -0.6f, -0.03f}, {1.1f, 0.18f, 0.06f}, glossy(charcoal), 0.03f);
  kit.box({1.3f, -0.8f, -0.03f}, {0.7f, 0.14f, 0.06f}, glossy(charcoal), 0.03f);
  return kit.finish();
}

MeshPtr bank_card() {
  MeshKit kit;
  kit.box(Vec3{0}, {0.85f, 0.54f, 0.03f}, glossy(rgb(0x1f8a70)), 0.04f);
  kit.box({-0.2f, 0.05f, -0.02f}, {0.16f, 0.12f, 0.01f}, glossy(rgb(0xf2c14e)));
  kit.box({0.05f, -0.15f, -0.02f}, {0.6f, 0.05f, 0.01f}, white);
  return kit.finish();
}

MeshPtr banknote(Color color) {
  MeshKit kit;
  kit.box(Vec3{0}, {0.9f, 0.45f, 0.02f}, color.shaded(1.1f));
  // Each layer reaches a little nearer the viewer: paper to -0.01, panel to -0.0145, portrait to
  // -0.021. Both tones come from the one colour, a lighter border round a darker panel.
  kit.box({0, 0, -0.012f}, {0.78f, 0.34f, 0.005f}, color.shaded(0.85f));
  // The portrait keeps to one end, clear of the value in the middle.
  kit.ball({-0.33f, 0, -0.016f}, {0.05f, 0.05f, 0.005f}, white.shaded(0.95f), 10);
  return kit.finish();
}

MeshPtr receipt() {
  MeshKit kit;
  kit.box(Vec3{0}, {0.55f, 0.9f, 0.01f}, white);
  // Six lines of print, from -0.3 to 0.3. The limit of 0.35 is between the sixth and a seventh at
  // 0.42, so rounding can't change the count.
  for (float y = -0.3f; y < 0.35f; y += 0.12f) kit.box({0, y, -0.006f}, {0.4f, 0.03f, 0.002f}, charcoal);
  return kit.finish();
}

MeshPtr till_counter() {
  MeshKit kit;
  // The counter hangs below the origin, its worktop ending at y = -0.49, and the wood juts out 0.2
  // towards the viewer. Whatever is placed at zero is therefore clear above it.
  kit.box({0, -1.2f, 0.4f}, {9, 1.2f, 0.8f}, glossy(navy), 0.05f);
  kit.box({0, -0.55f, 0.3f}, {9.2f, 0.12f, 1}, wood);
  return kit.finish();
}

MeshPtr till_slip_paper() {
  MeshKit kit;
  kit.box(Vec3{0}, {till_slip.x, till_slip.y, 0.03f}, rgb(0xfffaf0));
  // A band of the shop's colour at the top, and a zigzag tear along the bottom.
  kit.box({0, till_slip.y / 2 - 0.12f, -0.02f}, {till_slip.x, 0.24f, 0.01f}, orange);
  // Teeth are 0.2 wide, so a width that is a multiple of that ends in a whole tooth; the 0.01
  // taken off the limit stops rounding from adding one past the edge. Their points hang 0.1 below
  // the height given by `till_slip`.
  for (float x = -till_slip.x / 2; x < till_slip.x / 2 - 0.01f; x += 0.2f) {
    const float y = -till_slip.y / 2;
    kit.face({{x, y, -0.02f}, {x + 0.1f, y - 0.1f, -0.02f}, {x + 0.2f, y, -0.02f}}, rgb(0xfffaf0));
  }
  return kit.finish();
}

}  // namespace content::market_goods
