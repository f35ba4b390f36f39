// Runs steps of the desktop's walk (tests/web/shown-states.txt) on the page as a user's input
// events, and compares what the page shows after each step with what the desktop showed.
// arguments[0]: [{steps: [[verb, id, text]…], errors: [text…], looks: {id: look that changed}}…],
// arguments[1]: true for the first batch of a walk; returns the differences, at most 20. Every look
// the desktop showed so far is compared after each step, changed or not.
// arguments[2], when given: {skip: [ids of controls and results the page has not yet], fields: n,
// errors: true|false} compares the first n fields of a result's look only (text, red, current),
// and the error boxes only with errors: true.
const states = arguments[0];
const partial = arguments[2] || null;
const skip = new Set(partial ? partial.skip : []);
if (arguments[1]) window.mixolantWalkLooks = {};
const known = window.mixolantWalkLooks;
const differences = [];
const say = (state, what) => { if (differences.length < 20) differences.push(`${state.where}: ${what}`); };
for (const state of states) {
  window.mixolantErrorLog = [];
  for (const [verb, id, text] of state.steps) {
    if (skip.has(id)) continue;
    const control = document.getElementById(id);
    if (!control) { say(state, `no control ${id}`); continue; }
    if (verb === "click") {
      control.click();
    } else {
      control.value = verb === "move" ? String(text) : text;
      control.dispatchEvent(new Event("input", { bubbles: true }));
    }
  }
  const errors = window.mixolantErrorLog;
  if ((!partial || partial.errors) && JSON.stringify(errors) !== JSON.stringify(state.errors)) say(state, `error boxes ${JSON.stringify(errors)}, desktop ${JSON.stringify(state.errors)}`);
  Object.assign(known, state.looks);
  for (const [id, full] of Object.entries(known)) {
    if (skip.has(id)) continue;
    const look = partial && full.length > 1 ? full.slice(0, partial.fields) : full;
    const shown = document.getElementById(id);
    if (!shown) { say(state, `no element ${id}`); continue; }
    let actual;
    if (look.length === 1) {
      actual = [shown.tagName === "INPUT" ? shown.value : shown.textContent];
    } else {
      actual = [shown.textContent, shown.dataset.red === "true" ? "red" : "-",
        shown.dataset.current === "false" ? "stale" : "current",
        shown.getAttribute("aria-label") || "", shown.getAttribute("aria-description") || ""].slice(0, look.length);
    }
    if (JSON.stringify(actual) !== JSON.stringify(look)) say(state, `${id} shows ${JSON.stringify(actual)}, desktop ${JSON.stringify(look)}`);
  }
}
return differences;
