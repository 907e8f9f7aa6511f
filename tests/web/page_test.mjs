// The built page opened from disk in a real browser, as a user opens it, driven through the
// browser's own input path (Chromium through its DevTools protocol, Firefox ESR through
// WebDriver BiDi):
//   node page_test.mjs --browser B --page code-extractor.html --failing-page failing_app.html
//     the window (title, icon, client area), every button clicked with the mouse and the
//     display box and the live region read back, Enter on a button, Tab out of the page at both
//     ends, axe-core on the running and the ended page, Escape's end and the page's line,
//     starting again, a failure report, the page's message where the program cannot start, the
//     page served under a strict policy,
//     the page in a phone's narrow view
//   node page_test.mjs --browser B --page code-extractor.html --linux build/linux/code-extractor
//       --artifacts DIR
//     the client area's pixels against the Linux program's (exit 77, skipped, without it)
import assert from "node:assert/strict";
import { spawnSync } from "node:child_process";
import crypto from "node:crypto";
import http from "node:http";
import fs from "node:fs";
import os from "node:os";
import path from "node:path";
import { fileURLToPath } from "node:url";
import { createRequire } from "node:module";
import { fileAddress, launch } from "./browsers.mjs";
import { expectedTexts } from "./hint_texts.mjs";
import { differingPixels, readPng, strayInk } from "./pixels.mjs";

const HERE = path.dirname(fileURLToPath(import.meta.url));
const AXE = fs.readFileSync(createRequire(import.meta.url).resolve("axe-core/axe.min.js"), "utf8");
const TITLE = "Vellumire 代码提取器（VANTO论坛）（制作人：Orvane）（版本：0.1）";
const CLIENT = { width: 669, height: 206 };
const VIEW = { width: 1024, height: 768 };
const SKIPPED = 77;

// The buttons by their captions, names and rectangles in the client area, as
// tests/process/harness/layout.py has them.
const BUTTONS = [
  ["常用暴击直", "Button4", 0, 32, 64, 120],
  ["让小怪掉4级强化石", "Button3", 64, 32, 64, 120],
  ["悟空技能翻倍代码", "Button2", 128, 32, 64, 120],
  ["让小怪...化石补充", "Button8", 192, 32, 64, 120],
  ["虎丸进化代码", "Button6", 256, 32, 64, 120],
  ["无限使用法宝代码", "Button7", 320, 32, 64, 120],
  ["VANTO论坛官方群", "Button9", 384, 32, 144, 40],
  ["作者QQ", "Button11", 528, 32, 144, 40],
  ["VANTO论坛网址", "Button10", 0, 152, 672, 48],
];

const args = {};
for (let i = 2; i + 1 < process.argv.length; i += 2) {
  args[process.argv[i].replace(/^--/, "")] = process.argv[i + 1];
}

// A fresh tab, the only one, with the page's messages and errors kept.
async function open(browser, file, beforeStart = null) {
  const page = await browser.newPage();
  for (const other of await browser.pages()) if (other !== page) await other.close();
  const seen = { console: [], errors: [], dialogs: [], requests: [] };
  page.on("request", (request) => seen.requests.push(request.url()));
  page.on("console", (message) => seen.console.push(message.text()));
  page.on("pageerror", (error) => seen.errors.push(error.message));
  page.on("dialog", async (dialog) => {
    seen.dialogs.push(dialog.message());
    await dialog.accept();
  });
  if (beforeStart) await page.evaluateOnNewDocument(beforeStart);
  await page.goto(fileAddress(file));
  return { page, seen };
}

const WINDOW = "main:not(.message)";

// The window's block once the program has it: the page shows the window as written before the
// program runs; the program's activation puts the focus into it.
async function clientArea(page) {
  await page.waitForFunction((selector) => {
    const block = document.querySelector(selector);
    return block !== null && block.contains(document.activeElement);
  }, {}, WINDOW);
  const handle = await page.waitForSelector(WINDOW, { visible: true });
  return handle.evaluate((block) => {
    const r = block.getBoundingClientRect();
    return { x: r.left, y: r.top, width: r.width, height: r.height };
  });
}

const displayBox = (page) => page.$eval("input[aria-label='提示']", (box) => box.value);
const announced = (page) => page.$eval(`${WINDOW} [aria-live=polite]`, (region) => region.textContent);
// axe-core's findings on the page as it stands, by rule.
async function accessibilityFindings(page) {
  await page.evaluate(AXE);
  const found = await page.evaluate(async () => (await axe.run(document)).violations);
  return found.map((v) => `${v.id}: ${v.nodes.map((n) => n.target.join(" ")).join(", ")}`);
}
const focusedName = (page) =>
  page.evaluate(() => {
    const e = document.activeElement;
    return e.getAttribute("aria-label") || e.textContent;
  });

async function checkPage(browser) {
  const { page, seen } = await open(browser, args.page);
  const area = await clientArea(page);
  assert.equal(await page.title(), TITLE);
  assert.deepEqual([area.width, area.height], [CLIENT.width, CLIENT.height]);
  assert.deepEqual([area.x, area.y], [Math.trunc((VIEW.width - 669) / 2),
                                      Math.trunc((VIEW.height - 206) / 2)]);
  assert.equal(await page.$$eval("link[rel=icon]", (links) => links.length), 2);
  assert.equal(await focusedName(page), "提示");

  const texts = expectedTexts();
  for (const [caption, name, left, top, width, height] of BUTTONS) {
    await page.mouse.click(area.x + left + width / 2, area.y + top + height / 2);
    assert.equal(await displayBox(page), texts[name], `${name} (${caption}) clicked`);
    assert.equal(await announced(page), texts[name], `${name}'s text is announced`);
    assert.equal(await focusedName(page), caption, `${name} has the focus after its click`);
  }
  assert.deepEqual(await accessibilityFindings(page), [], "axe-core on the running page");

  // Enter clicks the focused button, as on any page; Space as before.
  await page.keyboard.down("Shift");
  await page.keyboard.press("Tab");
  await page.keyboard.up("Shift");
  assert.equal(await focusedName(page), "VANTO论坛官方群");
  await page.keyboard.press("Enter");
  assert.equal(await displayBox(page), texts.Button9, "Enter on 按钮9");
  await page.keyboard.press("Tab");
  await page.keyboard.press(" ");
  assert.equal(await displayBox(page), texts.Button10, "Space on 按钮10");
  assert.equal(await focusedName(page), "VANTO论坛网址");

  // Tab after the last control and Shift+Tab before the first leave the window, for a button
  // before and one after the page, which stand for the browser's own controls (a headless
  // browser has none).
  await page.evaluate(() => {
    for (const where of ["before", "after"]) {
      const button = document.createElement("button");
      button.textContent = where;
      button.id = where;
      if (where === "before") document.body.prepend(button); else document.body.append(button);
    }
  });
  const focusedId = () => page.evaluate(() => document.activeElement.id);
  await page.keyboard.press("Tab");
  await page.keyboard.press("Tab");
  assert.equal(await focusedName(page), "输入");
  // The focused box stands above its neighbours, so its ring outside it is not drawn under them.
  assert.equal(await page.evaluate(() => getComputedStyle(document.activeElement).zIndex), "1");
  await page.keyboard.press("Tab");
  assert.equal(await focusedId(), "after", "Tab after 编辑框2 leaves the window");
  await page.mouse.click(area.x + 10, area.y + 10);
  assert.equal(await focusedName(page), "提示");
  await page.keyboard.down("Shift");
  await page.keyboard.press("Tab");
  await page.keyboard.up("Shift");
  assert.equal(await focusedId(), "before", "Shift+Tab before 编辑框1 leaves the window");
  await page.evaluate(() => { for (const id of ["before", "after"]) document.getElementById(id).remove(); });

  // Escape ends the program: the window goes, the page says so, with the exit status.
  await page.keyboard.press("Escape");
  const ended = await page.waitForSelector(".ended");
  assert.equal(await ended.evaluate((line) => line.dataset.status), "0");
  assert.equal(await page.$(WINDOW), null);
  // The tab keeps the program's title and icon.
  assert.equal(await page.$$eval("link[rel=icon]", (links) => links.length), 2);
  assert.equal(await page.title(), TITLE);
  assert.deepEqual(await accessibilityFindings(page), [], "axe-core on the ended page");

  // A new copy starts from the line's button, with its window as the first had it.
  await page.click(".ended button");
  await clientArea(page);
  assert.equal(await page.$(".ended"), null);
  assert.equal(await page.title(), TITLE);
  assert.equal(await focusedName(page), "提示");
  assert.equal(await displayBox(page), "");
  assert.deepEqual(seen.errors, []);
  // The program took over the window the page was written with, making none of its own.
  assert.deepEqual(seen.console.filter((m) => m.startsWith("code-extractor:")), []);
  // One file: the page asked for nothing but itself and its own data addresses. (Firefox's
  // WebDriver BiDi reports no request for a file address, the page's own included; Chromium's
  // protocol reports them all.)
  const elsewhere = seen.requests.filter((url) => url !== fileAddress(args.page) &&
                                                  !url.startsWith("data:"));
  assert.deepEqual(elsewhere, []);
  if (args.browser === "chromium") assert.ok(seen.requests.includes(fileAddress(args.page)));
  await page.close();
}

// The program held back from starting until `release()` is called in the page.
function holdProgram() {
  let factory;
  let release;
  window.released = new Promise((resolve) => { release = resolve; });
  window.release = () => release();
  Object.defineProperty(window, "CodeExtractor", {
    configurable: true,
    set(made) {
      factory = made;
    },
    get() {
      return (module) => window.released.then(() => factory(module));
    },
  });
}

// Before the program runs, the page shows the window as the build wrote it, in its place; what
// the user does meanwhile is not lost: a click on a button is delivered once the program runs,
// a text typed into a box stays in it with the focus, and the program takes those same elements
// over.
async function checkBeforeStart(browser) {
  const { page, seen } = await open(browser, args.page, holdProgram);
  const block = await page.waitForSelector(WINDOW, { visible: true });
  const area = await block.evaluate((b) => {
    const r = b.getBoundingClientRect();
    return { x: r.left, y: r.top, width: r.width, height: r.height };
  });
  assert.deepEqual(area, { x: Math.trunc((VIEW.width - 669) / 2), y: Math.trunc((VIEW.height - 206) / 2),
                           width: CLIENT.width, height: CLIENT.height });
  await page.evaluate((selector) => {
    window.written = [...document.querySelectorAll(`${selector}, ${selector} *`)];
  }, WINDOW);
  const [, , left, top, width, height] = BUTTONS.find((b) => b[1] === "Button11");
  await page.mouse.click(area.x + left + width / 2, area.y + top + height / 2);
  await page.mouse.click(area.x + 384 + 144, area.y + 72 + 40);
  await page.keyboard.type("abc");
  assert.equal(await displayBox(page), "", "nothing runs before the program");
  await page.evaluate(() => window.release());
  const texts = expectedTexts();
  await page.waitForFunction((text) =>
    document.querySelector("input[aria-label='提示']").value === text, {}, texts.Button11);
  assert.equal(await focusedName(page), "输入", "the box typed into keeps the focus");
  await page.keyboard.type("d");
  assert.equal(await page.$eval("input[aria-label='输入']", (box) => box.value), "abcd");
  assert.equal(await announced(page), texts.Button11);
  const same = await page.evaluate((selector) => {
    const now = [...document.querySelectorAll(`${selector}, ${selector} *`)];
    return now.length === window.written.length && now.every((e, i) => e === window.written[i]);
  }, WINDOW);
  assert.ok(same, "the program took over the page's elements");
  assert.deepEqual(seen.console.filter((m) => m.startsWith("code-extractor:")), []);
  assert.deepEqual(seen.errors, []);
  await page.close();
}

// A page whose written window differs from what the program makes (a caption, a control's
// place): the program says so and makes its own window from its description.
async function checkDifferentMarkup(browser) {
  const html = fs.readFileSync(args.page, "utf8");
  for (const [what, from, to] of [
    ["a caption", ">作者QQ</button>", ">作者QQ!</button>"],
    ["a place", "left:528px;top:32px", "left:520px;top:32px"],
  ]) {
    assert.ok(html.includes(from), `the page holds ${from}`);
    const changed = path.join(os.tmpdir(), `code-extractor-changed-${process.pid}.html`);
    fs.writeFileSync(changed, html.replace(from, to));
    try {
      const { page, seen } = await open(browser, changed);
      const area = await clientArea(page);
      const button = await page.$$eval(`${WINDOW} button`, (buttons) =>
        buttons.filter((b) => b.textContent.startsWith("作者QQ")).map((b) => {
          const r = b.getBoundingClientRect();
          return [b.textContent, r.left, b.style.visibility];
        }));
      assert.deepEqual(button, [["作者QQ", area.x + 528, ""]], what);
      assert.ok(seen.console.some((m) => m.startsWith("code-extractor:") && m.includes("differs")),
                `${what}: ${seen.console.join("\n")}`);
      await page.close();
    } finally {
      fs.rmSync(changed);
    }
  }
}

// The failing program's page, its start-up routine given a window that is not in its
// description: one message box naming it, then the page's line with the failure's status.
async function checkFailure(browser) {
  const { page, seen } = await open(browser, args["failing-page"], () => {
    // The program reads its case from its environment, which a page has not: it is set here,
    // in the program's preRun, through the page's start of the program.
    let factory;
    Object.defineProperty(window, "CodeExtractor", {
      configurable: true,
      set(made) {
        factory = made;
      },
      get() {
        return (module) => factory(Object.assign(module, {
          preRun: [(program) => { program.ENV.FAILING_CASE = "unknown-window"; }],
        }));
      },
    });
  });
  const ended = await page.waitForSelector(".ended");
  assert.equal(await ended.evaluate((line) => line.dataset.status), "4294967295");
  assert.equal(seen.dialogs.length, 1, `message boxes: ${JSON.stringify(seen.dialogs)}`);
  assert.match(seen.dialogs[0], /0x52020009/);
  assert.ok(seen.console.includes("Initialize"), seen.console.join("\n"));
  assert.ok(!seen.console.includes("Finalize"), "the end routine does not run after a failure");
  assert.deepEqual(seen.errors, []);
  await page.close();
}

// The page in a phone's narrow view: the window scaled down to the view's width, whole, every
// control inside the view; a tap (Chromium, with touch) or a click on the last button writes
// its text.
async function checkPhone(browser, view) {
  const { page, seen } = await open(browser, args.page, holdProgram);
  await page.setViewport(view);
  await page.reload();
  // The window as written stands, scaled, where the program then puts it.
  const written = await (await page.waitForSelector(WINDOW, { visible: true })).evaluate((b) => {
    const r = b.getBoundingClientRect();
    return { x: r.left, y: r.top, width: r.width, height: r.height };
  });
  await page.evaluate(() => window.release());
  const area = await clientArea(page);
  assert.deepEqual(written, area, "the written window stands where the program puts it");
  const scale = (view.width - 16) / CLIENT.width;
  assert.ok(Math.abs(area.width - CLIENT.width * scale) < 1, `window ${area.width} wide`);
  const outside = await page.$$eval(`${WINDOW} input, ${WINDOW} button`, (controls, width) =>
    controls.filter((c) => {
      const r = c.getBoundingClientRect();
      return r.left < 0 || r.right > width;
    }).map((c) => c.getAttribute("aria-label") || c.textContent), view.width);
  assert.deepEqual(outside, [], "controls outside the view");
  const texts = expectedTexts();
  const [, , left, top, width, height] = BUTTONS.find((b) => b[1] === "Button11");
  const x = area.x + (left + width / 2) * scale;
  const y = area.y + (top + height / 2) * scale;
  if (view.hasTouch) {
    await page.touchscreen.tap(x, y);
  } else {
    await page.mouse.click(x, y);
  }
  await page.waitForFunction((selector, text) =>
    document.querySelector(selector).value === text, {}, "input[aria-label='提示']",
    texts.Button11);
  // A press in the free box's band gives it the focus, scaled as it is.
  const box = { left: 384, top: 72, width: 288 };
  await page.mouse.click(area.x + (box.left + box.width / 2) * scale, area.y + (box.top + 4) * scale);
  assert.equal(await focusedName(page), "输入");
  // The view widened while the program runs: the window is shown at its own size, centred.
  await page.setViewport({ ...view, width: VIEW.width });
  await page.waitForFunction((selector, width) => {
    const r = document.querySelector(selector).getBoundingClientRect();
    return r.width === 669 && r.left === Math.trunc((width - 669) / 2);
  }, {}, WINDOW, VIEW.width);
  assert.deepEqual(seen.errors, []);
  await page.close();
}

// Where the program cannot start, the page says why instead of staying blank: its WebAssembly
// refused (as a policy without 'wasm-unsafe-eval' refuses it), or JavaScript off (Chromium).
async function checkCannotStart(browser) {
  const { page, seen } = await open(browser, args.page, () => {
    WebAssembly.Module = function () {
      throw new WebAssembly.CompileError("refused by the page's policy");
    };
  });
  const line = await page.waitForSelector(".ended", { visible: true });
  assert.equal(await line.evaluate((l) => l.dataset.status), "4294967295");
  assert.match(await line.evaluate((l) => l.innerText), /cannot start[^]*refused by the page's policy/);
  assert.ok(seen.console.some((m) => m.includes("refused by the page's policy")));
  assert.equal(await page.$(WINDOW), null, "the window written into the page goes");
  await page.close();
  if (args.browser !== "chromium") return;
  const off = await browser.newPage();
  await off.setJavaScriptEnabled(false);
  await off.goto(fileAddress(args.page));
  const text = await off.$eval("noscript", (n) => n.textContent);
  assert.match(text, /needs JavaScript/);
  const shown = await off.evaluate(() => document.body.innerText);
  assert.match(shown, /needs JavaScript/, "the message is shown");
  assert.equal(await off.$eval(WINDOW, (block) => getComputedStyle(block).display), "none",
               "the window written into the page, dead without scripts, is not shown");
  await off.close();
}

// The page served over http under a strict policy: its own inline scripts and style sheet by
// their hashes, its icons as data, nothing else; with WebAssembly allowed the program runs and
// nothing is refused, without it the page says it cannot start.
async function checkPolicy(browser) {
  const html = fs.readFileSync(args.page, "utf8");
  const hashes = (tag) => [...html.matchAll(new RegExp(`<${tag}>([^]*?)</${tag}>`, "g"))]
    .map((m) => `'sha256-${crypto.createHash("sha256").update(m[1]).digest("base64")}'`).join(" ");
  const policy = (wasm) => `default-src 'none'; script-src ${hashes("script")}` +
    `${wasm ? " 'wasm-unsafe-eval'" : ""}; style-src ${hashes("style")}; img-src data:`;
  let wasmAllowed = true;
  const server = http.createServer((request, response) => {
    response.writeHead(200, { "Content-Type": "text/html; charset=utf-8",
                              "Content-Security-Policy": policy(wasmAllowed) });
    response.end(html);
  });
  await new Promise((resolve) => server.listen(0, "127.0.0.1", resolve));
  const address = `http://127.0.0.1:${server.address().port}/code-extractor.html`;
  try {
    for (const allowed of [true, false]) {
      wasmAllowed = allowed;
      const page = await browser.newPage();
      await page.evaluateOnNewDocument(() => {
        window.refused = [];
        document.addEventListener("securitypolicyviolation",
                                  (e) => window.refused.push(`${e.violatedDirective} ${e.blockedURI}`));
      });
      await page.goto(address);
      if (allowed) {
        await clientArea(page);
        await page.keyboard.press("Tab");
        await page.keyboard.press("Enter");
        assert.equal(await displayBox(page), expectedTexts().Button2, "the program runs");
        assert.deepEqual(await page.evaluate(() => window.refused), [], "refused under the policy");
      } else {
        const line = await page.waitForSelector(".ended", { visible: true });
        assert.equal(await line.evaluate((l) => l.dataset.status), "4294967295");
        assert.match(await line.evaluate((l) => l.innerText), /cannot start/);
      }
      await page.close();
    }
  } finally {
    server.close();
  }
}

// The client area against the Linux program's, pixel by pixel.
async function checkLook(browser, name) {
  if (!args.linux || !fs.existsSync(args.linux)) {
    console.log(`skipped: no Linux program at ${args.linux} (build the linux preset first)`);
    process.exit(SKIPPED);
  }
  const artifacts = args.artifacts ?? ".";
  const linuxShot = path.join(artifacts, "linux-client-area.png");
  const webShot = path.join(artifacts, `web-client-area-${name}.png`);
  const made = spawnSync("/usr/bin/python3", [path.join(HERE, "linux_client_area.py"), args.linux,
                                             linuxShot], { stdio: "inherit", timeout: 90_000 });
  assert.equal(made.status, 0, "the Linux program's client area could not be taken");
  const { page } = await open(browser, args.page);
  const area = await clientArea(page);
  await page.screenshot({ path: webShot, clip: area });
  await page.close();

  const linux = readPng(linuxShot);
  const web = readPng(webShot);
  assert.deepEqual([web.width, web.height], [linux.width, linux.height]);
  const total = web.width * web.height;
  const exact = differingPixels(linux, web);
  const clearly = differingPixels(linux, web, 24);
  const linuxInkAlone = strayInk(linux, web, 2);
  const webInkAlone = strayInk(web, linux, 2);
  console.log(`${name}: ${exact} of ${total} pixels differ at all, ${clearly} by more than 24 ` +
              `levels; ${(100 * linuxInkAlone).toFixed(1)} % of the Linux program's text and ` +
              `edges have none of the page's within 2 pixels, ${(100 * webInkAlone).toFixed(1)} ` +
              `% of the page's none of the Linux program's (${linuxShot}, ${webShot})`);
  // Every text and edge of the Linux program's window stands in the page too, near enough:
  // a missing or misplaced control, or a blank page, leaves most of them alone.
  assert.ok(linuxInkAlone < 0.25, "the page lacks much of what the Linux program draws");
}

const name = args.browser;
const { browser, close } = await launch(name, VIEW);
let failed = false;
try {
  if (args.linux !== undefined) {
    await checkLook(browser, name);
  } else {
    await checkPage(browser);
    await checkBeforeStart(browser);
    await checkDifferentMarkup(browser);
    await checkFailure(browser);
    await checkCannotStart(browser);
    await checkPolicy(browser);
    const phones = name === "chromium"
      ? [{ width: 390, height: 844 }, { width: 360, height: 640 }]
      : [{ width: 390, height: 844 }];
    for (const phone of phones) {
      const touch = name === "chromium" ? { isMobile: true, hasTouch: true, deviceScaleFactor: 3 } : {};
      await checkPhone(browser, { ...phone, ...touch });
    }
  }
  console.log(`${name}: passed`);
} catch (error) {
  failed = true;
  console.log(`${name}: ${error.stack || error}`);
} finally {
  await close();
}
process.exit(failed ? 1 : 0);
