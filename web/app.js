// The page: loads the core and renders what it describes and computes; hands it what the user
// does. No rule, limit or sentence of its own lives here.
import createCore from "./mixolant-core.js";

// What the policy refused, for the tests (and the console): it must stay empty.
window.mixolantPolicyViolations = [];
document.addEventListener("securitypolicyviolation", (event) => {
  window.mixolantPolicyViolations.push(`${event.violatedDirective} ${event.blockedURI}`);
});
// Whether the service worker served this page (it answers while the server is gone).
window.mixolantOffline = navigator.serviceWorker ? navigator.serviceWorker.controller !== null : false;

const core = await createCore();
window.mixolantCore = core;

const page = document.getElementById("page");
page.setAttribute("aria-busy", "false");
page.dataset.ready = "true";

if ("serviceWorker" in navigator) {
  navigator.serviceWorker.register("sw.js").catch((error) => console.error(error));
}
