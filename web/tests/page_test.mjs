// The browser page in headless Chromium against the native replay driver: the same presses and draws must
// give the same pictures, a slot saved in the page must be the desktop's file byte for byte and come back
// after a reload, and a damaged slot file from the disk must be refused with nothing lost.
// Usage: node page_test.mjs PAGE-DIR PATH-OF-mirandel-replay
import assert from "node:assert/strict";
import fs from "node:fs";
import path from "node:path";
import {
  canvasPixels, launchBrowser, openGame, pngPixels, press, removeReplayFolders, runReplay, servePage,
} from "./browser.mjs";

const [pageDir, replay] = process.argv.slice(2).map((p) => path.resolve(p));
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

function replayScript(steps) {
  const lines = [`seed ${seed}`, `rnd ${queued.join(" ")}`];
  steps.forEach((s, k) => {
    if (s === "shot") lines.push(`shot window shot${k}.png`);
    else if (s[0] === "tick") lines.push(`tick ${s[1]}`);
    else lines.push(`press window ${s[0]} ${s[1]} ${s[2]}`);
  });
  lines.push("dump state.json");
  return lines.join("\n") + "\n";
}

function differingPixels(a, b) {
  assert.equal(a.length, b.length, "picture sizes differ");
  let n = 0;
  for (let i = 0; i < a.length; ++i) if (a[i] !== b[i]) ++n;
  return n;
}

const server = await servePage(path.resolve(pageDir));
const { browser, close } = await launchBrowser();
const testUrl = `${server.url}?test=1&seed=${seed}`;
try {
  // One run of presses with pictures after the title, the park, the month and the save.
  // Ten seconds of the game's timer pass during the month, as in the replay driver.
  const steps = ["shot", ...kFreePlay, "shot", ...kMonth.slice(0, 1), ["tick", 100], "shot", ...kMonth.slice(1),
    ...kSave, "shot"];
  const replayDir = runReplay(replay, replayScript(steps));
  const { page, errors } = await openGame(browser, testUrl);
  await page.evaluate((v) => window.mirandel.queueDraws(v), queued);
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
      const want = await pngPixels(page, path.join(replayDir, `shot${k}.png`));
      const have = await canvasPixels(page);
      assert.equal(differingPixels(have, want), 0, "pixels differ from the replay driver's");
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
    const picture = await canvasPixels(page);
    const damaged = Array.from(fs.readFileSync(slotFile));
    damaged.splice(damaged.length >> 1, 40);
    for (let i = 100; i < 140; ++i) damaged[i] = 0x41;
    const said = await page.evaluate((bytes, k) => window.mirandel.page.putSlot(new Uint8Array(bytes), k), damaged, 1);
    assert.match(said, /データがありません/);
    assert.deepEqual(Buffer.from(await page.evaluate(() => Array.from(FS.readFile("/save/Y1.DAT")))),
      fs.readFileSync(slotFile), "the slot's own file changed");
    assert.equal(differingPixels(await canvasPixels(page), picture), 0, "the game's picture changed");
    assert.deepEqual(await page.evaluate(() => window.mirandel.state()), before, "the game changed");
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

  // A story from the start in a page of its own, against the replay driver: the investor's first words and
  // the goal banner.
  await check("a story starts as in the replay driver", async () => {
    const story = [["left", 577, 52, "ストーリーを初めから"], ["left", 517, 250, "ア"], ["left", 527, 225, "ＯＫ"], "shot",
      ["left", 572, 54, "the goal banner"], "shot"];
    const dir = runReplay(replay, replayScript(story));
    const context = await browser.createIncognitoBrowserContext();
    const { page: storyPage, errors: storyErrors } = await openGame(context, testUrl);
    await storyPage.evaluate((v) => window.mirandel.queueDraws(v), queued);
    for (const [k, s] of story.entries()) {
      if (s !== "shot") {
        await press(storyPage, s[0], s[1], s[2]);
        continue;
      }
      const want = await pngPixels(storyPage, path.join(dir, `shot${k}.png`));
      assert.equal(differingPixels(await canvasPixels(storyPage), want), 0, `picture ${k} differs`);
    }
    assert.equal((await storyPage.evaluate(() => window.mirandel.state())).gameMode, 1);
    assert.deepEqual(storyErrors, []);
    await context.close();
  });

  // In English: the title and the story's first words as the replay driver draws them with --lang en, chosen
  // by the address's ?lang=en over a Japanese browser, or by an English-first browser; a browser whose
  // languages have no catalog is Japanese, as is ?lang=ja over an English browser.
  await check("in English the title and the story's first words equal the replay driver's --lang en", async () => {
    const story = ["shot", ["left", 577, 52, "the story from the start"], ["left", 517, 250, "a letter"],
      ["left", 527, 225, "OK"], "shot"];
    const english = runReplay(replay, replayScript(story), ["--lang", "en"]);
    const japanese = runReplay(replay, replayScript(["shot"]));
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
      for (const [k, s] of c.steps.entries()) {
        if (s !== "shot") {
          await press(p, s[0], s[1], s[2]);
          continue;
        }
        const want = await pngPixels(p, path.join(c.want, `shot${k}.png`));
        assert.equal(differingPixels(await canvasPixels(p), want), 0,
          `${c.url} in a ${c.languages.join(",")} browser: picture ${k} differs`);
      }
      // The page's own buttons speak the game's language.
      assert.equal(await p.evaluate(() => document.getElementById("download").textContent), c.button, c.url);
      assert.deepEqual(pageErrors, [], c.url);
      await context.close();
    }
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
