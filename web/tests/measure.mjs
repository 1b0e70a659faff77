// The page's speed figures for docs/performance.md, measured in headless Chromium: what the page transfers
// (gzip-compressed), the time from the start of loading to the title on the canvas (a first visit and a second
// one from the service worker's cache), the CPU of a business month, and the CPU the page takes while it
// waits at the title.
// Usage: node measure.mjs PAGE-DIR
import fs from "node:fs";
import path from "node:path";
import zlib from "node:zlib";
import { launchBrowser, openGame, press, servePage } from "./browser.mjs";

const pageDir = path.resolve(process.argv[2]);
const median = (v) => [...v].sort((a, b) => a - b)[Math.floor(v.length / 2)];

// CPU time in ms of every thread of every Chromium process of this browser (from the kernel's schedstat):
// unlike the page's own clock, it does not count the time other programs of a busy machine take.
function chromiumCpuMs(browser) {
  const root = browser.process().pid;
  const pids = [root];
  for (const pid of fs.readdirSync("/proc").filter((d) => /^\d+$/.test(d))) {
    try {
      const stat = fs.readFileSync(`/proc/${pid}/stat`, "utf8");
      const ppid = Number(stat.slice(stat.lastIndexOf(")") + 2).split(" ")[1]);
      if (pids.includes(ppid) && !pids.includes(Number(pid))) pids.push(Number(pid));
    } catch (e) { /* gone */ }
  }
  let ns = 0;
  for (const pid of pids) {
    try {
      for (const task of fs.readdirSync(`/proc/${pid}/task`))
        ns += Number(fs.readFileSync(`/proc/${pid}/task/${task}/schedstat`, "utf8").split(" ")[0]);
    } catch (e) { /* gone */ }
  }
  return ns / 1e6;
}

function pageFiles(dir) {
  return fs.readdirSync(dir, { withFileTypes: true }).flatMap((e) =>
    e.isDirectory() ? pageFiles(path.join(dir, e.name)) : [path.join(dir, e.name)]);
}
let total = 0;
const sizes = [];
for (const f of pageFiles(pageDir)) {
  const body = fs.readFileSync(f);
  const gz = zlib.gzipSync(body, { level: 9 }).length;
  total += gz;
  sizes.push(`${path.relative(pageDir, f)} ${body.length} bytes, ${gz} gzip-compressed`);
}
console.log("Every file of the page: " + (total / 1048576).toFixed(2) + " MiB gzip-compressed");
sizes.forEach((s) => console.log("  " + s));
// A page fetches the glyph table of the scale it draws at and no other.
const tableGz = (n) => { const f = path.join(pageDir, `glyphs-${n}.bin`); return fs.existsSync(f) ? zlib.gzipSync(fs.readFileSync(f), { level: 9 }).length : 0; };
const common = total - tableGz(2) - tableGz(3);
for (const n of [1, 2, 3]) {
  const bytes = common + (n > 1 ? tableGz(n) : 0);
  console.log(`What a page drawing at ${n}x transfers: ${(bytes / 1048576).toFixed(2)} MiB (${(bytes / 1e6).toFixed(2)} MB) gzip-compressed`);
}

const server = await servePage(pageDir);
// Each fresh browser visits the page twice: the first visit from the server, the second from the service
// worker's cache that the first filled. Served from this machine the network costs next to nothing; the
// same two visits are timed again over an emulated network of 20 Mbit/s with 40 ms of latency (a good
// mobile connection), which only the first visit uses.
const kNetwork = { download: 20e6 / 8, upload: 5e6 / 8, latency: 40 };
async function twoVisits(network, label) {
  const first = [], second = [];
  for (let run = 0; run < 5; ++run) {
    const { browser, close } = await launchBrowser();
    const prepare = network ? (p) => p.emulateNetworkConditions(network) : null;
    const { page } = await openGame(browser, server.url, ["ja"], undefined, null, prepare);
    first.push(await page.evaluate(() => window.mirandel.page.firstPictureAt));
    if (run === 0) console.log("  stages of the first: " + JSON.stringify(await page.evaluate(() => window.mirandel.page.marks)));
    await page.evaluate(async () => {
      await navigator.serviceWorker.ready;
      for (let wait = 0; wait < 600; ++wait) {
        const names = await caches.keys();
        if (names.length && await (await caches.open(names[0])).match("glyphs-2.bin")) return;
        await new Promise((r) => setTimeout(r, 100));
      }
    });
    await page.close();
    const { page: again } = await openGame(browser, server.url, ["ja"], undefined, null, prepare);
    second.push(await again.evaluate(() => window.mirandel.page.firstPictureAt));
    if (run === 0) console.log("  stages of the second: " + JSON.stringify(await again.evaluate(() => window.mirandel.page.marks)));
    await close();
  }
  const show = (v) => v.map((t) => t.toFixed(0)).join(" ") + "; median " + median(v).toFixed(0);
  console.log(`Title on the canvas after (ms, 5 fresh browsers, ${label}): first visit ${show(first)}`);
  console.log(`  the same browsers' second visit, from the service worker's cache: ${show(second)}` +
    `; ${(median(second) / median(first)).toFixed(2)} of the first`);
}
await twoVisits(null, "served from this machine");
await twoVisits(kNetwork, "over 20 Mbit/s with 40 ms of latency");

const { browser, close } = await launchBrowser();
try {
  // Idle at the title with the browser's own timer running.
  const { page: idle } = await openGame(browser, server.url);
  await new Promise((r) => setTimeout(r, 2000));
  const m0 = await idle.metrics();
  const c0 = chromiumCpuMs(browser);
  await new Promise((r) => setTimeout(r, 10000));
  const c1 = chromiumCpuMs(browser);
  const m1 = await idle.metrics();
  const busy = (m1.TaskDuration - m0.TaskDuration) / (m1.Timestamp - m0.Timestamp);
  console.log("At the title: " + (100 * busy).toFixed(2) + " % of a core on the page's main thread, " +
    ((c1 - c0) / 100).toFixed(2) + " % for all of Chromium's processes (10 s)");
  await idle.close();

  // Months of a small park, each one press of 営業続行, timed inside the page, at each scale the page draws
  // at (the measuring window has room for 2x).
  for (const scale of [1, 2, 3]) {
    const { page } = await openGame(browser, server.url + `?test=1&seed=5&scale=${scale}`);
    await page.setViewport({ width: 2100, height: 1600 });
    for (const [x, y] of [[572, 28], [517, 250], [535, 250], [527, 225], [572, 281], [266, 445], [572, 116],
      [572, 156], [612, 205], [266, 415], [572, 116], [572, 117]]) await press(page, "left", x, y);
    // Chromium first runs WebAssembly from a quick baseline compilation and swaps in its optimised code when
    // its background compilation is done: the months are timed once that has had time to finish.
    await new Promise((r) => setTimeout(r, 8000));
    const cpu0 = chromiumCpuMs(browser);
    const months = await page.evaluate(() => {
      const out = [];
      for (let k = 0; k < 50; ++k) {
        const t0 = performance.now();
        Module._webPress(0, 572, 117);
        out.push([performance.now() - t0, Module._webLastCallGameMs(), Module._webLastCallShowMs()]);
      }
      return out;
    });
    const cpu1 = chromiumCpuMs(browser);
    console.log(`At ${scale}x, 50 months: ` + ((cpu1 - cpu0) / 50).toFixed(2) +
      " ms of Chromium's CPU a month (with the test's own calls)");
    for (const [k, name] of ["the whole press", "the game", "showing the picture"].entries()) {
      const v = months.map((m) => m[k]);
      const quick = v.filter((t) => t < 1).length;
      console.log(`  a month (営業続行, ms), ${name}: median ` + median(v).toFixed(2) + `, under 1 ms in ${quick} of 50; ` +
        v.map((t) => t.toFixed(1)).join(" "));
    }
    const state = await page.evaluate(() => window.mirandel.state());
    console.log("  months traded: " + state.monthsElapsed + ", mode " + state.uiMode);
    await page.close();
  }
} finally {
  await close();
  server.close();
}
