// The browser page in headless Chromium against the native replay driver: the same presses and draws must
// give the same pictures at the scale the page draws at, a slot saved in the page must be the desktop's file
// byte for byte and come back after a reload, a story saved must go on after a reload, a park played and
// never saved must be offered again after a reload (つづきから) and come back as it was, and a damaged slot
// file from the disk must be refused with nothing lost. As an app: the manifest is whole, the page starts
// and plays with the network cut after one visit, a new build replaces the old one's cache, and on a phone
// in landscape taps and long presses play as the mouse's left and right presses do.
// Usage: node page_test.mjs PAGE-DIR PATH-OF-mirandel-replay
import assert from "node:assert/strict";
import { execFileSync } from "node:child_process";
import crypto from "node:crypto";
import fs from "node:fs";
import os from "node:os";
import path from "node:path";
import {
  canvasDigest, launchBrowser, openGame, pixelsDifferingFrom, press, removeReplayFolders, runReplay, servePage,
} from "./browser.mjs";

const [pageDir, replay] = process.argv.slice(2).map((p) => path.resolve(p));
const kSourceWeb = path.resolve(path.dirname(new URL(import.meta.url).pathname), "..");
const seed = 27;
// Two draws queued ahead of the generator's, on both sides, as the replay driver's rnd command does.
const queued = [0.25, 0.75];

// In client pixels: the side panel's drawing area starts at (502, 10).
const kFreePlay = [
  ["left", 572, 28, "自由作成"], ["left", 517, 250, "ア"], ["left", 535, 250, "カ"], ["left", 527, 225, "ＯＫ"],
  ["left", 572, 281, "アトラクション以外: the road"], ["left", 266, 445, "a road on cell (8, 14)"],
  ["left", 572, 116, "戻る"], ["left", 572, 156, "Ｌ１ アトラクション"], ["left", 612, 205, "お化け屋敷"],
  ["left", 266, 415, "お化け屋敷 on cell (8, 13)"], ["left", 572, 116, "戻る"],
];
const kMonth = [["left", 572, 117, "営業開始: one month"], ["left", 572, 142, "工事に入る"]];
const kSave = [["left", 572, 383, "ｾｰﾌﾞ/ﾛｰﾄﾞ/ﾗﾝｸ"], ["left", 572, 168, "ＳＡＶＥ slot 1"]];
const kLoadFromTitle = [["left", 572, 100, "slot 1 on the title"]];
// A story from its start: the investor's first words, the goal banner, then the park above, a month and a
// save into slot 2.
const kStoryStart = [["left", 577, 52, "ストーリーを初めから"], ["left", 517, 250, "ア"], ["left", 527, 225, "ＯＫ"]];
const kStoryPark = [["left", 572, 54, "the goal banner"], ...kFreePlay.slice(4), ...kMonth.slice(0, 1), ["tick", 100],
  ...kMonth.slice(1), ["left", 572, 383, "ｾｰﾌﾞ/ﾛｰﾄﾞ/ﾗﾝｸ"], ["left", 572, 193, "ＳＡＶＥ slot 2"]];
const kStoryFromTitle = [["left", 572, 125, "slot 2 on the title"]];
const kContinue = [["left", 572, 184, "つづきから on the title"]];

let failures = 0;
async function check(name, f) {
  try {
    await f();
    console.log("ok   " + name);
  } catch (e) {
    ++failures;
    console.log("FAIL " + name + "\n     " + String(e.stack || e).split("\n").slice(0, 6).join("\n     "));
  }
}

// Giving up the park: a right press on the gate icon of the frame in the idle main menu, then yes to the
// question it asks. With a finger the first is a long press there and the second a tap.
const kGiveUp = [["right", 265, 495, "the gate icon"], ["left", 191, 257, "yes to giving the park up"]];
// What the page holds once the park is given up: the title, and nothing left to continue.
async function checkParkGivenUp(page) {
  assert.equal((await page.evaluate(() => window.mirandel.state())).uiMode, 0, "not back at the title");
  assert.deepEqual(await page.evaluate(() => FS.readdir("/save").filter((f) => f === "RESUME.DAT")), [],
    "a park to continue is still kept");
}

// Steps: "shot", ["tick", n], ["scale", n] or a press; the script draws at scale from its start.
function replayScript(steps, scale = 1) {
  const lines = [`seed ${seed}`, `rnd ${queued.join(" ")}`];
  if (scale !== 1) lines.push(`scale ${scale}`);
  steps.forEach((s, k) => {
    if (s === "shot") lines.push(`shot window shot${k}.png`);
    else if (s[0] === "tick") lines.push(`tick ${s[1]}`);
    else if (s[0] === "scale") lines.push(`scale ${s[1]}`);
    else lines.push(`press window ${kTouchButtons[s[0]] || s[0]} ${s[1]} ${s[2]}`);
  });
  lines.push("dump state.json");
  return lines.join("\n") + "\n";
}

// A finger on the canvas, through the browser's own touch events (DevTools' Input.dispatchTouchEvent): a
// "tap" is the mouse's left press, a "hold" (still for longer than half a second) its right press.
const kTouchButtons = { tap: "left", hold: "right" };
// The page's point at the middle of client pixel (x, y) (a touch keeps the fraction of a CSS pixel).
async function touchPoint(page, x, y) {
  const box = await (await page.$("#screen")).boundingBox();
  return { x: box.x + (x + 0.5) * box.width / 665, y: box.y + (y + 0.5) * box.height / 502 };
}
async function touch(page, type, point) {
  const session = page.touchSession || (page.touchSession = await page.target().createCDPSession());
  await session.send("Input.dispatchTouchEvent", { type, touchPoints: type === "touchEnd" ? [] : [point] });
}
const ringShown = (page) => page.evaluate(() => !document.getElementById("ring").hidden);
async function finger(page, kind, x, y) {
  const point = await touchPoint(page, x, y);
  await touch(page, "touchStart", point);
  if (kind === "hold") {
    // The ring grows under the finger until the right press, and is gone once it is made.
    assert.ok(await ringShown(page), "no ring under a held finger");
    await page.waitForFunction(() => document.getElementById("ring").hidden, { timeout: 5000 });
  }
  await touch(page, "touchEnd", point);
}

// Plays the steps on the page (a ["scale", n] step is the window's size changing to one where the page
// draws at n: view gives that size), checking each shot against the replay driver's picture in dir.
const kViews = { 1: { width: 900, height: 700 }, 2: { width: 1400, height: 1100 }, 3: { width: 2100, height: 1600 } };
// The steps may be a part of the script's from the step numbered from on.
async function playAndCompare(page, steps, dir, what, from = 0) {
  for (const [i, s] of steps.entries()) {
    const k = from + i;
    if (s === "shot") {
      const n = await pixelsDifferingFrom(page, path.join(dir, `shot${k}.png`));
      assert.equal(n, 0, `${what}: picture ${k} ${n < 0 ? "has another size than" : "differs from"} the replay driver's`);
    } else if (s[0] === "tick") {
      await page.evaluate((t) => window.mirandel.tick(t), s[1]);
    } else if (s[0] === "scale") {
      await page.setViewport(kViews[s[1]]);
      // The page hears of the new size a moment later, and may have to fetch a table.
      await page.waitForFunction((n) => window.mirandel.page.scale === n, { timeout: 10000 }, s[1]);
      await page.evaluate(() => window.mirandel.resized());
    } else if (s[0] in kTouchButtons) {
      await finger(page, s[0], s[1], s[2]);
    } else {
      await press(page, s[0], s[1], s[2]);
    }
  }
}

const server = await servePage(path.resolve(pageDir));
const { browser, close } = await launchBrowser();
const testUrl = `${server.url}?test=1&seed=${seed}`;
try {
  // One run of presses with pictures after the title, the park, the month and the save, in a window where
  // the page draws at 2x. Ten seconds of the game's timer pass during the month, as in the replay driver.
  const steps = ["shot", ...kFreePlay, "shot", ...kMonth.slice(0, 1), ["tick", 100], "shot", ...kMonth.slice(1),
    ...kSave, "shot"];
  const replayDir = runReplay(replay, replayScript(steps, 2));
  const { page, errors } = await openGame(browser, testUrl);
  await page.evaluate((v) => window.mirandel.queueDraws(v), queued);
  await check("a window with room for twice the picture draws at 2x with the 2x glyph table alone", async () => {
    assert.equal(await page.evaluate(() => window.mirandel.page.scale), 2);
    const tables = server.sent.map((f) => f.file).filter((f) => f.startsWith("glyphs-"));
    assert.deepEqual(tables, ["glyphs-2.bin"]);
  });
  const names = ["the title", "a free park with a road and an attraction", "its first month and ten seconds",
    "saved into slot 1"];
  let shot = 0;
  for (const [k, s] of steps.entries()) {
    if (s !== "shot") {
      if (s[0] === "tick") await page.evaluate((n) => window.mirandel.tick(n), s[1]);
      else await press(page, s[0], s[1], s[2]);
      continue;
    }
    const name = names[shot++];
    await check(`${name}: the canvas shows the replay driver's picture`, async () => {
      assert.equal(await pixelsDifferingFrom(page, path.join(replayDir, `shot${k}.png`)), 0,
        "pixels differ from the replay driver's");
    });
  }
  await check("the page's game state equals the replay driver's", async () => {
    const want = JSON.parse(fs.readFileSync(path.join(replayDir, "state.json"), "utf8"));
    const have = await page.evaluate(() => window.mirandel.state());
    for (const key of ["tileMap", "tileFee", "tileVisitors", "funds", "monthsElapsed", "visitors", "popularity",
      "slotLabels", "uiMode"]) assert.deepEqual(have[key], want[key], key);
  });
  const slotFile = path.join(replayDir, "Y1.DAT");
  const saved = await page.evaluate(() => Array.from(FS.readFile("/save/Y1.DAT")));
  await check("the slot file is the desktop's byte for byte", async () => {
    assert.deepEqual(Buffer.from(saved), fs.readFileSync(slotFile));
  });
  await page.evaluate(() => window.mirandel.page.filesKept());
  const before = await page.evaluate(() => window.mirandel.state());

  await check("a damaged slot file from the disk is refused and nothing is lost", async () => {
    const picture = await canvasDigest(page);
    const damaged = Array.from(fs.readFileSync(slotFile));
    damaged.splice(damaged.length >> 1, 40);
    for (let i = 100; i < 140; ++i) damaged[i] = 0x41;
    const said = await page.evaluate((bytes, k) => window.mirandel.page.putSlot(new Uint8Array(bytes), k), damaged, 1);
    assert.match(said, /データがありません/);
    assert.deepEqual(Buffer.from(await page.evaluate(() => Array.from(FS.readFile("/save/Y1.DAT")))),
      fs.readFileSync(slotFile), "the slot's own file changed");
    assert.equal(await canvasDigest(page), picture, "the game's picture changed");
    assert.deepEqual(await page.evaluate(() => window.mirandel.state()), before, "the game changed");
  });
  await check("a slot file over the limit is refused as too large, in the page's language", async () => {
    const said = await page.evaluate((k) => window.mirandel.page.putSlot(new Uint8Array(1536 * 1024).fill(0x31), k), 1);
    assert.equal(said, "データがありません。 (大きすぎます)");
    assert.deepEqual(Buffer.from(await page.evaluate(() => Array.from(FS.readFile("/save/Y1.DAT")))),
      fs.readFileSync(slotFile), "the slot's own file changed");
  });
  await check("a good slot file from the disk is put into a slot", async () => {
    const said = await page.evaluate((bytes, k) => window.mirandel.page.putSlot(new Uint8Array(bytes), k),
      Array.from(fs.readFileSync(slotFile)), 3);
    assert.match(said, /スロット3に入れました/);
    assert.deepEqual(Buffer.from(await page.evaluate(() => Array.from(FS.readFile("/save/Y3.DAT")))),
      fs.readFileSync(slotFile));
  });
  await check("the page reports no errors", async () => assert.deepEqual(errors, []));

  // The page loaded anew finds the slot in IndexedDB; loading it gives the same park.
  await page.reload({ waitUntil: "load" });
  await page.waitForFunction(() => window.mirandel && window.mirandel.page.started && window.mirandel.page.firstPictureAt > 0);
  for (const s of kLoadFromTitle) await press(page, s[0], s[1], s[2]);
  await check("after a reload the slot loads the same park", async () => {
    const after = await page.evaluate(() => window.mirandel.state());
    for (const key of ["tileMap", "tileFee", "tileVisitors", "funds", "monthsElapsed", "visitors", "popularity",
      "admissionFee", "devBudget", "adCount", "staffCount", "monthHistory", "surveyScore"]) {
      assert.deepEqual(after[key], before[key], key);
    }
    assert.equal(after.uiMode, 4);
    // The slots' names come from the progress file, kept across the reload too.
    assert.deepEqual(after.slotLabels.slice(0, 3), before.slotLabels.slice(0, 3));
  });
  await page.close();

  // A story from the start in a page of its own, against the replay driver: the investor's first words, a
  // park built, a month traded and the park saved; after a reload the story loads from its slot and goes on.
  await check("a story is played, saved, reloaded and continued", async () => {
    const story = [...kStoryStart, "shot", ...kStoryPark, "shot"];
    const dir = runReplay(replay, replayScript(story, 2));
    const context = await browser.createIncognitoBrowserContext();
    const { page: storyPage, errors: storyErrors } = await openGame(context, testUrl);
    await storyPage.evaluate((v) => window.mirandel.queueDraws(v), queued);
    await playAndCompare(storyPage, story, dir, "the story");
    const want = JSON.parse(fs.readFileSync(path.join(dir, "state.json"), "utf8"));
    const played = await storyPage.evaluate(() => window.mirandel.state());
    for (const key of ["gameMode", "storyProgress", "tileMap", "funds", "monthsElapsed", "slotLabels"])
      assert.deepEqual(played[key], want[key], key);
    assert.equal(played.gameMode, 1);
    assert.deepEqual(Buffer.from(await storyPage.evaluate(() => Array.from(FS.readFile("/save/Y2.DAT")))),
      fs.readFileSync(path.join(dir, "Y2.DAT")), "the story's slot file");
    await storyPage.evaluate(() => window.mirandel.page.filesKept());
    await storyPage.reload({ waitUntil: "load" });
    await storyPage.waitForFunction(() => window.mirandel && window.mirandel.page.started && window.mirandel.page.firstPictureAt > 0);
    for (const s of kStoryFromTitle) await press(storyPage, s[0], s[1], s[2]);
    const loaded = await storyPage.evaluate(() => window.mirandel.state());
    for (const key of ["gameMode", "storyProgress", "tileMap", "funds", "monthsElapsed", "monthHistory"])
      assert.deepEqual(loaded[key], played[key], `after the reload: ${key}`);
    for (const s of kMonth.slice(0, 1)) await press(storyPage, s[0], s[1], s[2]);
    await storyPage.evaluate(() => window.mirandel.tick(100));
    const continued = await storyPage.evaluate(() => window.mirandel.state());
    assert.equal(continued.monthsElapsed, played.monthsElapsed + 1, "the story did not go on a month");
    assert.equal(continued.gameMode, 1);
    assert.deepEqual(storyErrors, []);
    await context.close();
  });

  // A park built and traded for a month, never saved: the tab reloaded (or closed and opened again) offers
  // it on the title, and つづきから brings back the same park in the same main menu picture.
  await check("a month played, the page reloaded without saving, つづきから: the same park", async () => {
    const context = await browser.createIncognitoBrowserContext();
    const { page: playPage, errors: playErrors } = await openGame(context, testUrl);
    await playPage.evaluate((v) => window.mirandel.queueDraws(v), queued);
    await playAndCompare(playPage, [...kFreePlay, ...kMonth.slice(0, 1), ["tick", 100], ...kMonth.slice(1)], "",
      "the park");
    const played = await playPage.evaluate(() => window.mirandel.state());
    const picture = await canvasDigest(playPage);
    assert.ok(await playPage.evaluate(() => FS.analyzePath("/save/RESUME.DAT").exists), "no RESUME.DAT kept");
    await playPage.evaluate(() => window.mirandel.page.filesKept());
    await playPage.reload({ waitUntil: "load" });
    await playPage.waitForFunction(() => window.mirandel && window.mirandel.page.started && window.mirandel.page.firstPictureAt > 0);
    assert.equal((await playPage.evaluate(() => window.mirandel.state())).uiMode, 0);
    for (const s of kContinue) await press(playPage, s[0], s[1], s[2]);
    const continued = await playPage.evaluate(() => window.mirandel.state());
    for (const key of ["tileMap", "tileFee", "tileVisitors", "funds", "monthsElapsed", "visitors", "popularity",
      "admissionFee", "devBudget", "adCount", "staffCount", "monthHistory", "surveyScore", "gameMode",
      "slotLabels", "currentSlot"]) {
      assert.deepEqual(continued[key], played[key], key);
    }
    assert.equal(continued.uiMode, 4);
    assert.equal(await canvasDigest(playPage), picture, "the main menu is not the picture left");
    assert.deepEqual(playErrors, []);
    await context.close();
  });

  // Other scales: an address's ?scale= draws the title and the story's first words at 1x and 3x, each
  // fetching only its own table; and a page whose window changes size follows it, from 2x to 1x and back,
  // as the window and the replay driver do.
  await check("?scale=1 and ?scale=3 draw as the replay driver does at those scales", async () => {
    for (const scale of [1, 3]) {
      const steps = ["shot", ...kStoryStart, "shot"];
      const dir = runReplay(replay, replayScript(steps, scale));
      const context = await browser.createIncognitoBrowserContext();
      const sentBefore = server.sent.length;
      const { page: p, errors: pageErrors } = await openGame(context, `${testUrl}&scale=${scale}`);
      // Room for the whole picture, so that every press lands on it.
      await p.setViewport(kViews[scale]);
      await p.evaluate((v) => window.mirandel.queueDraws(v), queued);
      await playAndCompare(p, steps, dir, `?scale=${scale}`);
      const tables = server.sent.slice(sentBefore).map((f) => f.file).filter((f) => f.startsWith("glyphs-"));
      assert.deepEqual(tables, scale === 1 ? [] : [`glyphs-${scale}.bin`]);
      assert.deepEqual(pageErrors, []);
      await context.close();
    }
  });
  await check("a high-density screen draws at the scale of its own pixels", async () => {
    const context = await browser.createIncognitoBrowserContext();
    const { page: p, errors: pageErrors } = await openGame(context, testUrl, ["ja"],
      { width: 800, height: 700, deviceScaleFactor: 2 });
    assert.equal(await p.evaluate(() => window.mirandel.page.scale), 2);
    const size = await p.evaluate(() => {
      const c = document.getElementById("screen");
      return [c.width, c.height, c.getBoundingClientRect().width];
    });
    assert.deepEqual(size, [1330, 1004, 665], "the canvas's pixels and its size on the page");
    assert.deepEqual(pageErrors, []);
    await context.close();
  });
  await check("a page whose scale's glyph table cannot be fetched draws at 1x", async () => {
    const context = await browser.createIncognitoBrowserContext();
    const p = await context.newPage();
    await p.setViewport({ width: 1400, height: 1100 });
    await p.setRequestInterception(true);
    p.on("request", (r) => (r.url().endsWith("glyphs-2.bin") ? r.abort() : r.continue()));
    const errors = [];
    p.on("console", (m) => { if (m.type() === "error") errors.push(m.text()); });
    await p.goto(`${testUrl}&lang=ja`, { waitUntil: "load" });
    await p.waitForFunction(() => window.mirandel && window.mirandel.page.started && window.mirandel.page.firstPictureAt > 0);
    assert.equal(await p.evaluate(() => window.mirandel.page.scale), 1);
    const dir = runReplay(replay, replayScript(["shot"]));
    assert.equal(await pixelsDifferingFrom(p, path.join(dir, "shot0.png")), 0, "the 1x title");
    assert.equal(errors.filter((e) => e.includes("glyph table of scale 2")).length, 1, errors.join("\n"));
    await context.close();
  });
  // A glyph table that arrives damaged (a cut download, a stale cache, the 3x table served as the 2x one) is
  // refused as one that cannot be fetched: the page draws at 1x and says why once in the console.
  await check("a page served a cut or another scale's glyph table draws at 1x", async () => {
    const table2 = fs.readFileSync(path.join(pageDir, "glyphs-2.bin"));
    const served = [["a cut table", table2.subarray(0, table2.length >> 1)],
      ["the 3x table", fs.readFileSync(path.join(pageDir, "glyphs-3.bin"))]];
    const dir = runReplay(replay, replayScript(["shot"]));
    for (const [what, body] of served) {
      const context = await browser.createIncognitoBrowserContext();
      const p = await context.newPage();
      await p.setViewport({ width: 1400, height: 1100 });
      await p.setRequestInterception(true);
      p.on("request", (r) => (r.url().endsWith("glyphs-2.bin")
        ? r.respond({ status: 200, contentType: "application/octet-stream", body }) : r.continue()));
      const errors = [];
      p.on("console", (m) => { if (m.type() === "error") errors.push(m.text()); });
      p.on("pageerror", (e) => errors.push(String(e)));
      await p.goto(`${testUrl}&lang=ja`, { waitUntil: "load" });
      await p.waitForFunction(() => window.mirandel && window.mirandel.page.started && window.mirandel.page.firstPictureAt > 0);
      assert.equal(await p.evaluate(() => window.mirandel.page.scale), 1, what);
      assert.equal(await pixelsDifferingFrom(p, path.join(dir, "shot0.png")), 0, `${what}: the 1x title`);
      assert.equal(errors.length, 1, `${what}: ${errors.join("\n")}`);
      assert.match(errors[0], /glyph table of scale 2/, what);
      await context.close();
    }
  });

  // The browser's storage full: its IndexedDB write fails, or never answers (Emscripten's IDBFS then waits
  // for ever). The player is told each time in the page's language, the slot's file stays in the game to be
  // downloaded, the page goes on, and a slot file from the disk is still answered.
  await check("a save the browser's storage fails or never answers is reported and nothing hangs", async () => {
    const context = await browser.createIncognitoBrowserContext();
    const { page: p, errors: pageErrors } = await openGame(context, `${testUrl}&lang=en`, ["en"], undefined, () => {
      window.storageStub = "ok";
      const transaction = IDBDatabase.prototype.transaction;
      IDBDatabase.prototype.transaction = function (stores, mode) {
        if (mode !== "readwrite" || window.storageStub === "ok") return transaction.apply(this, arguments);
        if (window.storageStub === "hang") return { objectStore: () => ({ put: () => ({}), delete: () => ({}) }) };
        const t = transaction.apply(this, arguments);
        const store = t.objectStore.bind(t);
        t.objectStore = (name) => {
          const s = store(name);
          s.put = () => { throw new DOMException("The quota has been exceeded.", "QuotaExceededError"); };
          return s;
        };
        return t;
      };
    });
    const kNote = "The browser did not keep the save: download the slot to a file.";
    const message = () => p.evaluate(() => document.getElementById("message").textContent);
    await p.evaluate(() => { window.storageStub = "fail"; });
    for (const s of [...kFreePlay, ...kSave]) await press(p, s[0], s[1], s[2]);
    assert.equal(await p.evaluate(() => window.mirandel.page.filesKept()), false, "a failed write counted as kept");
    assert.equal(await message(), kNote, "the failed write");
    assert.ok(await p.evaluate(() => FS.analyzePath("/save/Y1.DAT").exists), "the slot's file is not in the game");
    assert.ok(await p.evaluate(() => !document.getElementById("download").hidden));

    await p.evaluate(() => { window.storageStub = "hang"; document.getElementById("message").textContent = ""; });
    const started = Date.now();
    for (const s of kSave) await press(p, s[0], s[1], s[2]);
    assert.equal(await p.evaluate(() => window.mirandel.page.filesKept()), false, "an unanswered write counted as kept");
    assert.ok(Date.now() - started < 15000, "the page waited too long for the storage");
    assert.equal(await message(), kNote, "the unanswered write");
    const said = await p.evaluate((bytes) => window.mirandel.page.putSlot(new Uint8Array(bytes), 2),
      Array.from(await p.evaluate(() => Array.from(FS.readFile("/save/Y1.DAT")))));
    assert.equal(said, "The park is in slot 2. Open it with LOAD. " + kNote);
    assert.equal(await p.evaluate((k) => window.mirandel.page.putSlot(new Uint8Array(2 << 20), k), 1),
      "No saved game here. (too large)");
    assert.match(await p.evaluate((k) => window.mirandel.page.putSlot(new TextEncoder().encode("1,2"), k), 1),
      /^No saved game here\. \(ends early, line \d+\)$/);
    // The game goes on: a month is traded.
    const months = await p.evaluate(() => window.mirandel.state().monthsElapsed);
    for (const s of kMonth.slice(0, 1)) await press(p, s[0], s[1], s[2]);
    await p.evaluate(() => window.mirandel.tick(100));
    assert.equal(await p.evaluate(() => window.mirandel.state().monthsElapsed), months + 1);

    // The storage back: the next write keeps every file, and the note goes.
    await p.evaluate(() => { window.storageStub = "ok"; });
    for (const s of kSave) await press(p, s[0], s[1], s[2]);
    assert.equal(await p.evaluate(() => window.mirandel.page.filesKept()), true);
    assert.equal(await message(), "");
    assert.ok(pageErrors.every((e) => e.includes("the saved games could not be kept")), pageErrors.join("\n"));
    await context.close();
  });
  await check("a browser without IndexedDB says once at start that nothing will be kept, and plays", async () => {
    const context = await browser.createIncognitoBrowserContext();
    const { page: p, errors: pageErrors } = await openGame(context, testUrl, ["ja"], undefined, () => {
      Object.defineProperty(window, "indexedDB", { value: undefined, configurable: true });
    });
    const message = () => p.evaluate(() => document.getElementById("message").textContent);
    assert.equal(await message(), "このブラウザはセーブを保存できません。スロットはファイルに保存してください。");
    for (const s of [...kFreePlay, ...kSave]) await press(p, s[0], s[1], s[2]);
    assert.ok(await p.evaluate(() => FS.analyzePath("/save/Y1.DAT").exists), "the slot's file is not in the game");
    assert.equal(await p.evaluate(() => window.mirandel.page.filesKept()), false);
    assert.equal(await p.evaluate(() => window.mirandel.state().slotLabels[0]), "アカ");
    assert.deepEqual(pageErrors.filter((e) => !e.includes("no IndexedDB")), []);
    await context.close();
  });
  await check("a page whose window changes size draws at the new scale", async () => {
    const steps = ["shot", ...kFreePlay.slice(0, 3), ["scale", 1], ...kFreePlay.slice(3, 5), "shot", ["scale", 3],
      ...kFreePlay.slice(5), "shot", ["scale", 2], ...kMonth.slice(0, 1), "shot"];
    const dir = runReplay(replay, replayScript(steps, 2));
    const context = await browser.createIncognitoBrowserContext();
    const { page: p, errors: pageErrors } = await openGame(context, testUrl);
    await p.evaluate((v) => window.mirandel.queueDraws(v), queued);
    await playAndCompare(p, steps, dir, "resized");
    assert.deepEqual(pageErrors, []);
    await context.close();
  });

  // In English: the title and the story's first words as the replay driver draws them with --lang en, chosen
  // by the address's ?lang=en over a Japanese browser, or by an English-first browser; a browser whose
  // languages have no catalog is Japanese, as is ?lang=ja over an English browser.
  await check("in English the title and the story's first words equal the replay driver's --lang en", async () => {
    const story = ["shot", ["left", 577, 52, "the story from the start"], ["left", 517, 250, "a letter"],
      ["left", 527, 225, "OK"], "shot"];
    const english = runReplay(replay, replayScript(story, 2), ["--lang", "en"]);
    const japanese = runReplay(replay, replayScript(["shot"], 2));
    assert.notDeepEqual(fs.readFileSync(path.join(english, "shot0.png")), fs.readFileSync(path.join(japanese, "shot0.png")),
      "the replay driver's English title is its Japanese one");
    const cases = [
      { url: `${testUrl}&lang=en`, languages: ["ja"], want: english, steps: story, button: "Save to file" },
      { url: testUrl, languages: ["en-US", "en"], want: english, steps: story, button: "Save to file" },
      { url: testUrl, languages: ["fr-FR", "de"], want: japanese, steps: ["shot"], button: "ファイルに保存" },
      { url: `${testUrl}&lang=ja`, languages: ["en-GB"], want: japanese, steps: ["shot"], button: "ファイルに保存" },
    ];
    for (const c of cases) {
      const context = await browser.createIncognitoBrowserContext();
      const { page: p, errors: pageErrors } = await openGame(context, c.url, c.languages);
      await p.evaluate((v) => window.mirandel.queueDraws(v), queued);
      await playAndCompare(p, c.steps, c.want, `${c.url} in a ${c.languages.join(",")} browser`);
      // The page's own buttons speak the game's language.
      assert.equal(await p.evaluate(() => document.getElementById("download").textContent), c.button, c.url);
      assert.deepEqual(pageErrors, [], c.url);
      await context.close();
    }
  });

  // As an app, on a copy of the page served at an address of its own, in the browser's own profile (an
  // incognito one installs nothing): the manifest that Chromium reads, the service worker that keeps the
  // page, the page with the network cut, and a second build of the page replacing the first. Each visit's
  // page is closed whatever its checks found, since an open one keeps its build's worker.
  const appDir = fs.mkdtempSync(path.join(os.tmpdir(), "mirandel-app-"));
  fs.cpSync(pageDir, appDir, { recursive: true });
  const appServer = await servePage(appDir);
  const appUrl = `${appServer.url}?test=1&seed=${seed}`;
  const app = browser;
  const visit = async (f, ...options) => {
    const opened = await openGame(app, appUrl, ...options);
    try {
      await f(opened);
    } finally {
      await opened.page.close();
    }
  };
  // The worker's cache: its names, and each file's SHA-256, once every file of the page is in it (with the
  // glyph table of the scale drawn at).
  const cached = (p, table) => p.evaluate(async (table) => {
    await navigator.serviceWorker.ready;
    for (let wait = 0; wait < 200; ++wait) {
      const names = await caches.keys();
      if (names.length === 1) {
        const cache = await caches.open(names[0]);
        const files = {};
        for (const request of await cache.keys()) {
          const bytes = await (await cache.match(request)).arrayBuffer();
          const digest = new Uint8Array(await crypto.subtle.digest("SHA-256", bytes));
          files[new URL(request.url).pathname.slice(1)] = Array.from(digest, (b) => b.toString(16).padStart(2, "0")).join("");
        }
        if (files["index.html"] && files[table]) return { names, files };
      }
      await new Promise((r) => setTimeout(r, 100));
    }
    return { names: await caches.keys(), files: {} };
  }, table);
  // What the worker of the page in dir keeps after a visit at 2x, with each file's SHA-256: every file of
  // the page but itself and the glyph table of 3x, which only a page drawn at 3x fetches.
  const sha256 = (file) => crypto.createHash("sha256").update(fs.readFileSync(file)).digest("hex");
  const kept = (dir) => Object.fromEntries(fs.readdirSync(dir, { recursive: true }).sort()
    .filter((f) => f !== "sw.js" && f !== "glyphs-3.bin" && fs.statSync(path.join(dir, f)).isFile())
    .map((f) => [f, sha256(path.join(dir, f))]));
  const kTitleShot = path.join(replayDir, "shot0.png");
  let firstVisit = null;
  await check("the manifest is whole, its icons are there at their sizes, and the page registers its worker", () => visit(async ({ page: p, errors: appErrors }) => {
    firstVisit = await cached(p, "glyphs-2.bin");
    const session = await p.target().createCDPSession();
    const { errors, data } = await session.send("Page.getAppManifest");
    assert.deepEqual(errors, []);
    const manifest = JSON.parse(data);
    for (const [key, want] of Object.entries({ name: "Mirandel", short_name: "Mirandel", start_url: "./",
      scope: "./", display: "standalone" })) assert.equal(manifest[key], want, key);
    for (const key of ["theme_color", "background_color"]) assert.match(manifest[key], /^#[0-9a-f]{6}$/, key);
    const pngSize = (file) => { const b = fs.readFileSync(file); return `${b.readUInt32BE(16)}x${b.readUInt32BE(20)}`; };
    for (const icon of manifest.icons) assert.equal(pngSize(path.join(appDir, icon.src)), icon.sizes, icon.src);
    const sizes = manifest.icons.filter((i) => (i.purpose || "any") === "any").map((i) => i.sizes);
    assert.deepEqual(sizes, ["192x192", "512x512"]);
    assert.ok(manifest.icons.some((i) => i.purpose === "maskable"), "no maskable icon");
    assert.deepEqual((await session.send("Page.getInstallabilityErrors")).installabilityErrors, []);
    assert.deepEqual(firstVisit.files, kept(appDir));
    assert.deepEqual(appErrors, []);
  }));
  // The title and the first month with the network cut, as the replay driver draws them (and as the page
  // drew them online above).
  const sentBefore = appServer.sent.length;
  await check("after one visit the page starts with the network cut and plays a month", () => visit(async ({ page: p, errors: appErrors }) => {
    await p.evaluate((v) => window.mirandel.queueDraws(v), queued);
    assert.equal(await pixelsDifferingFrom(p, kTitleShot), 0, "the title offline");
    const month = steps.indexOf("shot", steps.indexOf("shot", 1) + 1);
    await playAndCompare(p, steps.slice(1, month + 1), replayDir, "offline", 1);
    assert.equal((await p.evaluate(() => window.mirandel.state())).monthsElapsed, 1);
    // Nothing but the browser's own look for a new worker reached the server.
    assert.deepEqual(appServer.sent.slice(sentBefore).map((f) => f.file).filter((f) => f !== "sw.js"), [],
      "files came from the network");
    assert.deepEqual(appErrors, []);
  }, ["ja"], undefined, null, (q) => q.setOfflineMode(true)));
  await check("a new build at the same address replaces the old one's cache at the next visit", async () => {
    // The second build: another index.html and another 3x glyph table, and its own worker.
    const index = path.join(appDir, "index.html");
    fs.writeFileSync(index, fs.readFileSync(index, "utf8").replace("<title>Mirandel</title>", "<title>Mirandel 2</title>"));
    const table3 = path.join(appDir, "glyphs-3.bin");
    fs.appendFileSync(table3, Buffer.from([0]));
    execFileSync("cmake", [`-DPAGE_DIR=${appDir}`, `-DTEMPLATE=${path.join(kSourceWeb, "worker", "sw.js.in")}`,
      "-P", path.join(kSourceWeb, "worker", "service_worker.cmake")]);
    // The browser's workers as DevTools sees them, from a page that is none of theirs: the old build's
    // worker hands over once its last page is gone, a moment after the page is closed.
    const watching = await app.newPage();
    const watcher = await watching.target().createCDPSession();
    const workers = new Map();
    watcher.on("ServiceWorker.workerVersionUpdated", ({ versions }) => {
      for (const v of versions) if (v.scriptURL.startsWith(appServer.url)) workers.set(v.versionId, v.status);
    });
    await watcher.send("ServiceWorker.enable");
    // The visit that finds it is still the old build's, whole: a file of the new build is not taken. The
    // browser may also have found the new build before that visit began (it looks for a new worker when it
    // likes, and a worker with no page open takes over at once): then the visit is the new build's, whole.
    let oldTitle = null;
    let foundEarly = false;
    await visit(async ({ page: old }) => {
      foundEarly = (await old.title()) === "Mirandel 2";
      if (!foundEarly) {
        assert.equal(await old.title(), "Mirandel");
        assert.equal(await old.evaluate(async () => (await fetch("glyphs-3.bin")).status), 503, "the new build's table");
        await old.waitForFunction(async () => !!(await navigator.serviceWorker.getRegistration()).waiting, { timeout: 30000 });
      } else {
        assert.equal(await old.evaluate(async () => (await fetch("glyphs-3.bin")).status), 200, "the new build's table");
      }
      oldTitle = await canvasDigest(old);
    });
    const handedOver = () => [...workers.values()].sort().join(" ") === "activated redundant";
    for (let wait = 0; !foundEarly && !handedOver() && wait < 100; ++wait) await new Promise((r) => setTimeout(r, 100));
    await watching.close();
    assert.ok(foundEarly || handedOver(), [...workers.values()].join(" "));
    // The next visit is the new build's, and its cache holds the new build's files alone.
    await visit(async ({ page: p, errors: appErrors }) => {
      assert.equal(await p.title(), "Mirandel 2");
      assert.equal(await canvasDigest(p), oldTitle, "the title of the new build");
      const second = await cached(p, "glyphs-2.bin");
      assert.equal(second.names.length, 1, `caches ${second.names.join(" ")}`);
      assert.notDeepEqual(second.names, firstVisit.names);
      assert.deepEqual(second.files, kept(appDir));
      assert.deepEqual(appErrors, []);
    });
  });
  appServer.close();
  fs.rmSync(appDir, { recursive: true, force: true });

  // On a phone held sideways, by finger: taps start a free park and build it, a long press on the
  // attraction opens its price dialog and one on the gate icon gives the park up, each picture the replay
  // driver's for the mouse's presses; a finger that moves presses nothing; the canvas fills the screen, and
  // held upright the page asks to be turned.
  await check("on a phone in landscape taps and long presses play as the mouse's presses do", async () => {
    const phone = { width: 844, height: 390, deviceScaleFactor: 3, isMobile: true, hasTouch: true, isLandscape: true };
    const taps = (list) => list.map((s) => (s[0] === "left" ? ["tap", ...s.slice(1)] : s));
    // Pictures at 3x are costly to compare: one of the park built, one of the price dialog, one of the title
    // the park was given up for.
    const build = [...taps(kFreePlay), "shot"];
    const price = [["hold", 266, 415, "お化け屋敷: its price"], "shot", ...taps([["left", 266, 347, "増"], ["left", 389, 347, "ＯＫ"]])];
    const giveUp = [...taps(kGiveUp).map((s) => (s[0] === "right" ? ["hold", ...s.slice(1)] : s)), "shot"];
    const touchSteps = [...build, ...price, ...giveUp];
    const dir = runReplay(replay, replayScript(touchSteps, 3));
    const context = await browser.createIncognitoBrowserContext();
    const { page: p, errors: pageErrors } = await openGame(context, testUrl, ["ja"], phone);
    await p.evaluate((v) => window.mirandel.queueDraws(v), queued);
    const fill = await p.evaluate(() => {
      const r = document.getElementById("screen").getBoundingClientRect();
      return { scale: window.mirandel.page.scale, bottom: r.bottom, hint: document.getElementById("hint").textContent,
        scrolls: document.scrollingElement.scrollHeight > innerHeight || document.scrollingElement.scrollWidth > innerWidth };
    });
    assert.equal(fill.scale, 3, "drawn at the next scale up");
    assert.ok(fill.bottom >= 390 - 24 - 1, `the canvas ends at ${fill.bottom} of 390`);
    assert.equal(fill.hint, "右クリックは、指を動かさずに0.5秒押し続けます。");
    assert.ok(!fill.scrolls, "the page scrolls");
    await playAndCompare(p, build, dir, "by finger");

    // A finger that moves before it is lifted, quickly or after a while, presses nothing.
    const before = [await canvasDigest(p), await p.evaluate(() => window.mirandel.state())];
    const start = await touchPoint(p, 266, 415);
    for (const wait of [0, 700]) {
      await touch(p, "touchStart", start);
      await touch(p, "touchMove", { x: start.x + 20, y: start.y });
      await new Promise((r) => setTimeout(r, wait));
      await touch(p, "touchEnd", start);
    }
    assert.deepEqual([await canvasDigest(p), await p.evaluate(() => window.mirandel.state())], before, "a moving finger pressed");

    // The price raised in the dialog by finger.
    const fee = async () => (await p.evaluate(() => window.mirandel.state())).tileFee;
    const fees = await fee();
    await playAndCompare(p, price, dir, "by finger", build.length);
    assert.notDeepEqual(await fee(), fees, "the price did not change");
    await playAndCompare(p, giveUp, dir, "by finger", build.length + price.length);
    await checkParkGivenUp(p);
    // Held upright, the page asks to be turned instead of drawing a tiny picture.
    await p.setViewport({ ...phone, width: 390, height: 844, isLandscape: false });
    const upright = await p.evaluate(() => [getComputedStyle(document.querySelector("main")).display,
      document.getElementById("turn").textContent, getComputedStyle(document.getElementById("turn")).display]);
    assert.deepEqual(upright, ["none", "画面を横向きにしてください。", "flex"]);
    assert.deepEqual(pageErrors, []);
    await context.close();
  });

  // Without the test mode: the browser's own clock and timer drive the game, and sound starts at the first
  // click: the title's tune, then an effect for the press.
  await check("the page plays on the browser's clock, with its music and effects from the first click", async () => {
    const { page: live, errors: liveErrors } = await openGame(browser, server.url);
    assert.equal((await live.evaluate(() => window.mirandel.page.sounding())).effects, 0);
    await press(live, "left", 572, 28);
    const mode = await live.evaluate(() => window.mirandel.state().uiMode);
    assert.notEqual(mode, 0, "自由作成 did not leave the title");
    await live.waitForFunction(() => {
      const s = window.mirandel.page.sounding();
      return s.context === "running" && s.tune !== null && s.effects > 0;
    }, { timeout: 10000 });
    assert.ok(server.sent.some((f) => f.file.startsWith("music/") && f.file.endsWith(".ogg")), "no tune was fetched");
    assert.deepEqual(liveErrors, []);
    await live.close();
  });
} finally {
  await close();
  server.close();
  removeReplayFolders();
}
if (failures) {
  console.log(`${failures} check(s) failed`);
  process.exit(1);
}
console.log("PASS");
