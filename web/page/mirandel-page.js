// The page's side of Mirandel in the browser: the canvas and its integer scale, the mouse and the keys the
// window takes, the 100 ms timer, the music and effects through Web Audio (starting at the first click), the
// player's files kept in IndexedDB, and the slot files moved to and from the disk. The game itself is
// mirandel.js/.wasm, which calls into `Module.mirandelPage`.
"use strict";

(function () {
  const kClientW = 665, kClientH = 502, kTimerMs = 100;
  const params = new URLSearchParams(location.search);
  const canvas = document.getElementById("screen");
  const context = canvas.getContext("2d");
  const message = document.getElementById("message");

  const page = {
    test: params.get("test") === "1",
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

  // The page's own words around the canvas, in the language the game is drawn in: the first of the wanted
  // languages that is Japanese or has the game's catalog (English), else Japanese, as the game chooses.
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
  function pageLanguage(wanted) {
    for (const tag of wanted) {
      const primary = String(tag).toLowerCase().split(/[-_]/)[0];
      if (primary in kPageTexts) return primary;
    }
    return "ja";
  }
  const words = kPageTexts[pageLanguage(page.languages)];
  document.documentElement.lang = pageLanguage(page.languages);
  document.getElementById("slotLabel").textContent = words.slot + " ";
  document.getElementById("download").textContent = words.download;
  document.getElementById("upload").textContent = words.upload;
  document.getElementById("music").textContent = words.musicOn;
  document.getElementById("over").textContent = words.over;

  // The largest whole scale at which the game and the buttons below it fit the window.
  function fitScale() {
    const room = Math.min(innerWidth / kClientW, (innerHeight - 60) / kClientH);
    const scale = Math.max(1, Math.floor(room));
    canvas.style.width = kClientW * scale + "px";
    canvas.style.height = kClientH * scale + "px";
  }
  addEventListener("resize", fitScale);
  fitScale();

  page.show = function (rgba, w, h, x, y, pw, ph) {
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
  let syncing = false, syncAgain = false;
  page.keepFiles = function () {
    if (syncing) { syncAgain = true; return; }
    syncing = true;
    FS.syncfs(false, function (err) {
      if (err) console.error("mirandel: the saved games could not be kept: " + err);
      syncing = false;
      if (syncAgain) { syncAgain = false; page.keepFiles(); }
      else if (page.onKept) page.onKept();
    });
  };
  page.filesKept = () => new Promise((resolve) => {
    if (!syncing) resolve(); else page.onKept = () => { page.onKept = null; resolve(); };
  });

  function press(e) {
    if (!page.started || page.over) return;
    if (audio) audio.resume(); else audioContext().resume();
    if (e.button !== 0 && e.button !== 2) return;
    const r = canvas.getBoundingClientRect();
    const x = Math.floor((e.clientX - r.left) * kClientW / r.width);
    const y = Math.floor((e.clientY - r.top) * kClientH / r.height);
    if (x < 0 || y < 0 || x >= kClientW || y >= kClientH) return;
    e.preventDefault();
    canvas.focus();
    Module._webPress(e.button, x, y);
  }
  canvas.addEventListener("mousedown", press);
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
    if (file) message.textContent = await page.putSlot(new Uint8Array(await file.arrayBuffer()), slot());
  });
  // Puts a slot file's bytes into slot 1..3 if the game can read them; returns what the page says.
  page.putSlot = async function (bytes, k) {
    FS.writeFile("/tmp/upload.DAT", bytes);
    const refused = Module.ccall("webPutSlot", "string", ["string", "number"], ["/tmp/upload.DAT", k - 1]);
    await page.filesKept();
    return refused ? refused : words.put(k);
  };

  page.ready = function () {
    page.marks.main = performance.now();
    setTimeout(function () {
      page.marks.start = performance.now();
      if (!Module.ccall("webStart", "number", ["number", "number", "string"],
        [page.test ? 1 : 0, page.seed, page.languages.join(":")])) return;
      page.marks.started = performance.now();
      page.started = true;
      canvas.focus();
      if (!page.test) setInterval(() => { if (page.timerEnabled && !page.over) Module._webTick(); }, kTimerMs);
    }, 0);
  };
  addEventListener("pagehide", function () {
    if (page.started && !page.over) Module._webExit();
    if (page.started) FS.syncfs(false, () => {});
  });

  // What the page's tests drive (test mode only changes the clock and chance of the game).
  window.mirandel = {
    page,
    queueDraws: (values) => values.forEach((r) => Module._webQueueDraw(r)),
    tick: (n) => Module._webTestTick(n),
    state: () => JSON.parse(Module.ccall("webStateJson", "string", [], [])),
    picture: () => Array.from(context.getImageData(0, 0, kClientW, kClientH).data),
  };

  window.Module = {
    mirandelPage: page,
    preRun: [function () {
      page.marks.preRun = performance.now();
      FS.mkdir("/save");
      FS.mount(IDBFS, {}, "/save");
      Module.addRunDependency("saved games");
      FS.syncfs(true, function (err) {
        if (err) console.error("mirandel: the saved games could not be read: " + err);
        page.marks.savedGamesRead = performance.now();
        Module.removeRunDependency("saved games");
      });
    }],
    print: (t) => console.log(t),
    printErr: (t) => console.error(t),
  };
})();
