// Loads the game and runs its main loop. The address may end in ?verbose and ?seed=N.

import { curtain } from "./curtain.js";
import { Host } from "./host.js";
import { listenForInput } from "./input.js";

// Finer pictures than these cost battery and frames, and look no better.
const MAX_PIXEL_RATIO = 2;
const MAX_PICTURE_HEIGHT = 1440;

const canvas = document.getElementById("game");
const upright = matchMedia("(orientation: portrait)");

/** The name of what draws WebGL 2 here; null when nothing does. */
function rendererName() {
  const gl = document.createElement("canvas").getContext("webgl2");
  if (!gl) return null;
  const name = gl.getParameter(gl.getExtension("WEBGL_debug_renderer_info")?.UNMASKED_RENDERER_WEBGL ?? gl.RENDERER);
  gl.getExtension("WEBGL_lose_context")?.loseContext();
  return name;
}

async function download(url) {
  const response = await fetch(url);
  if (!response.ok) throw new Error(`${url}: ${response.status}`);
  const expected = Number(response.headers.get("Content-Length"));
  const reader = response.body.getReader();
  const chunks = [];
  let received = 0;
  for (let part = await reader.read(); !part.done; part = await reader.read()) {
    chunks.push(part.value);
    received += part.value.length;
    curtain.showProgress(received / expected);
  }
  return new Blob(chunks).arrayBuffer();
}

/** The picture that the page has room for, in its own pixels. */
function measureScreen(hasGpu) {
  const { clientWidth: width, clientHeight: height } = canvas;
  const ratio = Math.min(devicePixelRatio, hasGpu ? MAX_PIXEL_RATIO : 1, MAX_PICTURE_HEIGHT / height);
  const safe = document.getElementById("safe-area").getBoundingClientRect();
  return {
    width: Math.round(width * ratio),
    height: Math.round(height * ratio),
    insetLeft: safe.left * ratio,
    insetRight: (width - safe.right) * ratio,
    insetTop: safe.top * ratio,
    insetBottom: (height - safe.bottom) * ratio,
  };
}

/** Browsers allow sound and the full screen only in answer to the player. */
function useGestures(module) {
  for (const type of ["pointerup", "touchend", "keydown"]) {
    addEventListener(type, () => module.AL.currentCtx?.audioCtx.resume());
  }
  const fillScreen = () =>
    document.documentElement
      .requestFullscreen?.({ navigationUI: "hide" })
      .then(() => screen.orientation.lock("landscape"))
      .catch(() => {});
  addEventListener("touchend", fillScreen, { once: true });
}

function surviveContextLoss(game) {
  canvas.addEventListener("webglcontextlost", (event) => {
    event.preventDefault(); // Asks the browser to restore it.
    game.loseGraphics();
    curtain.drop("Waiting for the picture to come back…");
  });
  canvas.addEventListener("webglcontextrestored", () => game.restoreGraphics());
}

function runMainLoop(game, hasGpu) {
  const noteBackground = () => game.setInBackground(document.hidden || upright.matches || curtain.isFinal);
  // A hidden page gets no animation frames.
  document.addEventListener("visibilitychange", noteBackground);
  requestAnimationFrame(function step(milliseconds) {
    noteBackground();
    const picture = measureScreen(hasGpu);
    if (canvas.width !== picture.width) canvas.width = picture.width;
    if (canvas.height !== picture.height) canvas.height = picture.height;
    if (game.advance(milliseconds / 1000, picture)) curtain.lift();
    requestAnimationFrame(step);
  });
}

async function start() {
  const renderer = rendererName();
  if (renderer === null) return curtain.dropForGood("The game needs WebGL 2, which this browser lacks or has switched off.");
  const module = await createOddJobs({ wasmBinary: await download("oddjobs.wasm") });

  const query = new URLSearchParams(location.search);
  const seed = /^\d{1,15}$/.test(query.get("seed")) ? Number(query.get("seed")) : Date.now();
  const hasGpu = !module.isSoftwareRenderer(renderer);
  const host = new Host();
  const game = (host.game = new module.Game(host, query.has("verbose")));
  const failure = game.start(seed, hasGpu);
  if (failure) throw new Error(failure);

  addEventListener("error", () => {
    curtain.dropForGood("Sorry, the game has stopped.");
    module.AL.currentCtx?.audioCtx.close();
  });
  listenForInput(game, module.Phase, canvas);
  useGestures(module);
  surviveContextLoss(game);
  runMainLoop(game, hasGpu);
}

start().catch((error) => {
  console.error(error);
  curtain.dropForGood("The game could not be loaded. Check your connection, or try a newer browser.");
});
