import assert from "node:assert/strict";
import { readdirSync, readFileSync } from "node:fs";
import { join } from "node:path";
import test from "node:test";
import { gzipSync } from "node:zlib";

import { Phone } from "./phone.js";
import * as play from "./playing.js";

async function startDriving(t, prepare = () => {}) {
  const phone = await Phone.start(t);
  await prepare(phone);
  await phone.launch();
  await play.getToDriving(phone);
  return phone;
}

test("from the menus two fingers drive and steer at once, the menu is back after a pause, and the coins survive a restart", async (t) => {
  const phone = await startDriving(t);
  const { Throttle, SteerLeft } = phone.log.latest.controls;
  await phone.press(Throttle);
  await play.untilCoinTaken(phone.log);
  await phone.press(Throttle, SteerLeft);
  await play.untilTurned(phone.log, -15);
  const { controls, coins } = phone.log.latest;
  assert.ok(controls.Throttle.held && controls.SteerLeft.held);
  await phone.lift();
  assert.deepEqual(await phone.page.evaluate(() => [scrollX, scrollY, visualViewport.scale]), [0, 0, 1]);
  assert.deepEqual(phone.log.warnings, []);
  await play.pauseAndGoToTheMenu(phone);

  await phone.launch();
  assert.ok((await phone.log.until("the first frame", () => true)).coins >= coins);
});

test("tilt steers", async (t) => {
  const phone = await startDriving(t);
  await play.tap(phone, "SteeringSwitch");
  await phone.log.until("the wheel", (status) => status.controls.SteeringWheel);
  await play.tap(phone, "SteeringSwitch");
  const { controls } = await phone.log.until("no steering control", (status) => !status.controls.SteeringWheel);
  await phone.lean(25);
  await phone.press(controls.Throttle);
  await play.untilTurned(phone.log, 15);
});

test("the controls keep clear of a notch", async (t) => {
  const insets = { left: 59, right: 47, top: 0, bottom: 21 };
  const phone = await startDriving(t, ({ devtools }) => devtools.send("Emulation.setSafeAreaInsetsOverride", { insets }));
  for (const name of ["Throttle", "Brake", "SteerLeft", "SteerRight", "SteeringSwitch"]) {
    const { x, y, width, height } = phone.log.latest.controls[name];
    assert.ok(x - width / 2 >= insets.left - 1 && x + width / 2 <= 844 - insets.right + 1, name);
    assert.ok(y + height / 2 <= 390 - insets.bottom + 1, name);
  }
});

test("the game stands still unseen, and comes back with a picture", async (t) => {
  const phone = await startDriving(t);
  const { page, log } = phone;
  const graphics = await page.evaluateHandle(() =>
    document.getElementById("game").getContext("webgl2").getExtension("WEBGL_lose_context"),
  );
  const holdUpright = async () => {
    await page.setViewportSize({ width: 390, height: 844 });
    await page.getByText("Turn your phone sideways").waitFor();
  };
  const absences = [
    [() => phone.setHidden(true), () => phone.setHidden(false)],
    [() => graphics.evaluate((gl) => gl.loseContext()), () => graphics.evaluate((gl) => gl.restoreContext())],
    [holdUpright, () => page.setViewportSize({ width: 640, height: 480 })],
  ];
  for (const [leave, comeBack] of absences) {
    await play.assertStandsStill(log, leave, comeBack);
    await play.untilPicture(() => phone.pixels());
  }
  assert.deepEqual([log.latest.width, log.latest.height], [640, 480]);
  assert.deepEqual(log.warnings, []);
});

test("with storage blocked the game plays on, and says so once", async (t) => {
  const block = () =>
    Object.defineProperty(window, "localStorage", {
      get() {
        throw new DOMException("Blocked", "SecurityError");
      },
    });
  const phone = await startDriving(t, ({ page }) => page.addInitScript(block));
  await phone.press(phone.log.latest.controls.Throttle);
  await play.untilCoinTaken(phone.log);
  assert.match(phone.log.warnings.join("\n"), /^Progress cannot be saved.*$/);
  assert.match(await phone.page.textContent("#notice"), /Progress cannot be saved/);
});

test("without WebGL 2 the page says so", async (t) => {
  const phone = await Phone.start(t);
  await phone.page.addInitScript(() => (HTMLCanvasElement.prototype.getContext = () => null));
  await phone.launch();
  await phone.page.getByText("The game needs WebGL 2").waitFor();
});

test("the whole site comes down in under 2 MB gzipped", () => {
  const site = process.env.ODDJOBS_SITE;
  const sizes = readdirSync(site).map((name) => [name, gzipSync(readFileSync(join(site, name)), { level: 9 }).length]);
  const total = sizes.reduce((sum, [, bytes]) => sum + bytes, 0);
  assert.ok(total < 2 * 1024 * 1024, `${total} bytes: ${JSON.stringify(sizes)}`);
});
