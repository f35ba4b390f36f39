// Renders a calculator's view as the core gives it: every input with its caption, unit, bounds and
// the texts a screen reader says, every result with its shown text, red and words. Built once per
// calculator; each view after a user's operation only updates what it shows.

export function element(tag, attributes = {}, ...children) {
  const node = document.createElement(tag);
  for (const [name, value] of Object.entries(attributes)) {
    if (value !== undefined && value !== null) node.setAttribute(name, value);
  }
  node.append(...children);
  return node;
}

export function setText(node, text) {
  if (node.textContent !== text) node.textContent = text;
}

// Accessible name and description as the desktop's screen-reader texts.
function setSpoken(node, name, description) {
  if (name) node.setAttribute("aria-label", name);
  if (description !== undefined) node.setAttribute("aria-description", description || "");
}

export function setValue(input, text) {
  // Leave what the user is typing alone: it is the source of the view, not its result.
  if (document.activeElement !== input && input.value !== text) input.value = text;
}

export class CalculatorView {
  // ops: the calculator's operations, each taking an input's id and what the user did.
  constructor(container, ops) {
    this.container = container;
    this.ops = ops;
    this.built = false;
  }

  // Both calculators carry the desktop's names (Tmax, Label18, …): look only in this one.
  find(id) {
    return this.container.querySelector(`[id="${id}"]`);
  }

  build(view) {
    this.container.replaceChildren();
    const inputs = element("div", { class: "inputs" });
    for (const input of view.inputs) inputs.append(input.kind === "slider" ? this.slider(input) : this.list(input));
    const results = element("dl", { class: "results" });
    for (const result of view.results) results.append(...this.result(result));
    this.container.append(inputs, results);
    this.built = true;
  }

  slider(input) {
    const range = element("input", { type: "range", id: input.id, step: "1" });
    range.addEventListener("input", () => this.ops.moveSlider(input.id, Number(range.value)));
    const lower = element("input", { id: input.lowerId, class: "bound", inputmode: "decimal", autocomplete: "off" });
    const upper = element("input", { id: input.upperId, class: "bound", inputmode: "decimal", autocomplete: "off" });
    lower.addEventListener("input", () => this.ops.typeBound(input.lowerId, lower.value));
    upper.addEventListener("input", () => this.ops.typeBound(input.upperId, upper.value));
    // The value label, and the slider's value typed directly: Enter moves the slider there.
    const value = element("output", { id: input.valueId, class: "value-label", for: input.id });
    const typed = element("input", { id: input.editId, class: "value", inputmode: "decimal", autocomplete: "off", enterkeyhint: "done" });
    typed.addEventListener("keydown", (event) => {
      if (event.key === "Enter") {
        event.preventDefault();
        this.ops.typeValue(input.id, typed.value);
      }
    });
    const caption = element("label", { for: input.id, id: `${input.id}-caption` }, input.caption);
    const unit = element("span", { class: "unit" }, input.unit);
    return element("div", { class: "input slider", "data-key": input.key }, caption,
      element("div", { class: "track" }, lower, range, upper),
      element("div", { class: "reading" }, value, unit, typed));
  }

  list(input) {
    const box = element("input", { id: input.id, list: `${input.id}-items`, class: "list", inputmode: "decimal", autocomplete: "off" });
    box.addEventListener("input", () => this.ops.setList(input.id, box.value));
    const items = element("datalist", { id: `${input.id}-items` });
    for (const item of input.items) items.append(element("option", { value: item }));
    const caption = element("label", { for: input.id, id: `${input.id}-caption` }, input.caption);
    return element("div", { class: "input list", "data-key": input.key }, caption,
      element("div", { class: "reading" }, box, items, element("span", { class: "unit" }, input.unit)));
  }

  result(result) {
    const name = element("dt", { id: `${result.id}-caption` }, result.caption || "");
    const shown = element("output", { id: result.id, "data-red": "false" });
    return [name, element("dd", {}, shown, element("span", { class: "unit" }, result.unit || ""))];
  }

  update(view) {
    if (!this.built) this.build(view);
    for (const input of view.inputs) {
      if (input.kind === "slider") {
        const range = this.find(input.id);
        range.min = String(input.min);
        range.max = String(input.max);
        range.value = String(input.position);
        setSpoken(range, input.name, input.description);
        range.setAttribute("aria-valuetext", input.spokenValue || input.valueText);
        const lower = this.find(input.lowerId);
        const upper = this.find(input.upperId);
        setValue(lower, input.lowerText);
        setValue(upper, input.upperText);
        setText(this.find(input.valueId), input.valueText);
        const typed = this.find(input.editId);
        setValue(typed, input.valueText);
        setSpoken(lower, input.lowerName, input.lowerDescription);
        setSpoken(upper, input.upperName, input.upperDescription);
        setSpoken(typed, input.editName, input.editDescription);
      } else {
        const box = this.find(input.id);
        setValue(box, input.text);
        setSpoken(box, input.name, input.description);
        box.dataset.refused = input.refused ? "true" : "false";
      }
    }
    for (const result of view.results) {
      const shown = this.find(result.id);
      setText(shown, result.text);
      shown.dataset.red = result.red ? "true" : "false";
      shown.dataset.current = result.notCurrent ? "false" : "true";
      setSpoken(shown, result.name, result.description);
      setText(this.find(`${result.id}-caption`), result.caption || "");
    }
  }
}
