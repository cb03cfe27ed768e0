// What covers the game while it loads, and once it cannot go on.

const element = (id) => document.getElementById(id);

export const curtain = {
  isFinal: false,

  /** `share` is 0..1. */
  showProgress(share) {
    element("progress").firstElementChild.style.width = `${100 * Math.min(share, 1)}%`;
  },

  lift() {
    element("curtain").hidden = !this.isFinal;
  },

  /** Until the next picture lifts it. */
  drop(message) {
    if (this.isFinal) return;
    element("message").textContent = message;
    element("progress").hidden = true;
    element("restart").hidden = false;
    element("restart").onclick = () => location.reload();
    element("curtain").hidden = false;
  },

  dropForGood(message) {
    this.drop(message);
    this.isFinal = true;
  },
};
