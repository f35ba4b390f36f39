// The page: loads the core and renders what it describes and computes; hands it what the user
// does. No rule, limit or sentence of its own lives here.
import createCore from "./mixolant-core.js";

const core = await createCore();
window.mixolantCore = core;

const page = document.getElementById("page");
page.setAttribute("aria-busy", "false");
page.dataset.ready = "true";

if ("serviceWorker" in navigator) {
  navigator.serviceWorker.register("sw.js").catch(() => {});
}
