// Chromium as a phone in landscape, with the built site on a local server.

import { execFileSync, spawn } from "node:child_process";
import { once } from "node:events";
import { createInterface } from "node:readline";

import { chromium } from "playwright-core";

import { GameLog } from "./playing.js";

export class Phone {
  /** It is switched off when the test `t` ends. */
  static async start(t) {
    const phone = new Phone();
    const serve = ["-u", "-m", "http.server", "0", "--bind", "127.0.0.1", "--directory", process.env.ODDJOBS_SITE];
    const server = spawn("python3", serve, { stdio: ["ignore", "pipe", "ignore"] });
    let browser;
    t.after(async () => {
      server.kill();
      await browser?.close();
    });
    const [greeting] = await once(createInterface(server.stdout), "line");
    phone.address = `http://localhost:${greeting.match(/port (\d+)/)[1]}/?verbose&seed=1`;

    const executablePath = execFileSync("which", [process.env.CHROMIUM ?? "chromium"], { encoding: "utf8" }).trim();
    browser = await chromium.launch({ executablePath, args: ["--enable-unsafe-swiftshader"] });
    phone.page = await browser.newPage({ viewport: { width: 844, height: 390 }, isMobile: true, hasTouch: true });
    phone.page.setDefaultTimeout(90000);
    phone.devtools = await phone.page.context().newCDPSession(phone.page);
    phone.page.on("pageerror", (error) => phone.log.warnings.push(String(error)));
    phone.page.on("console", (message) => {
      const isTheGames = message.location().url.endsWith("host.js");
      if (message.type() === "error" || (isTheGames && message.type() === "warning")) phone.log.warnings.push(message.text());
      phone.log.add(message.text());
    });
    return phone;
  }

  /** Before the launch: a store such as a player would have after earning `coins`. */
  async giveSave(coins) {
    await this.page.addInitScript((dollars) => {
      if (!location.protocol.startsWith("http")) return;
      // The store's own form: a line with the FNV-1a checksum of the JSON text that follows it.
      const text = `${JSON.stringify({ Dollars: dollars })}\n`;
      let hash = 0x811c9dc5;
      for (const byte of new TextEncoder().encode(text)) hash = Math.imul(hash ^ byte, 0x01000193) >>> 0;
      if (localStorage.getItem("oddjobs/progress.save") === null)
        localStorage.setItem("oddjobs/progress.save", `${hash.toString(16).padStart(8, "0")}\n${text}`);
    }, coins);
  }

  async launch() {
    await this.page.goto("about:blank");
    this.log = new GameLog();
    await this.page.goto(this.address);
  }

  /** Puts a finger on each point; those that are down already come first. */
  press(...points) {
    const touchPoints = points.map(({ x, y }, id) => ({ x, y, id }));
    return this.devtools.send("Input.dispatchTouchEvent", { type: "touchStart", touchPoints });
  }

  /** Moves the fingers that are down to these points, in the same order. */
  move(...points) {
    const touchPoints = points.map(({ x, y }, id) => ({ x, y, id }));
    return this.devtools.send("Input.dispatchTouchEvent", { type: "touchMove", touchPoints });
  }

  lift() {
    return this.devtools.send("Input.dispatchTouchEvent", { type: "touchEnd", touchPoints: [] });
  }

  /** Holds the phone with its top to the left, tipped towards the player, and lowers its right end. */
  lean(degrees) {
    return this.devtools.send("DeviceOrientation.setDeviceOrientationOverride", { alpha: 0, beta: degrees, gamma: -50 });
  }

  /** A headless page is never really hidden, so this tells it what a browser would. */
  setHidden(hidden) {
    return this.page.evaluate((value) => {
      Object.defineProperty(document, "hidden", { value, configurable: true });
      document.dispatchEvent(new Event("visibilitychange"));
    }, hidden);
  }

  /** Of the screen, once nothing covers the game. */
  async pixels() {
    await this.page.waitForSelector("#curtain", { state: "hidden" });
    const png = (await this.page.screenshot()).toString("base64");
    return this.page.evaluate(async (base64) => {
      const image = await createImageBitmap(await (await fetch(`data:image/png;base64,${base64}`)).blob());
      const small = new OffscreenCanvas(160, 90).getContext("2d");
      small.drawImage(image, 0, 0, 160, 90);
      return [...small.getImageData(0, 0, 160, 90).data];
    }, png);
  }
}
