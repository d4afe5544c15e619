// Keys as the tests name them, "ArrowRight", "Shift+F10", "Control+a", "KeyZ" or one character,
// split into modifiers and key, and the key's value in WebDriver's key table (classic and BiDi).
const WEBDRIVER_KEYS = {
  Backspace: '\uE003', Tab: '\uE004', Enter: '\uE007', Shift: '\uE008', Control: '\uE009', Alt: '\uE00A',
  Escape: '\uE00C', Space: '\uE00D', PageUp: '\uE00E', PageDown: '\uE00F', End: '\uE010', Home: '\uE011',
  ArrowLeft: '\uE012', ArrowUp: '\uE013', ArrowRight: '\uE014', ArrowDown: '\uE015', Delete: '\uE017',
  F10: '\uE03A', Meta: '\uE03D',
};

// { modifiers: ['Shift', …], key: 'F10' } of "Shift+F10"; "+" alone is the plus key.
export function parseKeys(keys) {
  const parts = keys.length > 1 ? keys.split('+') : [keys];
  const key = parts.pop() || '+';
  return { modifiers: parts, key };
}

// The WebDriver value of a key name: its entry in the table, "KeyZ" as "z", a character as itself.
// WebDriver's table has no menu key: null for "ContextMenu" and other names it lacks.
export function webDriverKey(name) {
  if (name in WEBDRIVER_KEYS) return WEBDRIVER_KEYS[name];
  const letter = /^Key([A-Z])$/.exec(name);
  if (letter) return letter[1].toLowerCase();
  if (Array.from(name).length === 1) return name;
  return null;
}
