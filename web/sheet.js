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
function chartCopy(figure) {
  const drawn = figure && figure.querySelector("svg.depth-chart");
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

// A calculator's print block, appended to its section; returns what renders it after each operation.
export function attachSheet(root, id, chartFigure) {
  const block = element("section", { class: "plan-sheet", id: `${id}-sheet`, hidden: "" });
  root.append(block);
  return (view) => renderSheet(block, view, chartFigure);
}

// "Drucken…": the browser's print dialog, which prints the shown calculator's sheet.
export function addPrintButton(nav) {
  const button = element("button", { type: "button", id: "Drucken" }, withoutMnemonic(tr("shell::PlanMenu", "&Drucken…")));
  button.addEventListener("click", () => window.print());
  nav.append(button);
}
