/*
 * Gives names to single characters, so that a widget can draw a pictogram as ordinary text by
 * passing its code point. Every value lies between U+E000 and U+F8FF, Unicode's private use area,
 * where a character has no meaning of its own and its picture depends wholly on the font. The
 * dialogs, pads and machine keys take these constants where they expect an icon.
 */
#pragma once

/// Characters of the icon font.
namespace content::icons {

// Serves both the Continue button of the dialogs and the +10 s key on the pause card.
inline constexpr char32_t add_time = 0xea5d;
inline constexpr char32_t advert = 0xf06a;
inline constexpr char32_t arrow_down = 0xe5db;
inline constexpr char32_t arrow_up = 0xe5d8;
inline constexpr char32_t back = 0xe5c4;
inline constexpr char32_t bell = 0xe7f4;
inline constexpr char32_t bike = 0xe9f9;
inline constexpr char32_t brake = 0xe25d;
inline constexpr char32_t boat = 0xe532;
inline constexpr char32_t bus = 0xe530;
inline constexpr char32_t camera = 0xe04b;
inline constexpr char32_t car = 0xe531;
inline constexpr char32_t clock = 0xe425;
inline constexpr char32_t coin = 0xe263;
inline constexpr char32_t cycle = 0xeb29;
inline constexpr char32_t dig = 0xf090;
inline constexpr char32_t door = 0xeb4f;
inline constexpr char32_t enter = 0xea77;
inline constexpr char32_t farm = 0xea79;
inline constexpr char32_t flag = 0xf06e;
inline constexpr char32_t fruit = 0xe8cb;
inline constexpr char32_t forward = 0xeacf;
inline constexpr char32_t free_drive = 0xe87a;
inline constexpr char32_t fuel = 0xe546;
inline constexpr char32_t garage = 0xf011;
inline constexpr char32_t grab = 0xe925;
inline constexpr char32_t hitch = 0xe642;
inline constexpr char32_t home = 0xe88a;
inline constexpr char32_t horn = 0xef49;
inline constexpr char32_t ice_cream = 0xea69;
inline constexpr char32_t leave = 0xe9ba;
// Mirrored pictures need not have neighbouring codes: left is 0xe2ea but right is 0xe5e1, so
// neither can be worked out from the other.
inline constexpr char32_t left = 0xe2ea;
inline constexpr char32_t lock = 0xe897;
// Callers write icons::next in full, because short names such as next, replay and free_drive also
// name button choices in the dialogs' code.
inline constexpr char32_t next = 0xe044;
inline constexpr char32_t no_connection = 0xe648;
inline constexpr char32_t parking = 0xe54f;
inline constexpr char32_t pause = 0xe034;
inline constexpr char32_t people = 0xf233;
inline constexpr char32_t person = 0xe7fd;
inline constexpr char32_t play = 0xe037;
inline constexpr char32_t pointer = 0xe55d;
inline constexpr char32_t replay = 0xe042;
inline constexpr char32_t reverse = 0xead0;
inline constexpr char32_t rickshaw = 0xeb1e;
inline constexpr char32_t right = 0xe5e1;
inline constexpr char32_t sad = 0xe811;
inline constexpr char32_t shopping = 0xe8cc;
inline constexpr char32_t star = 0xe838;
inline constexpr char32_t steering = 0xe8d4;
inline constexpr char32_t ticket = 0xe53f;
inline constexpr char32_t tilt = 0xe1c1;
inline constexpr char32_t time_over = 0xe426;
inline constexpr char32_t tip = 0xf09b;
inline constexpr char32_t trophy = 0xea23;
inline constexpr char32_t turn_left = 0xe419;
inline constexpr char32_t turn_right = 0xe41a;
inline constexpr char32_t unlocked = 0xe898;
inline constexpr char32_t walk = 0xe536;
inline constexpr char32_t wheel = 0xe917;
inline constexpr char32_t works = 0xea3c;

// The alphabet starts again here: look through both runs before adding a name, since a second
// definition of one does not compile.
inline constexpr char32_t bulb = 0xe90f;
inline constexpr char32_t cross = 0xe5cd;
inline constexpr char32_t gift = 0xe8f6;
inline constexpr char32_t hidden = 0xe8f5;
inline constexpr char32_t info = 0xe88e;
inline constexpr char32_t open_outside = 0xe89e;
inline constexpr char32_t shown = 0xe8f4;
inline constexpr char32_t tick = 0xe5ca;
inline constexpr char32_t video = 0xe06e;

}  // namespace content::icons
