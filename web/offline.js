// SPDX-FileCopyrightText: 2026 The Korvalo 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Lets the page keep itself for playing without the network: its service worker (sw.js) holds the
// files of the version the page came from. Browsers allow one only on https and on the machine
// itself (localhost, 127.0.0.1); elsewhere the page loads from the network, as it always did.
// Registered once the page has loaded, so the worker's own downloads wait for the game's.

function register() {
  navigator.serviceWorker.register("sw.js").catch(function (reason) {
    console.warn("Korvalo 2 is not kept for playing offline: " + reason);
  });
}
if (window.isSecureContext && "serviceWorker" in navigator) {
  if (document.readyState === "complete") register();
  else window.addEventListener("load", register);
}
