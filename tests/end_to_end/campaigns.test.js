// On a phone, every campaign from the menus, as a player who has earned some coins would go through them.

import assert from "node:assert/strict";
import test from "node:test";

import { Phone } from "./phone.js";
import * as play from "./playing.js";

test("each campaign starts from the menus, the Farm and the Harbour bought with coins, and its controls move the player", async (t) => {
  const phone = await Phone.start(t);
  // A phone with a notch on its left, held with its top to the left.
  const insets = { left: 59, right: 47, top: 0, bottom: 21 };
  await phone.devtools.send("Emulation.setSafeAreaInsetsOverride", { insets });
  await phone.giveSave(5000);
  await phone.launch();
  await play.getToTheMenu(phone);
  const campaigns = [
    { mode: "CarMode", place: "Environment1" },
    { mode: "TukTukMode", place: "Environment1" },
    { mode: "CycleMode", place: "Environment1" },
    { mode: "TukTukMode", place: "Environment2", buy: true },
    { mode: "CarMode", place: "Environment2" },
    { mode: "CycleMode", place: "Environment2" },
    { mode: "TukTukMode", place: "Environment3", buy: true },
    { mode: "CycleMode", place: "Environment3" },
    { mode: "CarMode", place: "Environment3" },
    { mode: "BikeMode", place: "Environment3", race: true },
  ];
  const worked = [];
  for (const campaign of campaigns) {
    const status = await play.startCampaign(phone, campaign);
    for (const [name, { x, y, width, height }] of Object.entries(status.controls)) {
      const inside = x - width / 2 >= insets.left - 1 && x + width / 2 <= 844 - insets.right + 1;
      assert.ok(inside && y + height / 2 <= 390 - insets.bottom + 1, `${name} keeps clear of the notch`);
    }
    worked.push(await play.moveOff(phone, status));
    await play.pauseAndGoToTheMenu(phone);
  }
  assert.deepEqual(worked, [
    "Throttle",
    "Throttle",
    "Pedal",
    "Throttle",
    "Throttle",
    "Forward",
    "ThrottleLever",
    "Stick",
    "Throttle",
    "Forward",
  ]);
  assert.ok(phone.log.latest.coins >= 5000 - 1000 - 3000, "the places were paid for once");
  assert.deepEqual(phone.log.warnings, []);

  // After a reload the places are still bought.
  await phone.launch();
  await play.getToTheMenu(phone);
  await play.startCampaign(phone, { mode: "TukTukMode", place: "Environment3" });
});
