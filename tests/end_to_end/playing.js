// What the tests of both shells share. They follow the game by the status lines of its debug log, and wait for
// conditions, never for a time, so a busy machine only makes them slower.

import assert from "node:assert/strict";
import { setTimeout as sleep } from "node:timers/promises";

const PATIENCE_MS = Number(process.env.ODDJOBS_PATIENCE_MS ?? 90000);

/**
 * The controls that lead from the launch through the menus to the Bus Line's first level. Where several show, the one
 * that comes first here is the step further on.
 */
const WAY_TO_THE_ROAD = [
  "PrivacyAccept",
  "ConsentAcceptBtn",
  "CloseAdvertBtn",
  "StartBtn",
  "PlayBtn",
  "EnvironmentGo",
  "Environment1",
  "ModeNext",
  "CarMode",
  "PlayButton",
];
/** From a level to the menu: the pause dialog, past the tip card that it brings. */
const WAY_TO_THE_MENU = ["CloseAdvertBtn", "MenuBtn", "PauseBtn"];

/** Polls until `look` returns something truthy, and returns that. */
export async function eventually(describe, look) {
  for (const deadline = Date.now() + PATIENCE_MS; Date.now() < deadline; await sleep(20)) {
    const found = await look();
    if (found) return found;
  }
  assert.fail(`Gave up waiting for ${typeof describe === "function" ? describe() : describe}`);
}

export class GameLog {
  statuses = [];
  warnings = [];

  add(line) {
    if (line.startsWith("status ")) this.statuses.push(JSON.parse(line.slice("status ".length)));
  }

  get latest() {
    return this.statuses.at(-1);
  }

  /** The first status, from the latest on, for which `holds` does. */
  until(what, holds) {
    const first = Math.max(this.statuses.length - 1, 0);
    return eventually(
      () => `${what}; last status: ${JSON.stringify(this.latest)}; warnings: ${this.warnings}`,
      () => this.statuses.slice(first).find(holds),
    );
  }
}

/** A `player` has a `log`, and can `press` a point and `lift` the finger again. Taps the control `name`, unless a
 * status in which `passed` holds comes first: then it taps nothing. */
export async function tap(player, name, passed = () => false) {
  // A control that slides in is pressed once it has come to rest.
  const { statuses } = player.log;
  const standsStill = (status) => {
    const [was, is] = [statuses[statuses.indexOf(status) - 1]?.controls[name], status.controls[name]];
    return is && was && is.x === was.x && is.y === was.y;
  };
  const status = await player.log.until(`${name} to show and stand still`, (s) => passed(s) || standsStill(s));
  if (!standsStill(status)) return;
  const { controls } = status;
  await player.press(controls[name]);
  await player.log.until(`${name} to be held`, (status) => status.controls[name]?.held !== false);
  await player.lift();
  await player.log.until(`${name} to be let go`, (status) => !status.controls[name]?.held);
}

/** Taps the first of `way` that shows, again and again, until none does and a status says that the player has
 * `arrived`. */
async function follow(player, way, arrived) {
  const nextStep = (status) => way.find((name) => status.controls[name]);
  for (;;) {
    const status = await player.log.until("a way on", (s) => nextStep(s) || arrived(s));
    const step = nextStep(status);
    if (!step) return status;
    // A button that loads the next screen may still show while it loads, and be seen again in a status that was
    // reported before the load ended: once it has gone, the way goes on from what shows then.
    await tap(player, step, (s) => !s.controls[step] && (nextStep(s) || arrived(s)));
  }
}

/** Past the first launch's privacy and consent questions, to the main menu. */
export function getToTheMenu(player) {
  return follow(player, ["PrivacyAccept", "ConsentAcceptBtn", "CloseAdvertBtn"], (status) => status.controls.PlayButton);
}

/** The controls that move the player, whatever it drives or if it walks. */
export const MOVING_CONTROLS = ["Throttle", "Pedal", "Stick", "ThrottleLever", "Forward"];

/** From the main menu into the first level of a campaign, buying its place if `buy` says so, until the player
 * can move. */
export async function startCampaign(player, { mode, place, buy, race }) {
  for (const name of ["PlayButton", mode, "ModeNext", place]) await tap(player, name);
  if (buy) await tap(player, "BuyEnvironment");
  await tap(player, "EnvironmentGo");
  // A race is chosen by its place alone.
  if (!race) await tap(player, "PlayBtn");
  return follow(player, ["CloseAdvertBtn", "StartBtn"], (status) =>
    MOVING_CONTROLS.some((name) => status.controls[name]),
  );
}

/** Works the first moving control that shows, as a thumb would, until the player has gone some metres. */
export async function moveOff(player, status) {
  const name = MOVING_CONTROLS.find((each) => status.controls[each]);
  const { x, y, height } = status.controls[name];
  const from = status.player;
  await player.press({ x, y });
  // A pedal is held; the stick and the lever are pushed up.
  if (name === "Stick" || name === "ThrottleLever") await player.move({ x, y: y - height * 0.45 });
  await player.log.until(`the player to move by ${name}`, ({ player: at }) => Math.hypot(at.x - from.x, at.z - from.z) >= 3);
  await player.lift();
  return name;
}

export function getToDriving(player) {
  return follow(player, WAY_TO_THE_ROAD, (status) => status.vehicle && status.controls.Throttle);
}

/** Pauses the level and leaves it for the menu by the dialog's button. */
export function pauseAndGoToTheMenu(player) {
  return follow(player, WAY_TO_THE_MENU, (status) => !status.vehicle && status.controls.PlayButton);
}

/** Positive degrees are to the right. */
export function untilTurned(log, degrees) {
  const from = log.latest.vehicle.heading;
  const turned = (status) => ((status.vehicle.heading - from + 540) % 360) - 180;
  return log
    .until("a turn", (status) => Math.abs(turned(status)) > Math.abs(degrees))
    .then((status) => assert.equal(Math.sign(turned(status)), Math.sign(degrees), "It turned the wrong way."));
}

export function untilCoinTaken(log) {
  const before = log.latest.coins;
  return log.until("a coin", (status) => status.coins > before);
}

/** Sends the game away and fetches it back; it must not run meanwhile. */
export async function assertStandsStill(log, leave, comeBack) {
  await leave();
  const stopped = await log.until("a standstill", (status) => !status.running);
  await sleep(400);
  assert.equal(log.latest, stopped);
  await comeBack();
  await log.until("the game to go on", (status) => status.running && status.frame > stopped.frame + 6);
}

/** `takePixels` gives four bytes for each pixel. A drawn world has far more colours than a blank. */
export function untilPicture(takePixels, leastColours = 300) {
  let colours = new Set();
  return eventually(
    () => `a picture; it has ${colours.size} colours`,
    async () => {
      const bytes = await takePixels();
      colours = new Set();
      for (let i = 0; i < bytes.length; i += 4) colours.add((bytes[i] << 16) | (bytes[i + 1] << 8) | bytes[i + 2]);
      return colours.size >= leastColours;
    },
  );
}
