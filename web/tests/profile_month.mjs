// A CPU profile of the page's business months in headless Chromium, through the DevTools Protocol: the
// functions taking the most time of their own while months are traded. Build the page with function names
// (link with --profiling-funcs) to read them. Usage: node profile_month.mjs PAGE-DIR [MONTHS]
import path from "node:path";
import { launchBrowser, openGame, press, servePage } from "./browser.mjs";

const pageDir = path.resolve(process.argv[2]);
const months = Number(process.argv[3] || 20);
const server = await servePage(pageDir);
const { browser, close } = await launchBrowser();
try {
  const { page } = await openGame(browser, server.url + "?test=1&seed=5");
  for (const [x, y] of [[572, 28], [517, 250], [535, 250], [527, 225], [572, 281], [266, 445], [572, 116],
    [572, 156], [612, 205], [266, 415], [572, 116], [572, 117]]) await press(page, "left", x, y);
  // Time for Chromium's optimised compilation to replace the baseline one.
  await new Promise((r) => setTimeout(r, 10000));
  const cdp = await page.target().createCDPSession();
  await cdp.send("Profiler.enable");
  await cdp.send("Profiler.setSamplingInterval", { interval: 100 });
  await cdp.send("Profiler.start");
  const times = await page.evaluate((n) => {
    const out = [];
    for (let k = 0; k < n; ++k) {
      Module._webPress(0, 572, 117);
      out.push(Module._webLastCallGameMs());
    }
    return out;
  }, months);
  const { profile } = await cdp.send("Profiler.stop");
  console.log("the game's part of each month (ms): " + times.map((t) => t.toFixed(2)).join(" "));
  const dt = profile.timeDeltas;
  const self = new Map();
  const byId = new Map(profile.nodes.map((n) => [n.id, n]));
  profile.samples.forEach((id, k) => {
    const n = byId.get(id);
    const name = n.callFrame.functionName || `(${n.callFrame.url.split("/").pop()}:${n.callFrame.lineNumber})`;
    self.set(name, (self.get(name) || 0) + (dt[k + 1] || 0));
  });
  const total = [...self.values()].reduce((a, b) => a + b, 0);
  console.log(`sampled ${(total / 1000).toFixed(1)} ms in all`);
  for (const [name, us] of [...self.entries()].sort((a, b) => b[1] - a[1]).slice(0, 30))
    console.log(`${(us / 1000).toFixed(2).padStart(8)} ms ${(100 * us / total).toFixed(1).padStart(5)} %  ${name}`);
  // Inclusive time of the callers' chains for the top entry, to see who calls it.
  const parent = new Map();
  for (const n of profile.nodes) for (const c of n.children || []) parent.set(c, n.id);
  const chains = new Map();
  profile.samples.forEach((id, k) => {
    const names = [];
    for (let p = id, d = 0; p !== undefined && d < 6; p = parent.get(p), ++d)
      names.push(byId.get(p).callFrame.functionName || "?");
    const key = names.join(" < ");
    chains.set(key, (chains.get(key) || 0) + (dt[k + 1] || 0));
  });
  console.log("top stacks:");
  for (const [key, us] of [...chains.entries()].sort((a, b) => b[1] - a[1]).slice(0, 15))
    console.log(`${(us / 1000).toFixed(2).padStart(8)} ms  ${key}`);
} finally {
  await close();
  server.close();
}
