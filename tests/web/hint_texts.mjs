// The nine hint texts the display box must show, taken from the GBK bytes that the behaviour
// tests spell out (tests/behaviour/hint_bytes.cpp), so every kind of test expects the same.
import fs from "node:fs";
import path from "node:path";
import { fileURLToPath } from "node:url";

const SOURCE = path.join(path.dirname(fileURLToPath(import.meta.url)), "..", "behaviour",
                         "hint_bytes.cpp");
const ENTRY =
  /\{"(Button\d+)",\s*app::kButton\d+,\s*std::string\(((?:\s*"[^"]*")+),\s*(\d+)\)\}/g;

function bytesOf(literal) {
  const bytes = [];
  for (let i = 0; i < literal.length; ++i) {
    if (literal[i] === "\\" && literal[i + 1] === "x") {
      bytes.push(parseInt(literal.substr(i + 2, 2), 16));
      i += 3;
    } else {
      bytes.push(literal.charCodeAt(i));
    }
  }
  return bytes;
}

// { "Button2": text, ... } in the order of the file, each text's byte count checked.
export function expectedTexts() {
  const source = fs.readFileSync(SOURCE, "utf8");
  const texts = {};
  for (const [, name, literals, count] of source.matchAll(ENTRY)) {
    const bytes = [...literals.matchAll(/"([^"]*)"/g)].flatMap(([, part]) => bytesOf(part));
    if (bytes.length !== Number(count)) {
      throw new Error(`${name}: ${bytes.length} bytes, the file says ${count}`);
    }
    texts[name] = new TextDecoder("gbk").decode(new Uint8Array(bytes));
  }
  if (Object.keys(texts).length !== 9) throw new Error(`found ${Object.keys(texts).length} texts`);
  return texts;
}
