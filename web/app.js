// The page: loads the core and renders what it describes and computes; hands it what the user
// does. No rule, limit or sentence of its own lives here.
import createCore from "./mixolant-core.js";
import { CalculatorView } from "./render.js";
import { drawChart } from "./chart.js";
import { addPrintButton, attachSheet } from "./sheet.js";
import { DivePlan } from "./dive.js";
import { installPlans } from "./plans.js";
import { chosenLanguage, currentLanguage, loadTexts, tr } from "./texts.js";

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

// Another language starts the page anew in it, as the desktop program starts in one language.
function setLanguage(lang) {
  const url = new URL(location.href);
  url.searchParams.set("lang", lang);
  location.assign(url);
}

const language = document.createElement("button");
language.type = "button";
language.id = "language";
language.addEventListener("click", () => setLanguage(language.dataset.language));
document.getElementById("switches").append(language);
document.getElementById("Label1").textContent = "Mixolant";
addPrintButton(document.getElementById("switches"));
applyLanguage();

// The decimal separator of the page's language.
const separator = currentLanguage() === "de" ? "," : ".";
const page = document.getElementById("page");

// Each calculator's state and its render, for plan files (plans.js).
const planTargets = {};
let shownKind = "passive";

// One calculator: its state in the core and its view on the page, which follows every operation.
function calculator(kind, id) {
  const state = new core.CalculatorState(kind, separator);
  const root = document.createElement("section");
  root.id = id;
  root.className = "calculator";
  const body = document.createElement("div");
  body.className = "form";
  const supply = document.createElement("div");
  supply.className = "form supply";
  supply.id = "DosageSupply";
  const figure = document.createElement("figure");
  figure.className = "chart";
  figure.id = `${id}-chart`;
  const message = document.createElement("p");
  message.id = `${id}-message`;
  message.className = "message";
  message.setAttribute("role", "alert");
  root.append(message, body, supply, figure);
  const printSheet = attachSheet(root, id, figure);
  let view;
  let section;
  let dive;
  const render = () => {
    const shown = state.view();
    view.update(shown);
    section.update(shown.supply);
    const chart = shown.chart;
    chart.formatTick = (value, decimals) => core.fixedText(value, decimals, separator);
    drawChart(figure, chart);
    printSheet(shown.sheet);
    // A text that is no number, said where the user typed it, as the desktop's error box says it.
    message.textContent = shown.message;
    if (dive) dive.calculatorChanged();
  };
  const apply = (operation) => {
    operation();
    render();
    // What the desktop's error box would have said, for a script that follows the page's steps.
    if (message.textContent && Array.isArray(window.mixolantErrorLog)) window.mixolantErrorLog.push(message.textContent);
  };
  const ops = {
    moveSlider: (control, position) => apply(() => state.moveSlider(control, position)),
    typeBound: (control, text) => apply(() => state.typeBound(control, text)),
    typeValue: (control, text) => apply(() => state.typeValue(control, text)),
    setList: (control, text) => apply(() => state.setList(control, text)),
  };
  view = new CalculatorView(body, ops);
  section = new CalculatorView(supply, ops);
  render();
  dive = new DivePlan(core, state, separator);
  dive.onRender = () => printSheet.dive(dive.sheetView(), dive.profile);
  dive.onRender();
  root.append(dive.opener, dive.root);
  planTargets[kind] = { state, render, dive };
  if (kind === "active") {
    // The start values again, as the desktop's button of that name puts them back.
    const reset = document.createElement("button");
    reset.type = "button";
    reset.id = "Startwerte";
    reset.textContent = tr("ActiveWindow", "Startwerte");
    reset.addEventListener("click", () => apply(() => state.reset()));
    root.append(reset);
  }
  return root;
}

const calculators = { passive: calculator("passive", "Form2"), active: calculator("active", "Form1") };
function show(kind) {
  shownKind = kind;
  // Only the calculator shown is in the page, so that each objectName names one element.
  page.replaceChildren(calculators[kind]);
  document.getElementById("AktiveScr").setAttribute("aria-pressed", String(kind === "active"));
  document.getElementById("PassiveScr").setAttribute("aria-pressed", String(kind === "passive"));
}
// The passive calculator is the desktop's main window, named by its title.
const names = [["PassiveScr", "passive", tr("PassiveWindow", "Mixolant für passive SCR")],
  ["AktiveScr", "active", tr("PassiveWindow", "Aktive SCR")]];
for (const [id, kind, label] of names) {
  const button = document.createElement("button");
  button.type = "button";
  button.id = id;
  button.textContent = label;
  button.addEventListener("click", () => show(kind));
  document.getElementById("switches").prepend(button);
}
show("passive");
installPlans(core, planTargets, show, () => shownKind);
page.setAttribute("aria-busy", "false");
page.dataset.ready = "true";

if ("serviceWorker" in navigator) {
  navigator.serviceWorker.register("sw.js").catch((error) => console.error(error));
}
