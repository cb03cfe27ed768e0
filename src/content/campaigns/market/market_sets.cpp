#include "content/campaigns/market/market_sets.h"

#include "content/art/market_goods.h"
#include "content/art/mesh_kit.h"
#include "content/campaigns/market/drag_cue.h"
#include "content/sounds/sounds.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particles.h"
#include "engine/tween/tween.h"
#include "game/scenery/text_effects.h"

namespace content {
namespace {

using game::atmcard;
using game::recipt;
namespace goods = market_goods;

/// The plane in which the card and the notes are dragged.
constexpr float drag_plane = -191.4f;
/// Half the height of each set's view, in metres, and so the metres in a unit of the interface plane.
constexpr float view_half_height = 2.2f, metres_per_unit = 2 * view_half_height / 10;

/// A set's camera looks along +Z at the drag plane, centred on `centre`.
void add_set_camera(Object& root, Vec2 centre) {
  Object& camera = root.add_child("SetCamera", {centre.x, centre.y, drag_plane - 6});
  Camera& lens = camera.add<Camera>();
  lens.orthographic_size = view_half_height;
  lens.depth = set_depth;
  lens.near_plane = 0.5f;
  lens.far_plane = 20;
}

/// A wall behind the set, wide enough for the widest screen.
void add_backdrop_wall(Object& root, Vec2 centre, Color color) {
  MeshKit kit;
  kit.box({centre.x, centre.y, drag_plane + 1.2f}, {30, 12, 0.2f}, color);
  kit.box({centre.x, centre.y - 2.6f, drag_plane + 1.1f}, {30, 1.2f, 0.2f}, color.shaded(0.85f));
  root.add_child("Backdrop").add<MeshRenderer>(kit.finish());
}

/// A burst of gold sparkles, as money changes hands.
ParticleSystem& add_sparkles(Object& object) {
  return object.add<ParticleSystem>(ParticleSettings{.rate = 0,
                                                     .burst = 30,
                                                     .duration = 0.3f,
                                                     .lifetime = 0.9f,
                                                     .box = {1.2f, 0.3f, 0.1f},
                                                     .velocity = {0, 1.4f, -0.3f},
                                                     .scatter = 1.2f,
                                                     .start_size = 0.14f,
                                                     .end_size = 0.04f,
                                                     .start_color = palette::yellow,
                                                     .additive = true,
                                                     .plays_at_start = false});
}

/// A glowing frame behind a thing to drag, which pulses while it is the one.
MeshPtr glow_frame(Vec2 size) {
  MeshKit kit;
  kit.box(Vec3{0}, {size.x, size.y, 0.01f}, glowing(palette::yellow));
  return kit.finish();
}

/// A set's root, with its camera and the wall behind it.
Object& add_set(Stage& stage, std::string name, Vec2 centre, Color wall) {
  Object& root = stage.level.add_child(std::move(name));
  add_set_camera(root, centre);
  add_backdrop_wall(root, centre, wall);
  return root;
}

Object& add_mesh(Object& parent, std::string name, Vec3 world, MeshPtr mesh) {
  Object& object = parent.add_child(std::move(name));
  object.set_position(world);
  object.add<MeshRenderer>(std::move(mesh));
  return object;
}

/// A dragged thing has a body that only follows the finger, so that it meets the slot or the bill.
void make_draggable(Object& object, Vec3 size, const char* tag) {
  object.set_tag(tag);
  Rigidbody& body = object.add<Rigidbody>();
  body.use_gravity = false;
  body.set_kinematic(true);
  object.add<BoxCollider>(size);
}

ObjectRef add_panel_text(Object& parent, std::string text, Vec2 position, float size, Color color = ui::ink) {
  return ui::add_text(parent, std::move(text), position, {.size = size, .color = color}, "Line").object();
}

/// A group of the screen that shows one page.
Object& add_page(Object& screen, std::string name, std::string title, std::string hint) {
  Object& page = ui::add_group(screen, std::move(name));
  add_panel_text(page, std::move(title), {0, 1.55f}, 0.62f, colors::white);
  add_panel_text(page, std::move(hint), {0, -1.75f}, 0.42f, rgb(0xbfe8ff));
  page.set_active(false);
  return page;
}

}  // namespace

CashMachineSet add_cash_machine_set(Stage& stage) {
  // The machine's slot is where the card goes in; the card rests below it, where the machine puts it back.
  constexpr Vec2 centre{315.6f, -99.6f};
  constexpr Vec3 slot_at{313.775f, -99.95f, drag_plane};
  Object& root = add_set(stage, "CashMachineSet", centre, palette::cream);
  add_mesh(root, "Machine", {314.2f, -99.15f, drag_plane + 0.25f}, goods::cash_machine_front());

  Object& slot = root.add_child("CardSlot");
  slot.set_position(slot_at);
  add_trigger<BoxCollider>(slot, Vec3{1.1f, 0.3f, 0.6f});
  atmcard& machine = slot.add<atmcard>();

  // The machine gives the card back to a place in the world, and then to height 0 of its parent: the tray.
  Object& tray = root.add_child("CardTray");
  tray.set_position({0, atmcard::card_rest.y, 0});
  Object& card = add_mesh(tray, "Card", {atmcard::card_rest.x, atmcard::card_rest.y, drag_plane}, goods::bank_card());
  make_draggable(card, {0.85f, 0.54f, 0.3f}, "atmcard");
  card.add<game::Drag>().card = card;
  machine.card = card;
  // The card inside the slot slides in its own local space: -0.05 is in, -1.475 is out below the slot.
  Object& card_inside = slot.add_child("CardInside", {0, -1.475f, 0.05f});
  card_inside.add<MeshRenderer>(goods::bank_card());
  card_inside.set_active(false);
  machine.card1 = card_inside;
  // It hides the top of the card while the card is in, so that the card seems to go into the slot.
  Object& mask = add_mesh(slot, "Mask", slot_at + Vec3{0, 0.2f, -0.08f}, [] {
    MeshKit kit;
    kit.box(Vec3{0}, {1.2f, 0.34f, 0.05f}, goods::machine_blue);
    return kit.finish();
  }());
  mask.set_active(false);
  machine.mask = mask;

  // The notes and the receipt wait inside the machine, behind its face, and slide down out of their slots: their
  // moves are in the space of a holder at each slot.
  Object& dispenser = root.add_child("Dispenser");
  dispenser.set_position({314.75f, -99.75f, drag_plane + 0.5f});
  Object& money = dispenser.add_child("Money");
  const Color note_colors[] = {palette::orange, palette::green, palette::purple, palette::blue};
  for (int slot_number = 0; slot_number < atmcard::cash_slots; ++slot_number) {
    Object& bundle = money.add_child("Notes", {0.12f * float(slot_number) - 0.2f, 0, -0.01f * float(slot_number)});
    bundle.add<MeshRenderer>(goods::banknote(note_colors[slot_number]));
    bundle.set_active(false);
    machine.cash.put(slot_number, bundle);
  }
  machine.money = money;
  Object& receipt_slot = root.add_child("ReceiptSlot");
  receipt_slot.set_position({315.5f, -99.95f, drag_plane + 0.5f});
  Object& paper = receipt_slot.add_child("Receipt");
  paper.add_child("Sheet").add<MeshRenderer>(goods::receipt());
  machine.paper = paper;
  Object& part = root.add_child("Payout");
  part.set_position({314.75f, -101, drag_plane - 0.3f});
  add_sparkles(part);
  part.add<AudioSource>(sounds::coin());
  machine.part = part;

  // The screen and the keypad are on the HUD, laid over the machine: a unit there is `metres_per_unit` here.
  Object& panel = ui::add_group(stage.hud.canvas, "CashMachinePanel");
  const auto over = [&](Vec2 world) { return (world - centre) / metres_per_unit; };
  Object& screen = ui::add_group(panel, "Screen", over({314.37f, -98.59f}));
  Object& prompt = add_page(screen, "CardPage", "Welcome", "Drag the card into the slot");
  Object& pin = add_page(screen, "PinPage", "Enter your PIN", "Type any four digits, then OK");
  Object& blink =
      ui::add_sprite(prompt, "CardBlink", {0, 0.2f}, {4.2f, 1.1f}, ui::key_look(palette::green, 0.5f)).object();
  ui::add_text(blink, "Insert your card", Vec2{0}, {.size = 0.5f});
  blink.add<game::BlinkEffect>().mate = blink;
  Object& hint = ui::add_group(panel, "CardHint", over({313.775f, -100.7f}));
  ui::add_icon(hint, icons::arrow_up, Vec2{0}, 1, palette::yellow);
  Object& account = add_page(screen, "AccountPage", "Choose the account", "Tap Current Account");
  Object& service = add_page(screen, "ServicePage", "What would you like?", "Fast cash or a withdrawal");
  Object& fast = add_page(screen, "FastCashPage", "Fast cash", "Tap the amount you need");
  Object& amount = add_page(screen, "AmountPage", "Withdraw cash", "Type the amount, then OK");
  Object& done = add_page(screen, "DonePage", "Thank you", "Take your card, cash and receipt");
  machine.text = {prompt, pin, blink, hint, account, service, fast, amount, done};
  prompt.set_active(true);

  for (int i = 0; i < atmcard::star_slots; ++i) {
    Object& star =
        ui::add_sprite(pin, "PinMark", {-1.5f + float(i), 0.2f}, Vec2{0.7f}, {.fill = colors::white, .corner = 1})
            .object();
    star.set_active(false);
    machine.stars.put(i, star);
  }
  const auto screen_button = [&](Object& page, std::string name, Vec2 at, float width, std::string word,
                                 Action action) {
    ui::add_word_button(page, std::move(name), at, width, palette::blue, icons::next, std::move(word),
                        std::move(action));
  };
  screen_button(account, "CurrentAccountBtn", {0, 0.1f}, 5.4f, "Current Account", {machine, &atmcard::current});
  screen_button(service, "FastCashBtn", {0, 0.75f}, 5.4f, "Fast Cash", {machine, &atmcard::fastcash});
  screen_button(service, "WithdrawBtn", {0, -0.75f}, 5.4f, "Withdraw Cash", {machine, &atmcard::cashwithdraw});
  constexpr int fast_amounts[] = {50, 100, 200, 500};
  for (int option = 1; option <= 4; ++option) {
    screen_button(fast, "FastCash" + std::to_string(option),
                  {option % 2 == 1 ? -1.45f : 1.45f, option <= 2 ? 0.65f : -0.85f}, 2.7f,
                  "$" + std::to_string(fast_amounts[option - 1]), [&machine, option] { machine.fixamount(option); });
  }
  machine.showtext = ui::add_text(amount, "", {0, 0.65f}, {.size = 0.5f, .color = colors::white});
  Object& typed = ui::add_sprite(amount, "Typed", {0, -0.45f}, {4, 1}, ui::paper_look()).object();
  machine.amounttext = ui::add_text(typed, "", Vec2{0}, {.size = 0.7f});
  machine.amounttext1 = ui::add_text(fast, "", {0, -1.75f}, {.size = 0.42f, .color = palette::yellow});

  const auto notice = [&](std::string name, std::string text) {
    Object& card_notice =
        ui::add_sprite(screen, std::move(name), {0, 0.3f}, {6.2f, 1.4f}, ui::key_look(palette::red, 0.5f)).object();
    ui::add_text(card_notice, std::move(text), Vec2{0}, {.size = 0.48f});
    card_notice.set_active(false);
    return ObjectRef(card_notice);
  };
  machine.invalid = notice("WrongPin", "Four digits, please");
  machine.invalid1 = notice("WrongAmount", "That is not the amount");
  machine.invalid2 = notice("WrongOption", "Not that one: see below");
  machine.usewith = notice("NoFastCash", "No fast cash today");
  machine.teximag = spare();

  // The keypad, for the right thumb.
  Object& keypad = ui::add_group(panel, "Keypad", {3.8f, -0.7f});
  constexpr float key = 1.5f, gap = 0.1f;
  const auto key_at = [&](int column, int row) { return Vec2{(column - 1) * (key + gap), (2 - row) * (key + gap)}; };
  for (int digit = 1; digit <= 9; ++digit) {
    Button& button =
        ui::add_button(keypad, "Key" + std::to_string(digit), key_at((digit - 1) % 3, (digit - 1) / 3), Vec2{key},
                       ui::key_look(palette::steel, 0.3f), [&machine, digit] { machine.pincode(digit); });
    ui::add_text(button.object(), std::to_string(digit), Vec2{0}, {.size = 0.8f});
  }
  Button& zero = ui::add_button(keypad, "Key0", key_at(1, 3), Vec2{key}, ui::key_look(palette::steel, 0.3f),
                                [&machine] { machine.pincode(atmcard::zero_key); });
  ui::add_text(zero.object(), "0", Vec2{0}, {.size = 0.8f});
  const auto word_key = [&](std::string name, Vec2 at, Color color, char32_t icon, std::string word, Action action) {
    Button& button =
        ui::add_button(keypad, std::move(name), at, Vec2{key}, ui::key_look(color, 0.3f), std::move(action));
    ui::add_icon(button.object(), icon, {0, 0.18f}, 0.7f, ui::ink);
    ui::add_text(button.object(), std::move(word), {0, -0.45f}, {.size = 0.34f, .color = ui::ink});
    return ObjectRef(button.object());
  };
  word_key("KeyClear", key_at(0, 3), palette::yellow, icons::back, "Clear", {machine, &atmcard::clear});
  const ObjectRef ok = word_key("KeyOk", key_at(2, 3), palette::green, icons::tick, "OK", {machine, &atmcard::ok});
  machine.okbtn = ok;
  ui::add_word_button(keypad, "KeyCancel", key_at(1, 4), 3 * key + 2 * gap, palette::red, icons::cross, "Cancel",
                      {machine, &atmcard::cancle});

  machine.controls = spare_slots(atmcard::control_slots);
  root.add<DragCue>(card, slot, "Drag the card into the slot", [&hint] { return hint.active(); }).in_hint_line = false;
  root.set_active(false);
  panel.set_active(false);
  return {root, panel, machine};
}

TillSet add_till_set(Stage& stage) {
  constexpr Vec2 centre{312.2f, -99.75f};
  // Everything lies within the narrowest screen's width; the bill within the notes' reach.
  constexpr Vec3 bill_at{313.5f, -99.45f, drag_plane};
  Object& root = add_set(stage, "TillSet", centre, palette::mint);
  add_mesh(root, "Counter", {centre.x, -99.75f, drag_plane + 0.4f}, goods::till_counter());
  add_mesh(root, "Slip", bill_at + Vec3{0, 0, 0.12f}, goods::till_slip_paper());

  Object& bill_object = root.add_child("Bill");
  bill_object.set_position(bill_at);
  add_trigger<BoxCollider>(bill_object, Vec3{goods::till_slip.x, goods::till_slip.y, 0.8f});
  recipt& bill = bill_object.add<recipt>();

  Object& lines = ui::add_group(stage.hud.canvas, "BillLines", (Vec2{bill_at.x, bill_at.y} - centre) / metres_per_unit);
  root.add<OnStart>([&lines] { lines.set_active(true); });
  lines.set_active(false);
  bill.cashamount = ui::add_text(lines, "", {0, 2.3f}, {.size = 0.6f, .color = ui::ink});
  // The values of the notes lie below the bill's pictures, as the notes lie below the bill.
  Object& values = ui::add_group(lines, "NoteValues");
  constexpr int picture_values[] = {50, 100, 500, 100, 100, 100};
  for (int slot = 0; slot < recipt::picture_slots; ++slot) {
    Object& picture = ui::add_sprite(lines, "NotePicture", {0, 0.3f}, {3.8f, 1.9f},
                                     ui::key_look(slot == 0   ? palette::orange
                                                  : slot == 2 ? palette::purple
                                                              : palette::green,
                                                  0.3f))
                          .object();
    ui::add_text(picture, "$" + std::to_string(picture_values[slot]), Vec2{0}, {.size = 1.1f});
    picture.set_active(false);
    bill.amountimg.put(slot, picture);
  }
  Object& indicate = ui::add_group(lines, "Indicate");
  add_panel_text(indicate, "Drag the note onto the bill", {0, -1.7f}, 0.4f);
  bill.indicate = indicate;

  // The notes in hand: one for each payment that the bill takes, of the value that its step asks for.
  const auto pays_with = [level = game::current_level()](int slot) {
    const recipt::Bill* bill = recipt::bill_for(level);
    if (!bill) return false;
    if (bill->picture == slot) return true;
    for (int count = 0; count < recipt::picture_slots; ++count) {
      const recipt::Payment* payment = recipt::payment_for(level, count);
      if (payment && payment->shown == slot) return true;
    }
    return false;
  };
  Object& hand = root.add_child("CashInHand");
  bill.cashhand = hand;
  bill.part = root.add_child("PaySound");
  add_sparkles(*bill.part);
  bill.part->add<AudioSource>(sounds::coin());
  bill.timesound = spare();

  // They lie side by side on the counter, in the order in which they are paid.
  for (int slot = 0, laid = 0; slot < recipt::picture_slots; ++slot) {
    if (!pays_with(slot)) continue;
    const Vec3 at{310 + 1.05f * float(laid % 2), -99.9f - 0.6f * float(laid / 2), drag_plane};
    ++laid;
    Object& note = add_mesh(hand, "Note", at,
                            goods::banknote(slot == 0   ? palette::orange
                                            : slot == 2 ? palette::purple
                                                        : palette::green));
    make_draggable(note, {0.9f, 0.45f, 0.3f}, "cashpay");
    // Its value, on the HUD over it, goes wherever it is dragged.
    Object& value =
        ui::add_text(values, "$" + std::to_string(picture_values[slot]), Vec2{0}, ui::outlined(0.42f), "NoteValue")
            .object();
    value.add<ui::EachFrame>([&value, note = ObjectRef(note), bill_at] {
      value.set_local_position(Vec3{(Vec2{note->position()} - Vec2{bill_at}) / metres_per_unit, 0});
      value.set_local_scale(note->active() ? note->local_scale().x : 0);
    });
    note.add<game::Drag1>().card = note;
    // The note for the step that the bill shows pulses, and is the one to drag.
    const ObjectRef picture = bill.amountimg[slot];
    Object& glow = note.add_child("Glow", {0, 0, 0.03f});
    glow.add<MeshRenderer>(glow_frame({1.1f, 0.65f}));
    DragCue& cue =
        root.add<DragCue>(note, bill_object, "Drag the note onto the bill", [picture] { return picture->active(); });
    cue.pulse = glow;
    cue.in_hint_line = false;
  }
  root.set_active(false);
  return {root, bill};
}

}  // namespace content
