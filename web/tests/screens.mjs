// The pictures of docs/screens/web: the page in headless Chromium (drawing at 2x) at the title, with a
// small park, and trading its first month; the investor's first words of a story; the title in English; and
// the title on a phone held sideways. Usage: node screens.mjs PAGE-DIR OUTPUT-DIR
import fs from "node:fs";
import path from "node:path";
import { launchBrowser, openGame, press, servePage } from "./browser.mjs";

const [pageDir, outDir] = process.argv.slice(2).map((p) => path.resolve(p));
fs.mkdirSync(outDir, { recursive: true });
const server = await servePage(pageDir);
const { browser, close } = await launchBrowser();
try {
  const { page } = await openGame(browser, server.url + "?test=1&seed=3");
  await page.setViewport({ width: 1400, height: 1100 });
  const shoot = (name) => page.screenshot({ path: path.join(outDir, name), clip: { x: 0, y: 0, width: 1400, height: 1100 } });
  await shoot("title.png");
  for (const [b, x, y] of [["left", 572, 28], ["left", 517, 250], ["left", 535, 250], ["left", 527, 225],
    ["left", 572, 281], ["left", 266, 445], ["left", 266, 475], ["left", 236, 445], ["left", 296, 445],
    ["left", 572, 116], ["left", 572, 156], ["left", 612, 205], ["left", 266, 415], ["left", 572, 116]]) {
    await press(page, b, x, y);
  }
  await shoot("park.png");
  await press(page, "left", 572, 117);
  await shoot("trading.png");
  const { page: story } = await openGame(browser, server.url + "?test=1&seed=3");
  for (const [x, y] of [[577, 52], [517, 250], [527, 225]]) await press(story, "left", x, y);
  await story.screenshot({ path: path.join(outDir, "story.png"), clip: { x: 0, y: 0, width: 1400, height: 1100 } });
  const { page: english } = await openGame(browser, server.url + "?test=1&seed=3&lang=en");
  await english.screenshot({ path: path.join(outDir, "title-en.png"), clip: { x: 0, y: 0, width: 1400, height: 1100 } });
  // A phone held sideways (844 x 390 at three device pixels to one): the picture fills its height, the
  // buttons beside it.
  const phone = { width: 844, height: 390, deviceScaleFactor: 3, isMobile: true, hasTouch: true, isLandscape: true };
  // In a profile of its own, so that the park played above is not offered on its title.
  const fresh = await browser.createIncognitoBrowserContext();
  const { page: touch } = await openGame(fresh, server.url + "?test=1&seed=3", ["ja"], phone);
  await touch.screenshot({ path: path.join(outDir, "phone.png") });
} finally {
  await close();
  server.close();
}
