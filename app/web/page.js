// The page around the game: installed as an app it plays offline from its service worker, goes
// full screen on the first tap and keeps the screen on while the game asks it to (a level runs).
"use strict";

window.duvevidiPage = (() => {
  // The worker caches the build for the next start; registered once this start has loaded, so
  // its downloads never slow the first one down.
  if ("serviceWorker" in navigator) {
    window.addEventListener("load", () => {
      navigator.serviceWorker.register("sw.js").catch((error) => console.warn(`page: no offline play: ${error}`));
    });
  }

  // Full screen needs a tap of the player's; the first one asks, whether or not it is granted.
  const canvas = document.getElementById("canvas");
  const fullScreen = () => {
    canvas.removeEventListener("pointerup", fullScreen);
    const root = document.documentElement;
    if (document.fullscreenElement || !root.requestFullscreen) return;
    root.requestFullscreen({ navigationUI: "hide" }).catch((error) => console.warn(`page: no full screen: ${error}`));
  };
  canvas.addEventListener("pointerup", fullScreen);

  // The screen wake lock: the browser drops it when the tab is hidden, so it is asked for again
  // when the tab shows while it is still wanted.
  let wanted = false;
  let lock = null;
  const hold = async () => {
    if (!wanted || lock || document.hidden || !navigator.wakeLock) return;
    try {
      lock = await navigator.wakeLock.request("screen");
      lock.addEventListener("release", () => { lock = null; });
      if (!wanted) await lock.release();
    } catch (error) {
      console.warn(`page: the screen may dim: ${error}`);
    }
  };
  document.addEventListener("visibilitychange", hold);

  return {
    keepScreenOn(on) {
      wanted = on;
      if (on) hold();
      else lock?.release();
    },
    screenKeptOn: () => lock !== null && !lock.released,
  };
})();
