#pragma once

#include <string>

#include "content/art/vehicles/vehicles.h"
#include "engine/render/particles.h"
#include "engine/scene/object.h"
#include "engine/ui/sprite.h"

/// What makes a hit readable in every fight: blasts, smoke, fire, tracers, trails and wrecks. Sizes are in metres,
/// where 1 is about a car.
namespace content {
using namespace engine;

/// A ball of flame that bursts once and fades.
ParticleSettings blast(float size);
/// Grey smoke that rises and drifts a little downwind, `rate` puffs a second (0 for a puff given by `burst`).
ParticleSettings smoke(float size, float rate);
/// Thick black smoke, as from burning fuel or tyres.
ParticleSettings black_smoke(float size, float rate);
/// Flames that lick upwards, in the emitter's own space so that they ride on what burns.
ParticleSettings flames(float size);

/// The templates "Blast" (a round bursting on a car), "BulletHit" (sparks where a bullet strikes), "CarExplosion" (a
/// car blowing up) and "GunFlash" (the
/// flash and report of a machine gun; it points along its +Z), each with its sound and gone after a few seconds.
void define_combat_effects();

/// Flames with smoke above them, switched off: switch it on where something burns.
Object& add_fire(Object& parent, Vec3 position, float size = 1);
/// Flames and black smoke from a car's bonnet, at `bonnet` in the car's space, that burn exactly while `bar`'s fill
/// is below `below`.
Object& add_car_fire(Object& car, Vec3 bonnet, const Image& bar, float below = 0.35f);

/// A bright streak behind a bullet that flies along its +Z, which the eye can follow even at 100 m/s.
void add_tracer(Object& bullet, Color color = rgb(0xffe27a));
/// The flame and the smoke trail of a missile that flies along its +Z.
void add_missile_trail(Object& missile);

/// A template `name` of the burnt-out shell of a car: darkened, scorched, slumped on one side, without its driver,
/// smoking for good. As it is made, a burst of fire and a bang. Its first child is the burst, a ParticleSystem, for
/// whoever wants to play it again. Its origin is on the ground under its centre, like the car's.
void define_wreck(std::string name, const VehicleChoice& choice);

}  // namespace content
