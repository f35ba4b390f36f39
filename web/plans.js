// Plan files on the page: "Plan öffnen…" (a file picker, or a file dropped onto the page) and
// "Plan speichern…" (a download), with the desktop's checks and messages. The core reads and writes
// the file and sets the calculator's state (core.PlanFiles); this module only hands over the bytes
// and shows what comes back.
import { tr, withoutMnemonic } from "./texts.js";

// core: the loaded core; targets: {passive, active}, each {state, render, dive} (dive: its DivePlan
// of dive.js); show(kind) shows a calculator; shown() names the one shown.
export function installPlans(core, targets, show, shown) {
  const files = new core.PlanFiles();
  const message = document.createElement("p");
  message.id = "PlanMessage";
  message.className = "message";
  message.setAttribute("role", "alert");
  message.style.whiteSpace = "pre-line"; // the line breaks of the desktop's error box

  // Each file opened, taken or refused, counts up data-handled (the tests wait for it).
  let handled = 0;
  const say = (text) => {
    message.textContent = text || "";
  };

  async function open(file) {
    await read(file);
    bar.dataset.handled = String(++handled);
  }

  async function read(file) {
    // No more than one byte beyond what a plan may hold is read: the core says the rest.
    let bytes;
    try {
      bytes = new Uint8Array(await file.slice(0, core.PlanFiles.maxBytes() + 1).arrayBuffer());
    } catch (error) {
      say(core.PlanFiles.unreadable(file.name, error.message || String(error)));
      return;
    }
    const result = files.open(bytes, file.name, file.size, targets.passive.state, targets.active.state);
    if (result.problem !== undefined) {
      say(result.problem);
      return;
    }
    say("");
    const target = targets[result.calculator];
    target.render();
    // A plan with a dive shows it in the dive plan; one without hides the dive plan, as the desktop
    // hides its dive window.
    if (result.dive) target.dive.setPlanDive(result.dive);
    else target.dive.show(false);
    show(result.calculator);
  }

  function save() {
    const kind = shown();
    const result = files.save(kind, targets[kind].state, targets[kind].dive.planDive());
    if (result.problem !== undefined) {
      say(result.problem);
      return;
    }
    say("");
    const url = URL.createObjectURL(new Blob([result.text], { type: "application/x-mixolant-plan" }));
    const link = document.createElement("a");
    link.href = url;
    link.download = result.fileName;
    document.body.append(link);
    link.click();
    link.remove();
    setTimeout(() => URL.revokeObjectURL(url), 0);
  }

  const picker = document.createElement("input");
  picker.type = "file";
  picker.id = "PlanFile";
  picker.accept = ".mixolant";
  picker.hidden = true;
  picker.addEventListener("change", () => {
    const [file] = picker.files;
    picker.value = ""; // the same file again is a new choice
    if (file) open(file);
  });

  const openButton = document.createElement("button");
  openButton.type = "button";
  openButton.id = "OpenPlan";
  openButton.textContent = withoutMnemonic(tr("shell::PlanMenu", "Plan &öffnen…"));
  openButton.addEventListener("click", () => picker.click());

  const saveButton = document.createElement("button");
  saveButton.type = "button";
  saveButton.id = "SavePlan";
  saveButton.textContent = withoutMnemonic(tr("shell::PlanMenu", "Plan &speichern…"));
  saveButton.addEventListener("click", save);

  const bar = document.createElement("div");
  bar.id = "PlanFiles";
  bar.append(openButton, saveButton, picker);
  document.getElementById("top").append(bar, message);

  // A file dropped anywhere on the page opens as if picked.
  document.addEventListener("dragover", (event) => {
    if (event.dataTransfer && Array.from(event.dataTransfer.types).includes("Files")) {
      event.preventDefault();
      event.dataTransfer.dropEffect = "copy";
    }
  });
  document.addEventListener("drop", (event) => {
    const file = event.dataTransfer && event.dataTransfer.files[0];
    if (!file) return;
    event.preventDefault();
    open(file);
  });
}
