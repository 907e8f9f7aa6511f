// Time to the first painted frame of the program's page against the same window written by hand
// as a plain page (plain_page.html), in the same browser, each page opened from disk in a new
// tab: the browser's own paint timing, from the start of the navigation to the first paint
// that shows text (first-contentful-paint), which for both pages is the window's first frame.
// Rounds go in turn, each in the opposite order to the last, after one unmeasured round; the
// table gives medians and the median of the per-round ratios, ours to the plain page's.
//   node bench/web/page_bench.mjs --page build/web/code-extractor.html [--rounds 12]
//                                 [--browsers chromium,firefox] [--also NAME=PAGE,...]
// --also puts further pages into the same rounds (another build of the program, say), each
// compared with the plain page too.
import os from "node:os";
import path from "node:path";
import { fileURLToPath } from "node:url";
import { fileAddress, launch } from "../../tests/web/browsers.mjs";

const HERE = path.dirname(fileURLToPath(import.meta.url));
const args = { rounds: "12", browsers: "chromium,firefox" };
for (let i = 2; i + 1 < process.argv.length; i += 2) {
  args[process.argv[i].replace(/^--/, "")] = process.argv[i + 1];
}
const PAGES = [
  ["code-extractor", path.resolve(args.page)],
  ["plain page", path.join(HERE, "plain_page.html")],
  ...(args.also ? args.also.split(",") : []).map((pair) => {
    const at = pair.indexOf("=");
    return [pair.slice(0, at), path.resolve(pair.slice(at + 1))];
  }),
];
const PLAIN = 1;
const TIMEOUT_MS = 30_000;

const median = (values) => {
  const sorted = [...values].sort((a, b) => a - b);
  const middle = sorted.length >> 1;
  return sorted.length % 2 ? sorted[middle] : (sorted[middle - 1] + sorted[middle]) / 2;
};

// Milliseconds from the navigation's start to the first paint with text.
async function firstPaint(browser, file) {
  const page = await browser.newPage();
  try {
    await page.goto(fileAddress(file));
    return await page.evaluate((timeout) => new Promise((resolve, reject) => {
      const seen = (entries) => entries.find((e) => e.name === "first-contentful-paint");
      const now = seen(performance.getEntriesByType("paint"));
      if (now) return resolve(now.startTime);
      new PerformanceObserver((list) => {
        const entry = seen(list.getEntries());
        if (entry) resolve(entry.startTime);
      }).observe({ type: "paint", buffered: true });
      setTimeout(() => reject(new Error("no first paint")), timeout);
    }), TIMEOUT_MS);
  } finally {
    await page.close();
  }
}

async function measure(name, rounds) {
  const { browser, close } = await launch(name);
  const times = PAGES.map(() => []);
  try {
    for (let round = -1; round < rounds; ++round) {
      const forward = PAGES.map((_, i) => i);
      const order = round % 2 === 0 ? forward : forward.reverse();
      for (const which of order) {
        const ms = await firstPaint(browser, PAGES[which][1]);
        if (round >= 0) times[which].push(ms);
      }
    }
  } finally {
    await close();
  }
  return times;
}

console.log(`${os.cpus().length} cores, load average ${os.loadavg().map((l) => l.toFixed(1))}`);
for (const name of args.browsers.split(",")) {
  const times = await measure(name, Number(args.rounds));
  const version = name;
  console.log(`\n${version}, ${times[0].length} rounds: ms to first painted frame`);
  console.log("| page | median | min | max |");
  console.log("|---|---|---|---|");
  PAGES.forEach(([label], i) => {
    const t = times[i];
    console.log(`| ${label} | ${median(t).toFixed(1)} | ${Math.min(...t).toFixed(1)} | ` +
                `${Math.max(...t).toFixed(1)} |`);
  });
  PAGES.forEach(([label], which) => {
    if (which === PLAIN) return;
    const ratios = times[which].map((ours, i) => ours / times[PLAIN][i]);
    console.log(`${label} / plain page ${name} time ${median(ratios).toFixed(2)} ` +
                `(per-round ratios ${Math.min(...ratios).toFixed(2)} to ` +
                `${Math.max(...ratios).toFixed(2)})`);
  });
}
console.log(`load average ${os.loadavg().map((l) => l.toFixed(1))}`);
