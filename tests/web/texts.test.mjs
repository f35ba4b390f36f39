// The page's language: ?lang= first, then the first German or English entry of the browser's
// languages, else German. Run by node (make web-test).
globalThis.location = { search: "" };
globalThis.navigator = { languages: [] };
const { chosenLanguage, arg, withoutMnemonic } = await import("../../web/texts.js");

const rows = [
  ["the address asks for English", "?lang=en", ["de-DE"], "en"],
  ["the address asks for German", "?lang=de", ["en-US"], "de"],
  ["English before German", "", ["en-GB", "de"], "en"],
  ["German after another language", "", ["fr", "de-AT", "en"], "de"],
  ["no language of the program", "", ["fr"], "de"],
  ["an unknown language in the address", "?lang=xx", ["en"], "en"],
];
let failed = 0;
for (const [tag, search, languages, expected] of rows) {
  const actual = chosenLanguage(search, languages);
  if (actual !== expected) {
    console.log(`FAIL ${tag}: ${actual}, expected ${expected}`);
    failed++;
  }
}
for (const [tag, actual, expected] of [
  ["a mnemonic dropped", withoutMnemonic("Plan &öffnen…"), "Plan öffnen…"],
  ["arguments in one pass", arg("%1 und %2", "%2", "b"), "%2 und b"],
]) {
  if (actual !== expected) {
    console.log(`FAIL ${tag}: ${actual}, expected ${expected}`);
    failed++;
  }
}
console.log(`${rows.length + 2 - failed} passed, ${failed} failed`);
process.exitCode = failed ? 1 : 0;
