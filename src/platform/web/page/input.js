// Passes fingers, keys and tilt on to the game.

const FULL_LEAN_DEGREES = 30;

const radians = (degrees) => (degrees * Math.PI) / 180;

function listenForFingers(game, Phase, canvas) {
  const phases = { pointerdown: Phase.down, pointermove: Phase.move, pointerup: Phase.up, pointercancel: Phase.cancel };
  for (const [type, phase] of Object.entries(phases)) {
    canvas.addEventListener(type, (event) => {
      if (event.button > 0) return;
      if (phase === Phase.down) canvas.setPointerCapture(event.pointerId);
      const ratio = canvas.height / canvas.clientHeight;
      // Some browsers number their pointers beyond the range of an int.
      game.reportFinger(phase, event.pointerId & 0x7fffffff, event.clientX * ratio, event.clientY * ratio);
    });
  }
  // A finger that rests on a pedal is not asking for a menu, a magnifier or a zoom.
  for (const type of ["contextmenu", "touchstart", "gesturestart", "wheel"]) {
    canvas.addEventListener(type, (event) => event.preventDefault(), { passive: false });
  }
}

function listenForKeys(game) {
  const report = (event, down) => game.reportKey(event.code.replace(/^(Arrow|Key)/, ""), down);
  addEventListener("keydown", (event) => {
    const isForTheBrowser = event.target !== document.body || event.ctrlKey || event.metaKey || event.altKey;
    if (!isForTheBrowser && report(event, true)) event.preventDefault();
  });
  addEventListener("keyup", (event) => report(event, false));
  addEventListener("blur", () => game.loseFocus());
}

/** After a touch, a phone's back key goes to the game. Pressed twice in a row, it leaves the page. */
function listenForBack(game, canvas) {
  canvas.addEventListener("touchend", () => history.state?.playing || history.pushState({ playing: true }, ""));
  addEventListener("popstate", () => {
    game.reportKey("Escape", true);
    game.reportKey("Escape", false);
  });
}

function listenForTilt(game, canvas) {
  addEventListener("deviceorientation", (event) => {
    const [beta, gamma] = [radians(event.beta), radians(event.gamma)];
    const turn = radians(window.orientation ?? screen.orientation.angle);
    // How steeply the picture's X axis points down, however far the phone is tipped towards the player.
    const dip = Math.cos(beta) * Math.sin(gamma) * Math.cos(turn) + Math.sin(beta) * Math.sin(turn);
    game.reportTilt(dip / Math.sin(radians(FULL_LEAN_DEGREES)));
  });
  const askForSensor = () => window.DeviceOrientationEvent?.requestPermission?.().catch(() => {});
  canvas.addEventListener("touchend", askForSensor, { once: true });
}

export function listenForInput(game, Phase, canvas) {
  listenForFingers(game, Phase, canvas);
  listenForKeys(game);
  listenForBack(game, canvas);
  listenForTilt(game, canvas);
}
