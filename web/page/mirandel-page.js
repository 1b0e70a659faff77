// The page's side of Mirandel in the browser: the canvas, drawn at the scale that fits, the mouse, touch and
// the keys the window takes, the 100 ms timer, the music and effects through Web Audio (starting at the first
// click), the player's files kept in IndexedDB, the slot files moved to and from the disk, and the service
// worker that lets the page start offline. The game itself is mirandel.js/.wasm, which calls into
// `Module.mirandelPage`.
"use strict";

(function () {
  const kClientW = 665, kClientH = 502, kTimerMs = 100;
  const params = new URLSearchParams(location.search);
  const canvas = document.getElementById("screen");
  const context = canvas.getContext("2d");
  const message = document.getElementById("message");

  // A screen played by finger (a phone, a tablet): laid out for it (mirandel-page.css) and read by touch.
  const touchScreen = matchMedia("(pointer: coarse)").matches;
  if (touchScreen) document.documentElement.classList.add("touch");

  // The scales the game can draw its text at: each above 1 has a glyph table of its own (glyphs-N.bin),
  // fetched when the page first draws at that scale.
  const kMaxDrawScale = 3;

  const page = {
    test: params.get("test") === "1",
    // The address's ?scale=1..3 draws at that scale whatever the window's size.
    forcedScale: Math.min(kMaxDrawScale, Math.max(0, Math.floor(Number(params.get("scale")) || 0))),
    seed: Number(params.get("seed") || 0),
    // The languages wanted, in order: the address's ?lang=en|ja, else the browser's own list. The game shows
    // the first that is Japanese or has a catalog, else Japanese.
    languages: params.get("lang") ? [params.get("lang")] : Array.from(navigator.languages || [navigator.language || ""]),
    timerEnabled: true,
    started: false,
    over: false,
    firstPictureAt: 0,
    // When each stage of the start was reached (ms since the page began to load).
    marks: { script: performance.now() },
  };

  // The page's own words around the canvas, in the language the game is drawn in (webStart says which).
  const kPageTexts = {
    ja: {
      slot: "スロット", download: "ファイルに保存", upload: "ファイルから入れる", musicOn: "音楽 オン",
      musicOff: "音楽 オフ", over: "ゲームは終了しました。ページを読み込み直すと、また遊べます。",
      noPark: (k) => "スロット" + k + "にはデータがありません。",
      put: (k) => "スロット" + k + "に入れました。ＬＯＡＤで読み込めます。",
    },
    en: {
      slot: "Slot", download: "Save to file", upload: "Load from file", musicOn: "Music on",
      musicOff: "Music off", over: "The game has ended. Reload the page to play again.",
      noPark: (k) => "Slot " + k + " holds no park.",
      put: (k) => "The park is in slot " + k + ". Open it with LOAD.",
    },
  };
  let words = kPageTexts.ja;
  function speak(language) {
    words = kPageTexts[language] || kPageTexts.ja;
    document.documentElement.lang = language in kPageTexts ? language : "ja";
    document.getElementById("slotLabel").textContent = words.slot + " ";
    document.getElementById("download").textContent = words.download;
    document.getElementById("upload").textContent = words.upload;
    document.getElementById("music").textContent = words.musicOn;
    document.getElementById("over").textContent = words.over;
    // The lines about touch come from the game's catalogs.
    const touchText = (k) => Module.ccall("webTouchText", "string", ["number"], [k]);
    document.getElementById("hint").textContent = touchText(0);
    document.getElementById("turn").textContent = touchText(1);
  }

  // The picture's scale: the game draws at the largest whole scale at which it and the buttons below it fit
  // the window in the screen's own pixels (a high-density screen draws sharper text in the same room), up
  // to kMaxDrawScale; a window with room for more enlarges that picture by a whole number.
  //
  // A touch screen in landscape gives the picture all its height but the line under it, and its width but
  // the column of buttons: at the largest whole scale of the page's own pixels that fits, or, where not even
  // one does (a phone), at the fraction that fills it, drawn at the next scale up and smoothed down.
  const kTouchSide = 184, kTouchLine = 24;
  function wantedScales() {
    if (page.forcedScale) return { draw: page.forcedScale, enlarge: 1 };
    const density = window.devicePixelRatio || 1;
    let fit = Math.max(1, Math.floor(Math.min(innerWidth * density / kClientW,
      (innerHeight - 60) * density / kClientH)));
    if (touchScreen && innerWidth > innerHeight) {
      const room = Math.min((innerWidth - kTouchSide) / kClientW, (innerHeight - kTouchLine) / kClientH);
      const dots = (room >= 1 ? Math.floor(room) : room) * density;
      if (Math.abs(dots - Math.round(dots)) > 1e-6) {
        const draw = Math.min(kMaxDrawScale, Math.ceil(dots));
        return { draw, enlarge: dots / draw };
      }
      fit = Math.max(1, Math.round(dots));
    }
    if (fit <= kMaxDrawScale) return { draw: fit, enlarge: 1 };
    for (let s = kMaxDrawScale; s > 1; --s) if (fit % s === 0) return { draw: s, enlarge: fit / s };
    return { draw: kMaxDrawScale, enlarge: Math.floor(fit / kMaxDrawScale) };
  }
  page.scale = 1;
  function sizeCanvas(draw, enlarge) {
    const density = window.devicePixelRatio || 1;
    if (canvas.width !== kClientW * draw) {
      canvas.width = kClientW * draw;
      canvas.height = kClientH * draw;
    }
    canvas.style.width = kClientW * draw * enlarge / density + "px";
    canvas.style.height = kClientH * draw * enlarge / density + "px";
    // Sharp pixels at a whole enlargement; a fraction of one is smoothed.
    canvas.classList.toggle("smooth", Math.abs(enlarge - Math.round(enlarge)) > 1e-6);
  }
  // Each scale's glyph table, fetched once, as bytes, until the game holds it.
  const tables = new Map();
  const inGame = new Set([1]);
  function glyphTable(n) {
    if (!tables.has(n)) {
      tables.set(n, fetch("glyphs-" + n + ".bin").then((r) => {
        if (!r.ok) throw new Error(r.status + " " + r.statusText);
        return r.arrayBuffer();
      }).then((b) => new Uint8Array(b)).catch((e) => {
        console.error("mirandel: the glyph table of scale " + n + " could not be fetched: " + e);
        return null;
      }));
    }
    return tables.get(n);
  }
  // Calls the game with the path of scale n's table in its file system ("" when the game holds it
  // already); false when the table could not be fetched. A table the game refused (cut short, stale, of
  // another scale) is let go as one that could not be fetched: the game says why in the console and goes
  // on at the scale it had.
  async function withTable(n, call) {
    if (inGame.has(n)) return call("") || true;
    const bytes = await glyphTable(n);
    if (!bytes) {
      // Tried again at the next change of the window's size.
      tables.delete(n);
      return false;
    }
    const file = "/tmp/glyphs-" + n + ".bin";
    FS.writeFile(file, bytes);
    const result = call(file);
    FS.unlink(file);
    if (Module._webHasScale(n)) {
      inGame.add(n);
      keepOffline("glyphs-" + n + ".bin", bytes);
    }
    tables.delete(n);
    return result || true;
  }
  const startScales = wantedScales();
  // Fetched while the program loads.
  if (startScales.draw > 1) glyphTable(startScales.draw);
  sizeCanvas(1, startScales.draw * startScales.enlarge);
  let resizing = Promise.resolve();
  function fitScale() {
    if (!page.started) return;
    const want = wantedScales();
    resizing = resizing.then(async () => {
      if (want.draw !== page.scale) {
        await withTable(want.draw, (file) => {
          page.scale = Module.ccall("webSetScale", "number", ["number", "string"], [want.draw, file]);
        });
      }
      sizeCanvas(page.scale, want.draw * want.enlarge / page.scale);
    });
  }
  addEventListener("resize", fitScale);

  page.show = function (rgba, w, h, x, y, pw, ph) {
    if (canvas.width !== w) sizeCanvas(w / kClientW, 1);
    const image = new ImageData(new Uint8ClampedArray(rgba.buffer, rgba.byteOffset, w * h * 4), w, h);
    context.putImageData(image, 0, 0, x, y, pw, ph);
    if (!page.firstPictureAt) page.firstPictureAt = performance.now();
  };
  page.fault = (what) => console.error("mirandel: " + what);
  page.quit = function () {
    page.over = true;
    Module._webOver();
    document.getElementById("over").hidden = false;
    page.musicHalt();
    page.keepFiles();
  };

  // Sound. Browsers let a page sound only after the player has clicked it: the context waits until then.
  let audio = null;
  const decoded = new Map();
  function audioContext() {
    if (!audio) audio = new (window.AudioContext || window.webkitAudioContext)();
    return audio;
  }
  // Each sound decoded once: the effects from the game's file system, the tunes fetched beside the page.
  function decodeBytes(key, bytes) {
    if (!decoded.has(key)) decoded.set(key, audioContext().decodeAudioData(bytes).catch(() => null));
    return decoded.get(key);
  }
  function decodeTune(name) {
    const key = "music/" + name + ".ogg";
    if (!decoded.has(key)) {
      decoded.set(key, fetch(key).then((r) => r.arrayBuffer())
        .then((b) => audioContext().decodeAudioData(b)).catch(() => null));
    }
    return decoded.get(key);
  }
  let tune = null, tuneSource = null, tuneWanted = false, tuneAudible = true;
  page.musicLoad = function (name) {
    tune = name;
    decodeTune(name);
  };
  page.musicStart = function () {
    page.musicHalt();
    tuneWanted = true;
    const name = tune;
    decodeTune(name).then((buffer) => {
      if (!buffer || !tuneWanted || name !== tune) return;
      if (tuneSource) tuneSource.stop();
      tuneSource = audioContext().createBufferSource();
      tuneSource.buffer = buffer;
      tuneSource.connect(audioContext().destination);
      tuneSource.start();
    });
  };
  page.musicHalt = function () {
    tuneWanted = false;
    if (tuneSource) {
      try { tuneSource.stop(); } catch (e) { /* never started */ }
      tuneSource = null;
    }
  };
  // What sounds, for the page's tests: the audio context's state, the tune that plays, the effects started.
  let effectsStarted = 0;
  page.sounding = () => ({ context: audio ? audio.state : "none", tune: tuneSource ? tune : null, effects: effectsStarted });
  page.effect = function (path) {
    // The file is read only until its sound is decoded.
    if (!decoded.has(path)) {
      let bytes;
      try { bytes = FS.readFile(path).slice().buffer; } catch (e) { return; }
      decodeBytes(path, bytes);
    }
    decoded.get(path).then((buffer) => {
      if (!buffer) return;
      const source = audioContext().createBufferSource();
      source.buffer = buffer;
      source.connect(audioContext().destination);
      source.start();
      ++effectsStarted;
    });
  };

  // The player's files: written back to IndexedDB after every call in which the game may have written them.
  // A browser whose storage is full may fail the write, or (Emscripten's IDBFS has no abort handler) never
  // answer at all: a write not answered within kKeepWaitMs counts as failed, and either way the player is
  // told at once, while the game's own files are still there to be saved to the disk. A later write is
  // tried afresh; a late answer of the one given up on is ignored.
  const kKeepWaitMs = 4000;
  let syncing = false, syncAgain = false, syncRound = 0, lastKeptWell = true;
  const keptWaiters = [];
  let noteShown = -1;
  function noteFiles(which) {
    const text = Module.ccall("webFilesNote", "string", ["number"], [which]);
    message.textContent = text;
    message.classList.add("warning");
    noteShown = which;
    return text;
  }
  function synced(round, err) {
    if (round !== syncRound || !syncing) return;
    clearTimeout(page.keepTimer);
    syncing = false;
    lastKeptWell = !err;
    if (err) {
      console.error("mirandel: the saved games could not be kept: " + err);
      if (page.started) noteFiles(0);
    } else if (noteShown === 0) {
      // A write that went through keeps every file the failed one left behind.
      message.textContent = "";
      message.classList.remove("warning");
      noteShown = -1;
    }
    if (syncAgain) { syncAgain = false; page.keepFiles(); return; }
    keptWaiters.splice(0).forEach((resolve) => resolve(lastKeptWell));
  }
  // A write given up on no longer counts as in flight for Emscripten, which would otherwise warn at every
  // later write; should it answer after all, its count is put back as it takes it off.
  const abandoned = new Set();
  page.keepFiles = function () {
    if (!page.storage) { keptWaiters.splice(0).forEach((resolve) => resolve(false)); return; }
    if (syncing) { syncAgain = true; return; }
    syncing = true;
    const round = ++syncRound;
    page.keepTimer = setTimeout(() => {
      abandoned.add(round);
      FS.syncFSRequests = Math.max(0, FS.syncFSRequests - 1);
      synced(round, "no answer in " + kKeepWaitMs / 1000 + " s");
    }, kKeepWaitMs);
    try {
      FS.syncfs(false, (err) => {
        if (abandoned.delete(round)) { ++FS.syncFSRequests; return; }
        synced(round, err);
      });
    } catch (e) {
      synced(round, e);
    }
  };
  // Settles when the last write of the player's files is over: true when the browser kept them.
  page.filesKept = () => new Promise((resolve) => {
    if (!syncing) resolve(page.storage && lastKeptWell); else keptWaiters.push(resolve);
  });
  // Whether the browser has an IndexedDB to keep the player's files in; some private windows have none, and
  // the game then plays from memory alone.
  page.storage = (() => {
    try { return typeof indexedDB === "object" && indexedDB !== null; } catch (e) { return false; }
  })();

  // A press of button 0 (left) or 2 (right) where the page's point (cx, cy) is; false when it is off the
  // picture.
  function pressAt(button, cx, cy) {
    if (!page.started || page.over) return false;
    if (audio) audio.resume(); else audioContext().resume();
    const r = canvas.getBoundingClientRect();
    const x = Math.floor((cx - r.left) * kClientW / r.width);
    const y = Math.floor((cy - r.top) * kClientH / r.height);
    if (x < 0 || y < 0 || x >= kClientW || y >= kClientH) return false;
    canvas.focus();
    Module._webPress(button, x, y);
    return true;
  }
  canvas.addEventListener("mousedown", (e) => {
    if ((e.button === 0 || e.button === 2) && pressAt(e.button, e.clientX, e.clientY)) e.preventDefault();
  });

  // Touch: a tap is a left press where the finger lands; a finger held still for kHoldMs is a right press
  // there, a ring growing under it meanwhile so that the player sees it coming. A finger that moves, or a
  // second finger, presses nothing. The page's own handling (scrolling, zooming, the mouse events a browser
  // makes of a tap) is kept off the canvas.
  const kHoldMs = 500, kStillPx = 10;
  const ring = document.getElementById("ring");
  let touch = null;
  function endTouch() {
    if (touch) clearTimeout(touch.timer);
    touch = null;
    ring.hidden = true;
  }
  const tracked = (e) => touch && Array.from(e.changedTouches).find((t) => t.identifier === touch.id);
  canvas.addEventListener("touchstart", (e) => {
    e.preventDefault();
    if (e.touches.length !== 1) { endTouch(); return; }
    const t = e.changedTouches[0];
    endTouch();
    touch = { id: t.identifier, x: t.clientX, y: t.clientY };
    touch.timer = setTimeout(() => {
      const { x, y } = touch;
      endTouch();
      pressAt(2, x, y);
    }, kHoldMs);
    ring.style.left = t.clientX + "px";
    ring.style.top = t.clientY + "px";
    // The ring grows afresh from nothing.
    ring.style.animation = "none";
    ring.hidden = false;
    void ring.offsetWidth;
    ring.style.animation = "";
  }, { passive: false });
  canvas.addEventListener("touchmove", (e) => {
    e.preventDefault();
    const t = tracked(e);
    if (t && Math.hypot(t.clientX - touch.x, t.clientY - touch.y) > kStillPx) endTouch();
  }, { passive: false });
  canvas.addEventListener("touchend", (e) => {
    e.preventDefault();
    if (!tracked(e)) return;
    const { x, y } = touch;
    endTouch();
    pressAt(0, x, y);
  }, { passive: false });
  canvas.addEventListener("touchcancel", endTouch);
  canvas.addEventListener("contextmenu", (e) => e.preventDefault());
  addEventListener("keydown", function (e) {
    if (!page.started || page.over || e.target.tagName === "SELECT") return;
    if (e.key === "F1") { e.preventDefault(); Module._webHelpKey(); }
    else if ((e.key === "m" || e.key === "M") && !e.ctrlKey && !e.altKey && !e.metaKey) toggleMusic();
  });
  const musicButton = document.getElementById("music");
  function toggleMusic() {
    tuneAudible = Module._webMusicKey() === 1;
    musicButton.textContent = tuneAudible ? words.musicOn : words.musicOff;
    canvas.focus();
  }
  musicButton.addEventListener("click", toggleMusic);

  // Slot files to and from the disk, as the desktop keeps them (Y1.DAT .. Y3.DAT).
  const slot = () => Number(document.getElementById("slot").value);
  document.getElementById("download").addEventListener("click", function () {
    const name = "Y" + slot() + ".DAT", path = "/save/" + name;
    if (!FS.analyzePath(path).exists) { message.textContent = words.noPark(slot()); return; }
    const link = document.createElement("a");
    link.href = URL.createObjectURL(new Blob([FS.readFile(path)], { type: "application/octet-stream" }));
    link.download = name;
    link.click();
    setTimeout(() => URL.revokeObjectURL(link.href), 1000);
  });
  const uploadFile = document.getElementById("uploadFile");
  document.getElementById("upload").addEventListener("click", () => uploadFile.click());
  uploadFile.addEventListener("change", async function () {
    const file = uploadFile.files[0];
    uploadFile.value = "";
    if (!file) return;
    message.classList.remove("warning");
    noteShown = -1;
    message.textContent = await page.putSlot(new Uint8Array(await file.arrayBuffer()), slot());
  });
  // Puts a slot file's bytes into slot 1..3 if the game can read them; returns what the page says.
  // A slot put in memory but not kept by the browser says so after its own words.
  page.putSlot = async function (bytes, k) {
    FS.writeFile("/tmp/upload.DAT", bytes);
    const refused = Module.ccall("webPutSlot", "string", ["string", "number"], ["/tmp/upload.DAT", k - 1]);
    const kept = await page.filesKept();
    if (refused) return refused;
    return kept ? words.put(k) : words.put(k) + " " + Module.ccall("webFilesNote", "string", ["number"], [page.storage ? 0 : 1]);
  };

  page.ready = async function () {
    page.marks.main = performance.now();
    // The game starts at the scale that fits, or at 1x when that scale's table cannot be fetched.
    let language = "", draw = startScales.draw;
    const start = (file) => {
      page.marks.start = performance.now();
      language = Module.ccall("webStart", "string", ["number", "number", "string", "number", "string"],
        [page.test ? 1 : 0, page.seed, page.languages.join(":"), draw, file]);
    };
    if (!await withTable(draw, start)) {
      draw = 1;
      start("");
    }
    if (!language) return;
    speak(language);
    // Said once: every save of this visit is gone with the page.
    if (!page.storage) noteFiles(1);
    page.scale = Module._webScale();
    sizeCanvas(page.scale, startScales.draw * startScales.enlarge / page.scale);
    page.marks.started = performance.now();
    page.started = true;
    canvas.focus();
    if (!page.test) setInterval(() => { if (page.timerEnabled && !page.over) Module._webTick(); }, kTimerMs);
    // Registered once the title is up, so that it takes nothing from the first visit's start.
    if ("serviceWorker" in navigator) {
      navigator.serviceWorker.register("sw.js").catch((e) => console.error("mirandel: no service worker: " + e));
    }
  };

  // A page the service worker did not serve (the first visit) fetched its glyph table past it: the table is
  // handed over to be kept for the next visit, which may have no network. The worker keeps it only when it
  // is the table of its own build.
  function keepOffline(name, bytes) {
    if (!("serviceWorker" in navigator) || navigator.serviceWorker.controller) return;
    navigator.serviceWorker.ready.then((r) => r.active && r.active.postMessage({ keep: name, bytes: bytes.slice().buffer }));
  }
  addEventListener("pagehide", function () {
    if (page.started && !page.over) Module._webExit();
    if (page.started && page.storage) FS.syncfs(false, () => {});
  });

  // What the page's tests drive (test mode only changes the clock and chance of the game).
  window.mirandel = {
    page,
    queueDraws: (values) => values.forEach((r) => Module._webQueueDraw(r)),
    tick: (n) => Module._webTestTick(n),
    state: () => JSON.parse(Module.ccall("webStateJson", "string", [], [])),
    // Settles when the page has followed the window's last change of size.
    resized: () => resizing,
  };

  window.Module = {
    mirandelPage: page,
    preRun: [function () {
      page.marks.preRun = performance.now();
      FS.mkdir("/save");
      if (!page.storage) {
        console.error("mirandel: the browser has no IndexedDB: the saved games will not be kept");
        page.marks.savedGamesRead = performance.now();
        return;
      }
      FS.mount(IDBFS, {}, "/save");
      Module.addRunDependency("saved games");
      FS.syncfs(true, function (err) {
        if (err) {
          // A private window may have an IndexedDB that refuses to open: nothing will be kept either.
          console.error("mirandel: the saved games could not be read: " + err);
          page.storage = false;
        }
        page.marks.savedGamesRead = performance.now();
        Module.removeRunDependency("saved games");
      });
    }],
    print: (t) => console.log(t),
    printErr: (t) => console.error(t),
  };
})();
