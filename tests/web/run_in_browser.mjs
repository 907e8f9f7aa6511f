// Runs a test program's page in one of the system's browsers and gives its status:
//   node run_in_browser.mjs --browser chromium|firefox --page build/web/tests/behaviour_tests.html
// The tests run inside the page; they ask here for real input (mouse, keys, typing, the
// clipboard, a switch to another tab and back), which this runner gives through the browser's
// own input path, and the page says when they have ended and with what status.
import { fileAddress, launch, options } from "./browsers.mjs";

const { browser: name, page: file } = options(process.argv.slice(2), ["browser", "page"]);
const TIMEOUT_MS = 240_000;

const MODIFIER_KEYS = { ctrl: "Control", alt: "Alt", shift: "Shift" };

async function withModifiers(page, modifiers, act) {
  const held = modifiers.map((m) => MODIFIER_KEYS[m]);
  for (const key of held) await page.keyboard.down(key);
  try {
    await act();
  } finally {
    for (const key of held.reverse()) await page.keyboard.up(key);
  }
}

// Printable ASCII goes as key presses; anything else as an input method would commit it.
async function type(page, text) {
  for (const character of text) {
    if (character >= " " && character <= "~") {
      await page.keyboard.type(character);
    } else {
      await page.keyboard.sendCharacter(character);
    }
  }
}

async function give(session, request) {
  const { page } = session;
  switch (request.kind) {
    case "click":
      await page.mouse.click(request.x, request.y);
      break;
    case "key":
      await withModifiers(page, request.modifiers, () => page.keyboard.press(request.key));
      break;
    case "type":
      await type(page, request.text);
      break;
    case "paste":
      await page.evaluate((text) => navigator.clipboard.writeText(text), request.text);
      await withModifiers(page, ["ctrl"], () => page.keyboard.press("KeyV"));
      break;
    case "switch away":
      session.other = await session.browser.newPage();
      await session.other.bringToFront();
      break;
    case "switch back":
      await page.bringToFront();
      await session.other.close();
      session.other = null;
      break;
    default:
      throw new Error(`unknown input ${request.kind}`);
  }
}

const { browser, close } = await launch(name);
let status = 1;
try {
  // A new tab, which the browser gives its focus, and no other: Ctrl+Tab has no tab to switch
  // to, as a window has none.
  const page = await browser.newPage();
  for (const other of await browser.pages()) if (other !== page) await other.close();
  const session = { browser, page };
  let pageFailed = null;
  page.on("console", (message) => console.log(message.text()));
  page.on("pageerror", (error) => {
    pageFailed = error;
    console.log(`page error: ${error.message}`);
  });
  page.on("dialog", async (dialog) => {
    console.log(`message box: ${dialog.message()}`);
    await dialog.accept();
  });
  await page.exposeFunction("codeExtractorInput", (request) => give(session, request));
  await page.goto(fileAddress(file));
  const ended = await page.waitForSelector(".ended", { timeout: TIMEOUT_MS });
  status = Number(await ended.evaluate((line) => line.dataset.status));
  if (pageFailed) status = status || 1;
  console.log(`${file} in ${name}: status ${status}`);
} catch (error) {
  console.log(`${file} in ${name}: ${error.stack || error}`);
  status = 1;
} finally {
  await close();
}
process.exit(status === 0 ? 0 : 1);
