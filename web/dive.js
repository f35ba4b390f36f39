// The dive plan below the calculator shown: its rig, segments and settings as the user types them,
// and what the core makes of them (rig check, runtime table, totals, bailout, profile), each figure
// with its text, red and words. Ids are the desktop dive window's objectNames. Every rule, limit
// and sentence is the core's (core.DivePlanState); the page only lays them out.
import { element, setText, setValue } from "./render.js";
import { tr, withoutMnemonic, arg } from "./texts.js";

const CONTEXT = "dive::DiveTexts";
const CHART = "dive::DiveProfileChart";
const SVG = "http://www.w3.org/2000/svg";

// A figure as shown: its text, red only while current, its words for a screen reader and the tip.
function showFigure(node, figure, current, spoken) {
  setText(node, figure.text);
  node.dataset.red = current && figure.red ? "true" : "false";
  node.dataset.current = current ? "true" : "false";
  node.setAttribute("aria-label", spoken);
  node.setAttribute("aria-description", figure.words || "");
  if (figure.words) node.title = figure.words;
  else node.removeAttribute("title");
}

// A table of caption, value with unit and (where it has three columns) what a red value means.
function fillRows(table, rows, current, withWords) {
  const body = table.tBodies[0];
  body.replaceChildren();
  rows.forEach((row, index) => {
    const value = element("output", { id: `${table.id}-${index}` });
    const shown = `${row.text} ${row.unit}`.trim();
    const heard = arg(tr(CONTEXT, "%1: %2"), row.caption, shown);
    showFigure(value, { ...row, text: shown }, current, row.words ? `${heard}, ${row.words}` : heard);
    const cells = [element("th", { scope: "row" }, row.caption), element("td", {}, value)];
    if (withWords) cells.push(element("td", { class: "words" }, current && row.red ? row.words : ""));
    body.append(element("tr", {}, ...cells));
  });
}

function table(id, headers, caption) {
  const node = element("table", { id, class: "dive-table" });
  if (caption) node.append(element("caption", {}, caption));
  node.append(element("thead", {}, element("tr", {}, ...headers.map((h) => element("th", { scope: "col" }, h)))));
  node.append(element("tbody"));
  return node;
}

// Ticks on whole steps from 0: about five to ten of them; an axis ends on a whole step.
function step(range) {
  for (const s of [1, 2, 5, 10, 15, 20, 30, 60, 120, 240]) if (range / s <= 10) return s;
  return 480;
}
function niceTop(value, stepSize) {
  return Math.max(stepSize, Math.ceil(value / stepSize - 1e-9) * stepSize);
}

function svg(tag, attributes = {}, text) {
  const node = document.createElementNS(SVG, tag);
  for (const [name, value] of Object.entries(attributes)) node.setAttribute(name, String(value));
  if (text !== undefined) node.textContent = text;
  return node;
}

// The profile: depth and ceiling down the left axis, the loop pO2 on the right with the bands
// beyond its limits, the bailout ascent dashed; the points are the core's.
function drawProfile(figure, profile, current, format) {
  const W = 640, H = 340, L = 48, R = 52, T = 12, B = 40;
  const pw = W - L - R, ph = H - T - B;
  const timeStep = step(profile.runtimeEnd), depthStep = step(profile.deepest);
  const timeTop = niceTop(profile.runtimeEnd, timeStep), depthTop = niceTop(profile.deepest, depthStep);
  const po2Top = niceTop(profile.po2Top * 1.05, 0.2);
  const x = (t) => L + (t / timeTop) * pw;
  const yDepth = (d) => T + (d / depthTop) * ph;
  const yPo2 = (p) => T + ph - (p / po2Top) * ph;
  const root = svg("svg", { viewBox: `0 0 ${W} ${H}`, class: "dive-profile", role: "img",
    "aria-label": tr(CONTEXT, "Tauchprofil") });
  root.dataset.current = current ? "true" : "false";
  const low = format(profile.po2Low, 2), high = format(profile.po2High, 1);
  root.append(svg("rect", { class: "band", "data-name": arg(tr(CHART, "unter %1 bar"), low),
    x: L, y: yPo2(profile.po2Low), width: pw, height: Math.max(0, yPo2(0) - yPo2(profile.po2Low)) }));
  root.append(svg("rect", { class: "band", "data-name": arg(tr(CHART, "über %1 bar"), high),
    x: L, y: T, width: pw, height: Math.max(0, yPo2(profile.po2High) - T) }));
  const curves = [
    ["depth", tr(CHART, "Tiefe"), yDepth],
    ["ceiling", tr(CHART, "Ceiling"), yDepth],
    ["bailout", tr(CHART, "Bailout"), yDepth],
    ["po2Leanest", profile.passive ? tr(CHART, "Loop-pO2") : tr(CHART, "pO2 mager"), yPo2],
    ["po2Richest", tr(CHART, "pO2 reich"), yPo2],
  ];
  const legend = element("ul", { class: "legend" });
  for (const [key, name, y] of curves) {
    const points = profile[key];
    if (points.length === 0) continue;
    root.append(svg("polyline", { class: `line line-${key}`, "data-key": key, "data-name": name,
      points: points.map(([t, v]) => `${x(t).toFixed(2)},${y(v).toFixed(2)}`).join(" ") }));
    legend.append(element("li", { class: `line-${key}` }, name));
  }
  const axes = svg("g", { class: "axes" });
  axes.append(svg("rect", { class: "frame", x: L, y: T, width: pw, height: ph }));
  for (let t = 0; t <= timeTop + 1e-9; t += timeStep) {
    axes.append(svg("text", { x: x(t), y: T + ph + 14, "text-anchor": "middle" }, format(t, 0)));
  }
  for (let d = 0; d <= depthTop + 1e-9; d += depthStep) {
    axes.append(svg("text", { x: L - 4, y: yDepth(d) + 4, "text-anchor": "end" }, format(d, 0)));
  }
  for (let p = 0; p <= po2Top + 1e-9; p += 0.4) {
    axes.append(svg("text", { x: W - R + 4, y: yPo2(p) + 4, "text-anchor": "start" }, format(p, 1)));
  }
  axes.append(svg("text", { x: L + pw / 2, y: H - 4, "text-anchor": "middle", class: "title" }, tr(CHART, "Laufzeit [min]")));
  axes.append(svg("text", { x: 12, y: T + ph / 2, "text-anchor": "middle", class: "title",
    transform: `rotate(-90 12 ${T + ph / 2})` }, tr(CHART, "Tiefe [m]")));
  axes.append(svg("text", { x: W - 8, y: T + ph / 2, "text-anchor": "middle", class: "title",
    transform: `rotate(90 ${W - 8} ${T + ph / 2})` }, tr(CHART, "Loop-pO2 [bar]")));
  root.append(axes);
  figure.replaceChildren(root, legend);
}

export class DivePlan {
  // core: the wasm core; calculator: the page's core.CalculatorState of the calculator shown.
  constructor(core, calculator, separator) {
    this.core = core;
    this.separator = separator;
    this.state = new core.DivePlanState(calculator, separator);
    this.selected = 0;
    this.root = element("section", { id: "DivePlan", class: "dive" });
    // "Tauchgang planen…": the dive plan shown again after a plan without a dive hid it.
    this.opener = element("button", { type: "button", id: "PlanDive" },
      withoutMnemonic(tr("shell::PlanMenu", "&Tauchgang planen…")));
    this.opener.addEventListener("click", () => this.show(true));
    // Called after every render: the print block follows the dive.
    this.onRender = null;
    this.build(this.state.view());
    this.render();
  }

  // Shown, the dive plan is the plan's dive, as the desktop's open dive window is.
  get shown() {
    return !this.root.hidden;
  }

  show(visible) {
    this.root.hidden = !visible;
    this.render();
  }

  // A plan opened with a dive: its cells, settings, bailout and own dosage, and the dive plan shown.
  setPlanDive(dive) {
    this.state.setPlanDive(dive);
    this.selected = 0;
    this.show(true);
  }

  // What a plan saved now carries of the dive: {dive} or {problem} while shown, null while hidden.
  planDive() {
    return this.shown ? this.state.planDive() : null;
  }

  // What the print block prints of the dive: {sheet}, {problem} or null (see core.DivePlanState).
  sheetView() {
    return this.shown ? this.state.sheet() : null;
  }

  // The calculator changed: the dive follows its values.
  calculatorChanged() {
    this.state.recompute();
    this.render();
  }

  apply(operation) {
    operation();
    this.render();
  }

  build(view) {
    const title = element("h2", { id: "DivePlanTitle" }, view.title);
    this.notCurrent = element("p", { id: "NotCurrent", class: "not-current", role: "status" });
    this.problems = element("p", { id: "CellProblems", class: "cell-problems", role: "alert" });

    // The rig: the calculator's, or an active rig's own nozzle.
    const rig = element("fieldset", { id: "Rig" }, element("legend", {}, tr(CONTEXT, "Gerät")));
    this.rigSummary = element("p", { id: "RigSummary", title: tr(CONTEXT, "Das Gerät, mit dem der Plan rechnet, wie es der Rechner einstellt.") });
    rig.append(this.rigSummary);
    if (view.kind === "active") {
      const choice = (id, text, own) => {
        const radio = element("input", { type: "radio", name: "rig-source", id });
        radio.addEventListener("change", () => this.apply(() => this.state.setOwnNozzle(own)));
        return element("label", { for: id }, radio, withoutMnemonic(tr(CONTEXT, text)));
      };
      rig.append(choice("RigFromCalculator", "vom &Rechner", false), choice("RigOwnNozzle", "eigene &Düse", true));
    }
    this.rigCheck = table("RigCheck", [tr(CONTEXT, "Prüfung"), tr(CONTEXT, "Wert"), tr(CONTEXT, "Hinweis")]);
    this.rigCheck.setAttribute("aria-label", tr(CONTEXT, "Prüfung des Geräts"));
    rig.append(this.rigCheck);

    // The segments, one row each, and the buttons that add and take away rows.
    const segments = element("fieldset", { id: "SegmentsBox" }, element("legend", {}, tr(CONTEXT, "Segmente")));
    this.segments = table("Segments", [tr("DiveSheet", "Segment"), ...view.segments[0].map((c) => c.header)]);
    this.segments.setAttribute("aria-label", tr(CONTEXT, "Segmente"));
    const button = (id, text, tip, action) => {
      const b = element("button", { type: "button", id, title: tr(CONTEXT, tip) }, withoutMnemonic(tr(CONTEXT, text)));
      b.addEventListener("click", action);
      return b;
    };
    this.insert = button("InsertSegment", "Segment &einfügen", "Fügt hinter dem gewählten Segment eine Kopie ein (Strg+Einfg).",
      () => this.insertAfterSelected());
    this.remove = button("RemoveSegment", "Segment &entfernen", "Entfernt das gewählte Segment (Strg+Entf); eines bleibt immer.",
      () => this.removeSelected());
    this.up = button("SegmentUp", "Nach &oben", "Verschiebt das gewählte Segment nach vorn (Strg+Pfeil hoch).",
      () => this.moveSelected(-1));
    this.down = button("SegmentDown", "Nach &unten", "Verschiebt das gewählte Segment nach hinten (Strg+Pfeil runter).",
      () => this.moveSelected(1));
    segments.append(this.segments, element("div", { class: "buttons" }, this.insert, this.remove, this.up, this.down));

    // Rates, gradient factors, bailout and the last stop; an active rig's own nozzle with the rig.
    const settings = element("fieldset", { id: "Settings" }, element("legend", {}, tr(CONTEXT, "Einstellungen")));
    const grid = element("div", { class: "settings" });
    for (const s of view.settings) {
      const edit = element("input", { id: s.id, inputmode: "decimal", autocomplete: "off", class: "setting",
        "aria-label": `${s.name}, ${s.unit}`, title: s.toolTip });
      edit.addEventListener("input", () => this.apply(() => this.state.setSetting(s.id, edit.value)));
      const row = element("div", { class: "setting-row" }, element("label", { for: s.id }, s.name), edit,
        element("span", { class: "unit" }, s.unit), element("span", { class: "problem", id: `${s.id}-problem` }));
      (s.own ? rig : grid).append(row);
    }
    const lastStop = element("select", { id: "LastStop", "aria-label": tr(CONTEXT, "letzter Stopp, m"),
      title: tr(CONTEXT, "Tiefe des letzten Dekompressionsstopps: 3 oder 6 m.") });
    for (const m of [3, 6]) lastStop.append(element("option", { value: String(m) }, this.core.fixedText(m, 0, this.separator)));
    lastStop.addEventListener("change", () => this.apply(() => this.state.setLastStop(Number(lastStop.value))));
    grid.append(element("div", { class: "setting-row" }, element("label", { for: "LastStop" }, tr(CONTEXT, "letzter Stopp")),
      lastStop, element("span", { class: "unit" }, tr(CONTEXT, "m"))));
    settings.append(grid);

    // What the core made of them.
    this.refusal = element("p", { id: "Refusal", class: "refusal", role: "alert" });
    this.warnings = element("ul", { id: "Warnings", class: "warnings" });
    this.profile = element("figure", { id: "Profile", class: "chart" });
    this.runtime = table("Runtime", view.runtimeColumns, tr(CONTEXT, "Ablauf"));
    this.totals = table("Totals", [tr(CONTEXT, "Summen"), tr(CONTEXT, "Wert")]);
    this.bailout = table("Bailout", [tr(CONTEXT, "Bailout vom ungünstigsten Punkt"), tr(CONTEXT, "Wert")]);
    const results = element("div", { class: "dive-results" }, this.refusal, this.warnings, this.profile,
      element("div", { class: "scroll" }, this.runtime), this.totals, this.bailout);
    this.root.append(title, this.notCurrent, this.problems, rig, segments, settings, results);
  }

  cell(row, column) {
    return this.root.querySelector(`[id="Segments-${row}-${column}"]`);
  }

  insertAfterSelected() {
    const at = Math.min(this.selected + 1, this.state.view().segments.length);
    this.apply(() => {
      if (this.state.insertSegment(at)) this.selected = at;
    });
  }

  removeSelected() {
    this.apply(() => {
      if (this.state.removeSegment(this.selected)) this.selected = Math.max(0, this.selected - 1);
    });
  }

  moveSelected(by) {
    this.apply(() => {
      if (this.state.moveSegment(this.selected, by)) this.selected += by;
    });
  }

  // The segment rows anew when their number changed; otherwise only their texts and problems.
  renderSegments(rows) {
    const body = this.segments.tBodies[0];
    let refocus = -1;
    if (body.rows.length !== rows.length) {
      const focused = document.activeElement;
      if (focused && focused.dataset && focused.dataset.column !== undefined) refocus = Number(focused.dataset.column);
      body.replaceChildren();
      rows.forEach((cells, r) => {
        const tr_ = element("tr", {}, element("th", { scope: "row" }, this.core.fixedText(r + 1, 0, this.separator)));
        cells.forEach((c, column) => {
          const input = element("input", { id: `Segments-${r}-${column}`, class: "cell", inputmode: "decimal",
            autocomplete: "off", "data-row": String(r), "data-column": String(column) });
          input.addEventListener("focus", () => { this.selected = r; });
          input.addEventListener("input", () => this.apply(() => this.state.setSegmentText(r, column, input.value)));
          input.addEventListener("keydown", (event) => this.cellKey(event, r, column));
          tr_.append(element("td", {}, input, element("span", { class: "problem", id: `Segments-${r}-${column}-problem` })));
        });
        body.append(tr_);
      });
    }
    rows.forEach((cells, r) => cells.forEach((c, column) => {
      const input = this.cell(r, column);
      setValue(input, c.text);
      input.dataset.problem = c.problem ? "true" : "false";
      const heard = arg(tr(CONTEXT, "%1, Segment %2: %3 %4"), c.name, r + 1, c.text, c.unit);
      input.setAttribute("aria-label", c.problem ? `${heard}, ${c.problem}` : heard);
      input.setAttribute("aria-description", c.problem);
      setText(this.root.querySelector(`[id="Segments-${r}-${column}-problem"]`), c.problem);
    }));
    // The cell the user was in, or its column in the row that took the key, keeps the keys.
    if (refocus >= 0) {
      const target = this.cell(Math.min(this.selected, rows.length - 1), refocus);
      if (target) target.focus();
    }
  }

  // Keys in a segment cell as in the desktop's table: up and down a row, Ctrl+Insert a copy
  // after it, Ctrl+Delete it away, Ctrl+Up and Ctrl+Down the segment forward and back.
  cellKey(event, row, column) {
    if (event.ctrlKey && (event.key === "ArrowUp" || event.key === "ArrowDown")) {
      event.preventDefault();
      this.selected = row;
      // The cell's text moves with its segment: the cell is no longer the one being typed in.
      event.target.blur();
      this.moveSelected(event.key === "ArrowUp" ? -1 : 1);
      const target = this.cell(this.selected, column);
      if (target) target.focus();
      return;
    }
    const move = (to) => {
      const target = this.cell(to, column);
      if (target) {
        event.preventDefault();
        target.focus();
        target.select();
      }
    };
    if (event.key === "ArrowDown" || event.key === "Enter") move(row + 1);
    else if (event.key === "ArrowUp") move(row - 1);
    else if (event.ctrlKey && event.key === "Insert") {
      event.preventDefault();
      this.selected = row;
      this.insertAfterSelected();
    } else if (event.ctrlKey && event.key === "Delete") {
      event.preventDefault();
      this.selected = row;
      this.removeSelected();
    }
  }

  render() {
    this.renderView();
    if (this.onRender) this.onRender();
  }

  renderView() {
    const view = this.state.view();
    this.renderSegments(view.segments);
    for (const s of view.settings) {
      const edit = this.root.querySelector(`[id="${s.id}"]`);
      setValue(edit, s.text);
      edit.disabled = !s.enabled;
      edit.dataset.problem = s.problem ? "true" : "false";
      edit.setAttribute("aria-description", s.problem);
      setText(this.root.querySelector(`[id="${s.id}-problem"]`), s.problem);
    }
    const lastStop = this.root.querySelector("#LastStop");
    if (lastStop.value !== String(view.lastStop)) lastStop.value = String(view.lastStop);
    const own = this.root.querySelector("#RigOwnNozzle");
    if (own) {
      own.checked = view.ownNozzle;
      this.root.querySelector("#RigFromCalculator").checked = !view.ownNozzle;
    }
    setText(this.problems, view.problems.join("\n"));
    setText(this.notCurrent, view.current ? "" : view.notCurrent);
    this.root.dataset.current = view.current ? "true" : "false";

    const computed = view.computed;
    if (!computed) return;
    const current = view.current;
    setText(this.rigSummary, computed.rigSummary);
    this.rigSummary.dataset.current = current ? "true" : "false";
    fillRows(this.rigCheck, computed.rigCheck, current, true);
    setText(this.refusal, computed.refusal || "");
    this.warnings.replaceChildren(...computed.warnings.map((w) => element("li", { "data-red": String(current) }, w)));
    const refused = computed.refusal !== null;
    for (const node of [this.runtime, this.totals, this.bailout, this.profile]) node.hidden = refused;
    const body = this.runtime.tBodies[0];
    body.replaceChildren();
    computed.phases.forEach((p, r) => {
      const cells = p.cells.map((figure, c) => {
        const out = element("output", { id: `Runtime-${r}-${c + 1}` });
        let heard = arg(tr(CONTEXT, "%1, %2 (Zeile %3): %4"), view.runtimeColumns[c + 1], p.phase, r + 1, figure.text);
        if (figure.words) heard += `, ${figure.words}`;
        showFigure(out, figure, current, heard);
        return element("td", {}, out);
      });
      body.append(element("tr", {}, element("th", { scope: "row", id: `Runtime-${r}-0` }, p.phase), ...cells));
    });
    fillRows(this.totals, computed.totals, current, false);
    fillRows(this.bailout, computed.bailout, current, false);
    if (computed.profile) {
      drawProfile(this.profile, computed.profile, current, (v, d) => this.core.fixedText(v, d, this.separator));
    } else {
      this.profile.replaceChildren();
    }
    // The engine's figures behind the texts, for checks against the command line's.
    this.root.dataset.figures = computed.figures ? JSON.stringify(computed.figures) : "";
  }
}
