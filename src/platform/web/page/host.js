// What the game asks of the browser; WebHost calls these.

import { curtain } from "./curtain.js";

const NOTICE_MS = 8000;
const REQUEST_TIMEOUT_MS = 10000;

const storageKey = (name) => `oddjobs/${name}`;

/** Storage throws when it is blocked or full. */
function attempt(action, onFailure) {
  try {
    return action();
  } catch {
    return onFailure;
  }
}

export class Host {
  /** Set once the game has been made with this host. */
  game = null;

  #typing = document.getElementById("typing");
  #field = this.#typing.querySelector("input");

  // A phone's keyboard covers the game's own text field, and some open only for a tap on a real one.
  constructor() {
    this.#field.oninput = () => this.game.reportText(this.#field.value, false);
    this.#typing.onsubmit = (event) => {
      event.preventDefault();
      this.game.reportText(this.#field.value, true);
    };
  }

  showKeyboard(text) {
    this.#field.value = text;
    this.#typing.hidden = false;
    this.#field.focus();
  }

  hideKeyboard() {
    this.#field.blur();
    this.#typing.hidden = true;
  }

  debug(line) {
    console.log(line);
  }

  warn(line) {
    console.warn(line);
    const notice = document.getElementById("notice");
    notice.textContent = line;
    notice.hidden = false;
    setTimeout(() => (notice.hidden = true), NOTICE_MS);
  }

  readFile(name) {
    return attempt(() => localStorage.getItem(storageKey(name)), null);
  }

  writeFile(name, contents) {
    return attempt(() => {
      localStorage.setItem(storageKey(name), contents);
      return true;
    }, false);
  }

  renameFile(from, to) {
    const contents = this.readFile(from);
    if (contents === null || !this.writeFile(to, contents)) return false;
    localStorage.removeItem(storageKey(from));
    return true;
  }

  openLink(url) {
    window.open(url, "_blank", "noopener");
  }

  isOnline() {
    return navigator.onLine;
  }

  isOnCarrierData() {
    return navigator.connection?.type === "cellular";
  }

  requestPage(url, request) {
    fetch(url, { mode: "no-cors", cache: "no-store", signal: AbortSignal.timeout?.(REQUEST_TIMEOUT_MS) }).then(
      () => this.game.finishRequest(request, true),
      () => this.game.finishRequest(request, false),
    );
  }

  showCursor(visible) {
    document.getElementById("game").style.cursor = visible ? "" : "none";
  }

  /** A page cannot close itself. */
  quit() {
    curtain.dropForGood("Thanks for playing!");
  }
}
