// The system's browsers as the web tests and the benchmark start them: Debian's Chromium through
// its DevTools protocol and Debian's Firefox ESR through WebDriver BiDi, both headless, each with
// a new empty profile, driven by puppeteer-core (which downloads no browser of its own).
import fs from "node:fs";
import os from "node:os";
import path from "node:path";
import puppeteer from "puppeteer-core";

export const BROWSERS = ["chromium", "firefox"];

const CHROMIUM_FLAGS = [
  // Root may not use the sandbox; there is no GPU.
  "--no-sandbox",
  "--disable-gpu",
  // Without these the browser keeps trying the network, which is closed here.
  "--disable-quic",
  "--no-first-run",
  "--disable-background-networking",
  "--disable-component-update",
  "--disable-sync",
];

// Starts the browser; close it with close(). `view` is the page's viewport.
export async function launch(name, view = { width: 1024, height: 768 }) {
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), `code-extractor-${name}-`));
  let browser;
  if (name === "chromium") {
    browser = await puppeteer.launch({
      executablePath: "/usr/bin/chromium",
      headless: true,
      userDataDir: profile,
      args: CHROMIUM_FLAGS,
      defaultViewport: view,
    });
  } else if (name === "firefox") {
    browser = await puppeteer.launch({
      browser: "firefox",
      executablePath: "/usr/bin/firefox-esr",
      headless: true,
      userDataDir: profile,
      defaultViewport: view,
      // The clipboard may be written by a page without a click first, for the paste tests.
      extraPrefsFirefox: { "dom.events.testing.asyncClipboard": true },
    });
  } else {
    throw new Error(`unknown browser ${name}; one of ${BROWSERS.join(", ")}`);
  }
  return {
    browser,
    async close() {
      await browser.close().catch(() => {});
      fs.rmSync(profile, { recursive: true, force: true });
    },
  };
}

// A page file as the address a browser opens it from disk by.
export function fileAddress(file) {
  return "file://" + path.resolve(file);
}

// Arguments of the form --name value.
export function options(argv, names) {
  const found = {};
  for (let i = 0; i < argv.length; i += 2) {
    const name = argv[i].replace(/^--/, "");
    if (!names.includes(name) || i + 1 >= argv.length) {
      throw new Error(`usage: --${names.join(" VALUE --")} VALUE`);
    }
    found[name] = argv[i + 1];
  }
  return found;
}
