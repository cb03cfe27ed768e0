#pragma once

#include "engine/audio/audio_source.h"

/// Every sound of the game, made on first use. They are balanced against each other at volume 1.
namespace content::sounds {

using engine::SoundPtr;

/// Loops of an idling engine. Play them with a pitch that follows the revs, from 1 to about 2.5.
SoundPtr bus_engine();
SoundPtr car_engine();
SoundPtr rickshaw_engine();
/// An outboard motor, with the rush of water about the hull, and the jet ski's higher whine.
SoundPtr boat_engine();
SoundPtr jet_ski_engine();

SoundPtr bus_horn();
SoundPtr car_horn();
SoundPtr rickshaw_horn();
/// A boat's deep hoot.
SoundPtr ship_horn();
/// A ring that is passed, or a buoy that is rounded.
SoundPtr chime();

SoundPtr bump();
/// A bus door's hiss and thud.
SoundPtr door();
SoundPtr footstep();
SoundPtr refuel();

SoundPtr coin();
SoundPtr time_bonus();
SoundPtr tick();
SoundPtr button();
/// The whoosh of a panel that slides in.
SoundPtr dialog();
SoundPtr win();
SoundPtr lose();

/// The cannon levels: a gun's report, a shell into the sea, a ship blowing up.
SoundPtr cannon_shot();
SoundPtr splash();
SoundPtr explosion();
/// The arena: a machine gun's short burst and a missile's whoosh.
SoundPtr gun_shot();
SoundPtr missile_launch();

/// Loops.
SoundPtr rain();
SoundPtr town_ambience();

}  // namespace content::sounds
