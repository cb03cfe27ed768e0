// The real window, on a display of its own, driven by real key and mouse events.

import assert from "node:assert/strict";
import { execFileSync, spawn, spawnSync } from "node:child_process";
import { once } from "node:events";
import { mkdtempSync, readFileSync, rmSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { createInterface } from "node:readline";
import test from "node:test";
import { setTimeout as sleep } from "node:timers/promises";

import * as play from "./playing.js";

const program = process.env.ODDJOBS_PROGRAM;

/** An X server and a home for saves, both gone when the test ends. */
class Computer {
  static async start(t) {
    const computer = new Computer();
    const folder = (computer.folder = mkdtempSync(join(tmpdir(), "oddjobs-")));
    const options = ["-displayfd", "1", "-screen", "0", "1024x600x24", "-fbdir", folder, "-noreset"];
    const server = spawn("Xvfb", options, { stdio: ["ignore", "pipe", "ignore"] });
    t.after(async () => {
      computer.game?.kill("SIGKILL");
      server.kill();
      await once(server, "exit");
      rmSync(folder, { recursive: true });
    });
    const [display] = await once(createInterface(server.stdout), "line");
    computer.env = { PATH: process.env.PATH, HOME: folder, DISPLAY: `:${display}`, XDG_DATA_HOME: join(folder, "data") };
    return computer;
  }

  xdotool(...words) {
    return execFileSync("xdotool", words.map(String), { env: this.env, encoding: "utf8" }).trim();
  }

  async launch() {
    this.log = new play.GameLog();
    this.game = spawn(program, ["--verbose", "--seed", "1", "--size", "800x450"], { env: this.env });
    createInterface(this.game.stdout).on("line", (line) => this.log.add(line));
    createInterface(this.game.stderr).on("line", (line) => this.log.warnings.push(line));
    await this.log.until("the first frame", () => true);
    this.window = this.xdotool("search", "--name", "Odd Jobs");
    this.xdotool("windowfocus", "--sync", this.window);
  }

  async quit() {
    this.game.kill("SIGTERM");
    assert.deepEqual(await once(this.game, "close"), [0, null]);
  }

  press({ x, y }) {
    this.xdotool("mousemove", "--window", this.window, x, y, "mousedown", 1);
  }

  lift() {
    this.xdotool("mouseup", 1);
  }

  /** The rows of the screen from `firstRow` down. The server keeps them in an XWD file, behind a header and a colour table. */
  pixels(firstRow = 0) {
    const file = readFileSync(join(this.folder, "Xvfb_screen0"));
    const [headerBytes, rowBytes, tableEntries] = [0, 48, 76].map((offset) => file.readUInt32BE(offset));
    return file.subarray(headerBytes + 12 * tableEntries + firstRow * rowBytes);
  }
}

test("what keeps the game from starting gives one line and a failure", async (t) => {
  const { env } = await Computer.start(t);
  const cases = [
    [["--fly"], env, /--fly/],
    [["--size", "0x0"], env, /--size/],
    [["--seed", "-1"], env, /--seed/],
    [[], { ...env, DISPLAY: undefined }, /no display/],
    [[], { ...env, DISPLAY: ":4242" }, /display cannot be opened/],
    [[], { ...env, MESA_GLES_VERSION_OVERRIDE: "2.0" }, /OpenGL ES 3/],
  ];
  for (const [options, environment, message] of cases) {
    const result = spawnSync(program, options, { env: environment, encoding: "utf8", timeout: 60000 });
    assert.equal(result.status, 1);
    assert.match(result.stderr, /^oddjobs: .*\n$/);
    assert.match(result.stderr, message);
  }
  assert.match(execFileSync(program, ["--help"], { env: {}, encoding: "utf8" }), /--fullscreen/);
});

test("from the menus keys and mouse drive the vehicle, the menu is back after a pause, and the coins survive a restart", async (t) => {
  const computer = await Computer.start(t);
  await computer.launch();
  const { controls } = await play.getToDriving(computer);

  computer.press(controls.Throttle);
  await play.untilCoinTaken(computer.log);
  computer.lift();
  computer.xdotool("keydown", "w", "keydown", "Right");
  await play.untilTurned(computer.log, 15);
  computer.xdotool("keyup", "w", "keyup", "Right");
  const { coins } = computer.log.latest;
  await play.pauseAndGoToTheMenu(computer);
  await computer.quit();
  assert.deepEqual(computer.log.warnings, []);

  await computer.launch();
  assert.ok(computer.log.statuses[0].coins >= coins);
});

test("killed at odd moments while coins come in, the game keeps what it had saved, whole", async (t) => {
  const computer = await Computer.start(t);
  let saved = 0;
  for (const moment of [0, 35, 90, 170, 260, 380, null]) {
    await computer.launch();
    assert.ok(computer.log.statuses[0].coins >= saved, "It lost coins.");
    // A damaged save would be set aside with a warning.
    assert.deepEqual(computer.log.warnings, []);
    if (moment === null) break;
    await play.getToDriving(computer);
    computer.xdotool("keydown", "Up");
    await play.untilCoinTaken(computer.log);
    await sleep(moment);
    computer.xdotool("keyup", "Up");
    // Each frame saves what it changed before it reports.
    saved = computer.log.latest.coins;
    computer.game.kill("SIGKILL");
    await once(computer.game, "close");
  }
  await computer.quit();
});

test("the game plays on where it cannot save, and says so once", async (t) => {
  const computer = await Computer.start(t);
  writeFileSync(computer.env.XDG_DATA_HOME, "not a folder");
  await computer.launch();
  await play.getToDriving(computer);
  computer.xdotool("keydown", "Up");
  await play.untilCoinTaken(computer.log);
  await computer.quit();
  assert.match(computer.log.warnings.join("\n"), /^Progress cannot be saved.*$/);
});

test("the picture follows a resize and comes back from the background", async (t) => {
  const computer = await Computer.start(t);
  await computer.launch();
  await play.getToDriving(computer);
  const { window, log } = computer;

  computer.xdotool("windowmove", window, 0, 0, "windowsize", window, 1000, 590);
  await log.until("the new size", (status) => status.width === 1000 && status.height === 590);
  await play.untilPicture(() => computer.pixels(450), 20); // Only the strip that the window has gained.

  await play.assertStandsStill(
    log,
    () => computer.xdotool("windowunmap", window),
    () => computer.xdotool("windowmap", window),
  );
  await play.untilPicture(() => computer.pixels());
});
