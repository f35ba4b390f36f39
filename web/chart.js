// The depth chart as SVG: depth along the bottom, the inspired pO2 on the left (and the O2 fraction
// on the right where the chart has one), the curves as the core's points give them, the band between
// the pO2 limits and the marks at the operating depths. It draws what the core gives and decides
// nothing itself.
const SVG = "http://www.w3.org/2000/svg";
const WIDTH = 640;
const HEIGHT = 360;
const LEFT = 56;
const RIGHT = 56;
const TOP = 16;
const BOTTOM = 44;

function svg(tag, attributes = {}, text) {
  const node = document.createElementNS(SVG, tag);
  for (const [name, value] of Object.entries(attributes)) node.setAttribute(name, String(value));
  if (text !== undefined) node.textContent = text;
  return node;
}

// Round numbers for the axis labels: 1, 2 or 5 times a power of ten, about `count` of them.
function ticks(top, count) {
  if (!(top > 0)) return [0];
  const raw = top / count;
  const power = 10 ** Math.floor(Math.log10(raw));
  const step = [1, 2, 5, 10].map((f) => f * power).find((s) => s >= raw);
  const values = [];
  for (let v = 0; v <= top + step * 1e-9; v += step) values.push(Number(v.toPrecision(12)));
  return values;
}

// chart: {deepest, pressureTop, percentAxis, depthTitle, pressureTitle, percentTitle, band: {low, high},
// runs: [{from, to}], marks: [depth], curves: [{name, axis: "pressure"|"percent", style, parts: [[[depth, value]…]…]}],
// sentence, formatTick(value): the tick text with the page's separator}
export function drawChart(container, chart) {
  const plotWidth = WIDTH - LEFT - RIGHT;
  const plotHeight = HEIGHT - TOP - BOTTOM;
  const x = (depth) => LEFT + (chart.deepest > 0 ? (depth / chart.deepest) * plotWidth : 0);
  const y = (value, axisTop) => TOP + plotHeight - (axisTop > 0 ? (value / axisTop) * plotHeight : 0);
  const root = svg("svg", { viewBox: `0 0 ${WIDTH} ${HEIGHT}`, class: "depth-chart", role: "img",
    "aria-label": chart.sentence });
  const clipId = `${container.id}-clip`;
  const clip = svg("clipPath", { id: clipId });
  clip.append(svg("rect", { x: LEFT, y: TOP, width: plotWidth, height: plotHeight }));
  root.append(clip);

  const plot = svg("g", { "clip-path": `url(#${clipId})` });
  if (chart.band) {
    const top = y(Math.min(chart.band.high, chart.pressureTop), chart.pressureTop);
    const bottom = y(chart.band.low, chart.pressureTop);
    plot.append(svg("rect", { class: "band", x: LEFT, y: top, width: plotWidth, height: Math.max(0, bottom - top) }));
  }
  for (const run of chart.runs || []) {
    plot.append(svg("rect", { class: "run", x: x(run.from), y: TOP + plotHeight - 6,
      width: Math.max(1, x(run.to) - x(run.from)), height: 6 }));
  }
  for (const depth of chart.marks || []) {
    plot.append(svg("line", { class: "mark", x1: x(depth), x2: x(depth), y1: TOP, y2: TOP + plotHeight }));
  }
  chart.curves.forEach((curve, index) => {
    const axisTop = curve.axis === "percent" ? 100 : chart.pressureTop;
    for (const part of curve.parts) {
      const points = part.map(([depth, value]) => `${x(depth).toFixed(2)},${y(value, axisTop).toFixed(2)}`).join(" ");
      plot.append(svg("polyline", { class: `curve curve-${index}`, points, "data-name": curve.name }));
    }
  });
  root.append(plot);

  const axes = svg("g", { class: "axes" });
  axes.append(svg("rect", { class: "frame", x: LEFT, y: TOP, width: plotWidth, height: plotHeight }));
  for (const depth of ticks(chart.deepest, 8)) {
    axes.append(svg("text", { x: x(depth), y: TOP + plotHeight + 16, "text-anchor": "middle" }, chart.formatTick(depth, 0)));
  }
  for (const value of ticks(chart.pressureTop, 6)) {
    axes.append(svg("text", { x: LEFT - 6, y: y(value, chart.pressureTop) + 4, "text-anchor": "end" }, chart.formatTick(value, 1)));
  }
  if (chart.percentAxis) {
    for (const value of ticks(100, 5)) {
      axes.append(svg("text", { x: WIDTH - RIGHT + 6, y: y(value, 100) + 4, "text-anchor": "start" }, chart.formatTick(value, 0)));
    }
  }
  axes.append(svg("text", { x: LEFT + plotWidth / 2, y: HEIGHT - 6, "text-anchor": "middle", class: "title" }, chart.depthTitle));
  axes.append(svg("text", { x: 14, y: TOP + plotHeight / 2, "text-anchor": "middle", class: "title",
    transform: `rotate(-90 14 ${TOP + plotHeight / 2})` }, chart.pressureTitle));
  if (chart.percentAxis) {
    axes.append(svg("text", { x: WIDTH - 10, y: TOP + plotHeight / 2, "text-anchor": "middle", class: "title",
      transform: `rotate(90 ${WIDTH - 10} ${TOP + plotHeight / 2})` }, chart.percentTitle));
  }
  root.append(axes);

  const legend = document.createElement("ul");
  legend.className = "legend";
  chart.curves.forEach((curve, index) => {
    const item = document.createElement("li");
    item.className = `curve-${index}`;
    item.textContent = curve.name;
    legend.append(item);
  });
  const sentence = document.createElement("p");
  sentence.className = "band-sentence";
  // Named as the sentence below the desktop's chart; only the calculator shown is in the page.
  sentence.id = "Band";
  sentence.textContent = chart.sentence;
  container.replaceChildren(root, legend, sentence);
}
