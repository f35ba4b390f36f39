// The program's texts in the language the page shows: German as written in the sources, English
// from the translators' file (texts.json, which the core's build generates from it: {"en": {context: {source: text}}}).
let table = {};
let language = "de";

// ?lang=de|en, else the browser's languages, else German.
export function chosenLanguage(search = location.search, languages = navigator.languages || [navigator.language]) {
  const asked = new URLSearchParams(search).get("lang");
  if (asked === "de" || asked === "en") return asked;
  for (const tag of languages) {
    const primary = String(tag).toLowerCase().split("-")[0];
    if (primary === "de" || primary === "en") return primary;
  }
  return "de";
}

export async function loadTexts(lang) {
  language = lang;
  const response = await fetch("texts.json");
  table = await response.json();
  document.documentElement.lang = lang;
}

export function currentLanguage() {
  return language;
}

// The text of `source` in the context it is translated in, in the page's language.
export function tr(context, source) {
  if (language === "de") return source;
  const english = table.en || {};
  const translated = english[context] && english[context][source];
  return translated || source;
}

// A menu text without its keyboard mnemonic ("Plan &öffnen…" reads "Plan öffnen…").
export function withoutMnemonic(text) {
  return text.replace(/&(.)/g, "$1");
}

// Qt's %1, %2 … filled in.
export function arg(text, ...values) {
  return text.replace(/%(\d)/g, (whole, n) => (values[n - 1] !== undefined ? String(values[n - 1]) : whole));
}
