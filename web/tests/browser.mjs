// What the page's tests and measurements share: a static server for the built page (counting what it
// sends), headless Chromium through puppeteer-core, and the native replay driver for the reference pictures.
import { execFileSync } from "node:child_process";
import fs from "node:fs";
import http from "node:http";
import os from "node:os";
import path from "node:path";
import puppeteer from "puppeteer-core";

const kTypes = {
  ".html": "text/html; charset=utf-8", ".js": "text/javascript", ".css": "text/css",
  ".wasm": "application/wasm", ".data": "application/octet-stream", ".ogg": "audio/ogg", ".png": "image/png",
  ".webmanifest": "application/manifest+json",
};

// Serves dir on a free port of localhost, as a plain static server does; sent[] records each file sent.
export async function servePage(dir) {
  const sent = [];
  const server = http.createServer((req, res) => {
    const rel = decodeURIComponent(new URL(req.url, "http://x").pathname).replace(/^\/+/, "") || "index.html";
    const file = path.join(dir, rel);
    if (!file.startsWith(dir) || !fs.existsSync(file) || !fs.statSync(file).isFile()) {
      res.writeHead(404);
      res.end();
      return;
    }
    const body = fs.readFileSync(file);
    sent.push({ file: rel, bytes: body.length });
    res.writeHead(200, { "Content-Type": kTypes[path.extname(file)] || "application/octet-stream" });
    res.end(body);
  });
  await new Promise((resolve) => server.listen(0, "127.0.0.1", resolve));
  return { url: `http://127.0.0.1:${server.address().port}/`, sent, close: () => server.close() };
}

// Debian's Chromium, headless, with a fresh profile.
export async function launchBrowser() {
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), "mirandel-chromium-"));
  const browser = await puppeteer.launch({
    executablePath: process.env.CHROMIUM || "/usr/bin/chromium",
    headless: "new",
    userDataDir: profile,
    args: ["--no-sandbox", "--disable-gpu", "--disable-background-networking", "--disable-component-update",
      "--disable-sync", "--no-first-run", "--autoplay-policy=no-user-gesture-required", "--window-size=1400,1100"],
  });
  const close = async () => {
    await browser.close();
    fs.rmSync(profile, { recursive: true, force: true });
  };
  return { browser, close };
}

// Opens the page and waits until the game has drawn its title. The browser's languages are those given
// (Japanese unless told), whatever the machine's are, so that the page's own choice is what is tested; the
// window has room for the picture at 2x unless another viewport is given; beforeScripts runs in the page
// before any of its own scripts (to stand in for a part of the browser); prepare(page) runs before the page
// is opened (to cut the network).
export async function openGame(browser, url, languages = ["ja"], viewport = { width: 1400, height: 1100 },
  beforeScripts = null, prepare = null) {
  const page = await browser.newPage();
  await page.setViewport(viewport);
  if (prepare) await prepare(page);
  if (beforeScripts) await page.evaluateOnNewDocument(beforeScripts);
  await page.evaluateOnNewDocument((list) => {
    Object.defineProperty(navigator, "languages", { get: () => list });
    Object.defineProperty(navigator, "language", { get: () => list[0] });
  }, languages);
  const errors = [];
  page.on("console", (m) => { if (m.type() === "error") errors.push(m.text()); });
  page.on("pageerror", (e) => errors.push(String(e)));
  await page.goto(url, { waitUntil: "load" });
  await page.waitForFunction(() => window.mirandel && window.mirandel.page.started && window.mirandel.page.firstPictureAt > 0,
    { timeout: 20000 });
  return { page, errors };
}

// A press on the canvas where client pixel (x, y) is shown, through the browser's real mouse.
export async function press(page, button, x, y) {
  const box = await (await page.$("#screen")).boundingBox();
  const scale = box.width / 665;
  await page.mouse.click(box.x + (x + 0.5) * scale, box.y + (y + 0.5) * scale, { button });
}

// How many pixels of the canvas differ from a PNG file (in red, green or blue), compared inside the browser
// (a 3x canvas has twelve million bytes); -1 when the sizes differ.
export async function pixelsDifferingFrom(page, file) {
  const b64 = fs.readFileSync(file).toString("base64");
  return page.evaluate(async (data) => {
    const image = new Image();
    image.src = "data:image/png;base64," + data;
    await image.decode();
    const screen = document.getElementById("screen");
    if (image.width !== screen.width || image.height !== screen.height) return -1;
    const c = document.createElement("canvas");
    c.width = image.width;
    c.height = image.height;
    const g = c.getContext("2d");
    g.drawImage(image, 0, 0);
    const want = g.getImageData(0, 0, c.width, c.height).data;
    const have = screen.getContext("2d").getImageData(0, 0, c.width, c.height).data;
    let n = 0;
    for (let i = 0; i < want.length; i += 4)
      if (want[i] !== have[i] || want[i + 1] !== have[i + 1] || want[i + 2] !== have[i + 2]) ++n;
    return n;
  }, b64);
}

// A digest of the canvas's pixels, to see whether the picture changed.
export async function canvasDigest(page) {
  return page.evaluate(async () => {
    const screen = document.getElementById("screen");
    const data = screen.getContext("2d").getImageData(0, 0, screen.width, screen.height).data;
    const digest = await crypto.subtle.digest("SHA-256", data);
    return screen.width + "x" + screen.height + ":" + Array.from(new Uint8Array(digest)).join(",");
  });
}

// Runs a replay script in a fresh folder; returns the folder, which removeReplayFolders() removes.
const replayFolders = [];
export function removeReplayFolders() {
  for (const dir of replayFolders.splice(0)) fs.rmSync(dir, { recursive: true, force: true });
}
// options go before the script (--lang en).
export function runReplay(replay, script, options = []) {
  const dir = fs.mkdtempSync(path.join(os.tmpdir(), "mirandel-replay-"));
  replayFolders.push(dir);
  fs.writeFileSync(path.join(dir, "script.txt"), script);
  execFileSync(replay, [...options, "script.txt"], { cwd: dir, stdio: ["ignore", "pipe", "pipe"] });
  return dir;
}
