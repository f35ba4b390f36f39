// The page: loads the core and renders what it describes and computes; hands it what the user
// does. No rule, limit or sentence of its own lives here.
import createCore from "./mixolant-core.js";
import { chosenLanguage, currentLanguage, loadTexts } from "./texts.js";

// What the policy refused, for the tests (and the console): it must stay empty.
window.mixolantPolicyViolations = [];
document.addEventListener("securitypolicyviolation", (event) => {
  window.mixolantPolicyViolations.push(`${event.violatedDirective} ${event.blockedURI}`);
});
// Whether the service worker served this page (it answers while the server is gone).
window.mixolantOffline = navigator.serviceWorker ? navigator.serviceWorker.controller !== null : false;

const [core] = await Promise.all([createCore(), loadTexts(chosenLanguage())]);
window.mixolantCore = core;

// German or English: the core's texts and the page's separator follow; the choice stays in the address.
function applyLanguage() {
  core.setLanguage(currentLanguage());
  const other = currentLanguage() === "de" ? "en" : "de";
  const button = document.getElementById("language");
  button.textContent = other.toUpperCase();
  button.lang = other;
  button.dataset.language = other;
}

async function setLanguage(lang) {
  await loadTexts(lang);
  const url = new URL(location.href);
  url.searchParams.set("lang", lang);
  history.replaceState(null, "", url);
  applyLanguage();
}

const language = document.createElement("button");
language.type = "button";
language.id = "language";
language.addEventListener("click", () => setLanguage(language.dataset.language));
document.getElementById("switches").append(language);
document.getElementById("Label1").textContent = "Mixolant";
applyLanguage();

const page = document.getElementById("page");
page.setAttribute("aria-busy", "false");
page.dataset.ready = "true";

if ("serviceWorker" in navigator) {
  navigator.serviceWorker.register("sw.js").catch((error) => console.error(error));
}
