// The plan sheet the page prints: a block that only print shows (print.css), filled after every
// operation from the core's content of the calculator's sheet, so that what is printed is what the
// screen says. Where the core says there is no sheet (results that are not current), the block
// holds its reason and no value.
import { tr, withoutMnemonic } from "./texts.js";

function element(tag, attributes = {}, ...children) {
  const node = document.createElement(tag);
  for (const [name, value] of Object.entries(attributes)) node.setAttribute(name, value);
  node.append(...children);
  return node;
}

// A table of the sheet: its header, and a warning cell (red on screen) framed and in bold.
function table(content, className) {
  const total = content.weights.reduce((sum, weight) => sum + weight, 0);
  // Widths through the style object: the page's policy refuses style attributes.
  const columns = element("colgroup", {}, ...content.weights.map((weight) => {
    const column = element("col");
    column.style.width = `${((weight / total) * 100).toFixed(2)}%`;
    return column;
  }));
  const head = element("thead", {}, element("tr", {}, ...content.header.map((text) => element("th", {}, text))));
  const body = element("tbody", {}, ...content.rows.map((row) => element("tr", {}, ...row.map((cell) =>
    element("td", cell.warning ? { class: "warning" } : {}, cell.text)))));
  return element("table", { class: className }, columns, head, body);
}

function list(texts, className) {
  return element("ul", { class: className }, ...texts.map((text) => element("li", {}, text)));
}

// The chart as drawn on screen, copied for paper (its ids made its own, its name left to the sentence).
function chartCopy(figure, selector = "svg.depth-chart") {
  const drawn = figure && figure.querySelector(selector);
  if (!drawn) return [];
  const copy = drawn.cloneNode(true);
  copy.removeAttribute("role");
  copy.removeAttribute("aria-label");
  copy.setAttribute("aria-hidden", "true");
  for (const named of copy.querySelectorAll("[id]")) {
    const own = `${named.id}-sheet`;
    for (const user of copy.querySelectorAll(`[clip-path="url(#${named.id})"]`)) user.setAttribute("clip-path", `url(#${own})`);
    named.id = own;
  }
  const legend = figure.querySelector(".legend");
  return [element("figure", { class: "sheet-chart", "aria-hidden": "true" }, copy, ...(legend ? [legend.cloneNode(true)] : []))];
}

export function renderSheet(block, view, chartFigure) {
  block.mixolantSheet = view; // what the core said, for the tests
  if (!view.printable) {
    block.replaceChildren(element("p", { class: "refused" }, view.reason));
    return;
  }
  const s = view.sheet;
  // Every warning stands below the results, the dosage-gas section's too, as on the desktop's first page.
  const warnings = s.warnings.concat(s.supplyWarnings);
  block.replaceChildren(
    element("h1", {}, s.calculator),
    element("h2", {}, s.inputsHeading), table(s.inputs, "sheet-inputs"),
    element("h2", {}, s.resultsHeading), table(s.results, "sheet-results"),
    warnings.length ? list(warnings, "warnings") : element("p", { class: "warnings" }, s.noWarning),
    element("h2", {}, s.chartHeading), ...chartCopy(chartFigure), element("p", { class: "band" }, s.band),
    element("h3", {}, s.assumptionsHeading), list(s.assumptions, "assumptions"),
    element("section", { class: "supply-sheet" },
      element("h2", {}, s.supplyTitle), table(s.supply, "sheet-supply"),
      ...(s.supplyWarnings.length ? [list(s.supplyWarnings, "warnings")] : []),
      element("h3", {}, s.assumptionsHeading), element("p", { class: "model" }, s.supplyModel)),
    element("p", { class: "disclaimer" }, s.disclaimer));
}

// The dive on pages of its own after the dosage-gas section, as the desktop's dive pages: the rig and
// its check, segments, settings, every warning, the runtime table, the profile, the totals, the
// bailout and the model; the disclaimer closes them.
export function renderDiveSheet(block, view, profileFigure, disclaimer) {
  block.mixolantDiveSheet = view; // what the core said, for the tests
  if (!view) {
    block.replaceChildren();
    return;
  }
  const d = view.sheet;
  const parts = [element("h1", {}, d.title),
    element("h2", {}, d.rigHeading), element("p", { class: "rig" }, d.rigSummary), table(d.rigCheck, "dive-rig"),
    element("h2", {}, d.segmentsHeading), table(d.segments, "dive-segments"),
    element("h2", {}, d.settingsHeading), table(d.settings, "dive-settings"),
    element("h2", {}, d.warningsHeading)];
  if (d.refusal !== null) parts.push(element("p", { class: "refused" }, d.refusal));
  else if (d.warnings.length === 0) parts.push(element("p", {}, d.noWarning));
  if (d.warnings.length) parts.push(list(d.warnings, "warnings"));
  if (d.refusal === null) {
    parts.push(element("h2", {}, d.runtimeHeading), table(d.runtime, "dive-runtime"));
    const chart = chartCopy(profileFigure, "svg.dive-profile");
    if (chart.length) parts.push(element("h2", {}, d.chartHeading), ...chart);
    parts.push(element("h2", {}, d.totalsHeading), table(d.totals, "dive-totals"),
      element("h2", {}, d.bailoutHeading), table(d.bailout, "dive-bailout"));
  }
  parts.push(element("h2", {}, d.modelHeading), element("p", { class: "model" }, d.model),
    element("p", { class: "disclaimer" }, disclaimer));
  block.replaceChildren(...parts);
}

// A calculator's print block and its dive's, appended to its section; returns what renders the
// calculator's sheet after each operation, and as its `dive` what renders the dive's after each of
// the dive plan's (a dive view of DivePlan.sheetView(), and the figure of its profile).
export function attachSheet(root, id, chartFigure) {
  const block = element("section", { class: "plan-sheet", id: `${id}-sheet`, hidden: "" });
  const diveBlock = element("section", { class: "plan-sheet dive-sheet", id: `${id}-dive-sheet`, hidden: "" });
  root.append(block, diveBlock);
  let calculator = null;
  let dive = null;
  let profile = null;
  const draw = () => {
    if (!calculator) return;
    // A dive cell without a number refuses the whole sheet, as the desktop refuses to print it.
    const refusal = calculator.printable && dive && dive.problem !== undefined ? dive.problem : null;
    renderSheet(block, refusal === null ? calculator : { printable: false, reason: refusal, lines: [refusal] },
      chartFigure);
    const printed = calculator.printable && refusal === null && dive && dive.sheet ? dive : null;
    renderDiveSheet(diveBlock, printed, profile, printed ? calculator.sheet.disclaimer : "");
  };
  const print = (view) => {
    calculator = view;
    draw();
  };
  print.dive = (view, figure) => {
    dive = view;
    profile = figure;
    draw();
  };
  return print;
}

// "Drucken…": the browser's print dialog, which prints the shown calculator's sheet.
export function addPrintButton(nav) {
  const button = element("button", { type: "button", id: "Drucken" }, withoutMnemonic(tr("shell::PlanMenu", "&Drucken…")));
  button.addEventListener("click", () => window.print());
  nav.append(button);
}
