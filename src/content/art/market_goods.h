#pragma once

#include "engine/base/color.h"
#include "engine/render/mesh.h"

/// The shopping cart, what the market sells, and the cash machine and the till that take and give money.
namespace content::market_goods {

/// A ride-on shopping cart with its basket in front, 1.3 m wide and 2.2 m long, on the ground round its origin; the
/// basket's floor is at `basket_floor`.
engine::MeshPtr shopping_cart();
inline constexpr float basket_floor = 0.62f;
/// Where the rider sits: the seat's top, and how far behind the middle.
inline constexpr float seat_height = 0.68f, seat_z = -0.8f;

/// A shopper's basket with something in it, hanging from its origin, where the hand holds the handle.
engine::MeshPtr hand_basket(int variety);

/// Goods of one kind, about 0.4 m across, resting on their origin.
enum class Goods { bread, apples, fish, cheese, milk, melon };
inline constexpr Goods all_goods[] = {Goods::bread,  Goods::apples, Goods::fish,
                                      Goods::cheese, Goods::milk,   Goods::melon};
engine::MeshPtr goods(Goods kind);
const char* goods_name(Goods kind);

/// A short shelf with three boards, 1 m deep and `length` long along X, on the ground round its origin.
engine::MeshPtr shop_shelf(float length);

inline constexpr engine::Color machine_blue = engine::rgb(0x2f6f9f);
/// Seen from the front (-Z), faces in the plane z = 0 and bodies behind it.
engine::MeshPtr cash_machine_front();
engine::MeshPtr bank_card();
/// A note of that colour, 0.9 m by 0.45 m.
engine::MeshPtr banknote(engine::Color color);
engine::MeshPtr receipt();
/// The till's counter, seen from the front, with its top at y -0.55.
engine::MeshPtr till_counter();
/// The till's slip, torn off at the bottom, and its size.
engine::MeshPtr till_slip_paper();
inline constexpr engine::Vec2 till_slip{2.4f, 2.8f};

}  // namespace content::market_goods
