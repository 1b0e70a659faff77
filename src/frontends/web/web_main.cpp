// The browser page's program: builds the game on the page's canvas with the glyph table, the browser's
// clock and chance (or, in the page's test mode, the replay driver's scripted ones), and answers the page's
// calls: presses, keys, the 100 ms timer, the exit, the slot files moved between the page and the disk, and
// the page's own lines in the game's language.
// The player's files live in /save, which the page keeps in the browser's IndexedDB.
#include <emscripten.h>
#include <unistd.h>

#include <cstdio>
#include <exception>
#include <fstream>
#include <memory>
#include <optional>
#include <sstream>
#include <string>

#include "control/entry_points.h"
#include "frontends/common/glyph_table.h"
#include "frontends/web/web_language.h"
#include "frontends/web/web_platform.h"
#include "save/file_io.h"
#include "save/progress_file.h"
#include "save/resume_file.h"
#include "save/slot_file.h"
#include "state/scripted_random.h"
#include "state/state_fields.h"
#include "state/translatable.h"
#include "ui/game.h"
#include "ui/translate.h"

namespace {

using namespace mirandel;

constexpr const char* kGameFolder = "/save";
constexpr const char* kGlyphTable = "/share/mirandel/glyphs.bin";
constexpr const char* kCatalogDir = "/share/mirandel/locale";
constexpr std::uint64_t kTickMs = 100;

// Everything lives as long as the page.
struct WebGame {
    WebFrontEnd frontEnd;
    WebClock browserClock;
    WebRandom browserRandom;
    DeterministicClock testClock;
    ScriptedRandom testRandom{testClock};
    std::unique_ptr<TableFont> font;
    std::unique_ptr<WebMusicOutput> musicOutput = std::make_unique<WebMusicOutput>();
    std::unique_ptr<TimedMusicDevice> music;
    WebEffects effects;
    std::unique_ptr<Game> game;
    bool test = false;
    bool over = false;
};

WebGame* web = nullptr;

// How long the last call took in the game and in showing its picture, in milliseconds, for the page's
// measurements.
struct CallTimes {
    double game = 0, show = 0;
};
CallTimes lastCall;

// A glyph table is a megabyte or two, past the bound of the game's data files.
constexpr std::size_t kMaxGlyphTableBytes = std::size_t(16) << 20;

std::string glyphTableBytes(const char* path) {
    return readSmallFile(path, kMaxGlyphTableBytes).bytes;
}

// The desktop writes the progress (the story's stage, the slots' names) when the game closes; a page may be
// closed or reloaded without time to store that, so the page writes it whenever a press changed it. The
// file's own random factor comes from a source of its own, so the game's draws stay as they are.
void keepProgress(const Game& g) {
    static std::optional<Progress> written;
    static WebRandom factors;
    const Progress now = progressOf(g.s);
    if (written == now) return;
    try {
        if (writeProgressFile(kProgressFileName, now, drawProgressFactor(factors))) written = now;
    } catch (const std::exception&) {
    }
}

// The desktop keeps the park being played when its window closes; a tab may be closed, discarded or
// reloaded without a word, so the page keeps it after every press that changed it, under the rules of a
// close. The rules themselves remove the file where nothing is left to continue.
void keepResume(const Game& g) {
    static std::optional<std::string> written;
    if (resumeOnClose(g.s) != ResumeAction::kWrite) {
        written.reset();
        return;
    }
    const std::optional<std::string> bytes = encodeResumeFile(resumePointOf(g.s, g.look));
    if (!bytes || bytes == written) return;
    if (writeFileAtomically(std::string(kResumeFileName), *bytes)) written = bytes;
}

// After each call the page shows what was drawn, and after a press keeps the player's files if the game
// wrote any (the timer never writes them).
enum class Files { kMayChange, kUnchanged };

template <typename F>
void handle(F f, Files files = Files::kMayChange) {
    if (!web || !web->game || web->over) return;
    const double start = emscripten_get_now();
    try {
        f(*web->game);
    } catch (const std::exception& e) {
        web->frontEnd.reportFault(e.what());
    }
    const double shown = emscripten_get_now();
    web->frontEnd.show();
    lastCall = {shown - start, emscripten_get_now() - shown};
    if (files == Files::kUnchanged) return;
    if (!web->over) {
        keepProgress(*web->game);
        keepResume(*web->game);
    }
    EM_ASM({ Module.mirandelPage.keepFiles(); });
}

std::string lastText;

// Why a slot file from the disk was refused, in the game's language: the game's own "no saved game"
// message and the reason, with the line where it is tied to one.
std::string uploadRefusal(const ReadFailure& failure) {
    static constexpr struct {
        ReadError kind;
        const char* reason;
    } kReasons[] = {
        {ReadError::kMissing, N_("読めません")},
        {ReadError::kUnreadable, N_("読めません")},
        {ReadError::kTooLarge, N_("大きすぎます")},
        {ReadError::kTruncated, N_("途中で終わっています")},
        {ReadError::kNotANumber, N_("数値がありません")},
        {ReadError::kOutOfRange, N_("範囲外の値があります")},
        {ReadError::kNotText, N_("文字列がありません")},
        {ReadError::kUnterminatedQuote, N_("引用符が閉じていません")},
        {ReadError::kBadEncoding, N_("シフトJISではありません")},
    };
    std::string reason = tr("読めません");
    for (const auto& r : kReasons)
        if (r.kind == failure.kind) reason = tr(r.reason);
    if (failure.line > 0) reason = trFill("%s、%s行目", {reason, std::to_string(failure.line)});
    return trFill("データがありません。 (%s)", {reason});
}

// Text is drawn at scale n from n times the game's small size on: the table of that scale must be in.
bool addScaleTable(int n, const char* tablePath) {
    if (n == 1 || web->font->hasSize(n * Font::kSmallPixels)) return true;
    try {
        web->font->addTable(glyphTableBytes(tablePath), n);
        return true;
    } catch (const std::exception& e) {
        web->frontEnd.reportFault(std::string("the glyph table of scale ") + std::to_string(n) + ": " +
                                  e.what());
        return false;
    }
}

}  // namespace

extern "C" {

// Starts the game: test = 1 uses the replay driver's clock and chance, seeded with seed; languages is the
// page's colon-separated list of the languages wanted, the first with a catalog (or Japanese) shown; the
// picture is drawn at scale (1 to 3), with the glyph table of that scale at tablePath (the page fetched it).
// Returns the language shown ("" when the game could not start).
EMSCRIPTEN_KEEPALIVE const char* webStart(int test, double seed, const char* languages, int scale,
                                          const char* tablePath) {
    web = new WebGame;
    const std::string shown = chooseWebLanguage(languages == nullptr ? "" : languages, kCatalogDir);
    web->test = test != 0;
    try {
        web->font = std::make_unique<TableFont>(glyphTableBytes(kGlyphTable), 1);
    } catch (const std::exception& e) {
        web->frontEnd.reportFault(e.what());
        return "";
    }
    web->font->missing = [](const std::string& what) {
        std::fprintf(stderr, "mirandel: %s\n", what.c_str());
    };
    Clock& clock = web->test ? static_cast<Clock&>(web->testClock) : web->browserClock;
    if (web->test) web->testRandom.seed(static_cast<std::uint64_t>(seed));
    web->music =
        std::make_unique<TimedMusicDevice>(*web->musicOutput, clock, TimedMusicDevice::Files::kFixed);
    Platform pf;
    pf.frontEnd = &web->frontEnd;
    pf.font = web->font.get();
    pf.music = web->music.get();
    pf.effects = &web->effects;
    pf.random = web->test ? static_cast<RandomSource*>(&web->testRandom) : &web->browserRandom;
    pf.clock = &clock;
    web->game = std::make_unique<Game>(pf);
    if (scale > 1 && addScaleTable(scale, tablePath)) web->game->surf.setScale(scale);
    web->frontEnd.attach(web->game->surf);
    // The game reads and writes the player's files in its working directory, as on the desktop.
    if (chdir(kGameFolder) != 0) web->frontEnd.reportFault("the folder of the saved games is missing");
    handle([](Game& g) { startUp(g, kGameFolder); });
    lastText = shown;
    return lastText.c_str();
}

// The page's size changed the scale: text drawn from now on is sharp at scale n (what is on the canvas is
// enlarged from the old scale). Returns the scale drawn at, which stays as it was when n's table is bad.
EMSCRIPTEN_KEEPALIVE int webSetScale(int n, const char* tablePath) {
    if (!web || !web->game || n < 1) return 0;
    if (n != web->game->surf.scale() && addScaleTable(n, tablePath)) {
        web->frontEnd.setScale(n);
        web->frontEnd.show();
    }
    return web->game->surf.scale();
}

// The scale the game draws at, and whether it holds scale n's glyph table (a table it refused is not held:
// the page fetches it afresh the next time it wants that scale).
EMSCRIPTEN_KEEPALIVE int webScale() {
    return web && web->game ? web->game->surf.scale() : 1;
}
EMSCRIPTEN_KEEPALIVE int webHasScale(int n) {
    return web && web->font && (n == 1 || web->font->hasSize(n * Font::kSmallPixels)) ? 1 : 0;
}

// A press in client pixels: button 0 left, 2 right.
EMSCRIPTEN_KEEPALIVE void webPress(int button, int x, int y) {
    handle([&](Game& g) { onWindowPress(g, button == 2 ? MouseButton::Right : MouseButton::Left, x, y); });
}

// The browser's 100 ms timer.
EMSCRIPTEN_KEEPALIVE void webTick() {
    if (web && !web->test) handle([](Game& g) { onTimerTick(g); }, Files::kUnchanged);
}

// The test mode's ticks: time moves 100 ms a tick whether or not the game's timer runs, as in the replay
// driver.
EMSCRIPTEN_KEEPALIVE void webTestTick(int n) {
    if (!web || !web->test) return;
    for (int k = 0; k < n && !web->over; ++k) {
        web->testClock.advance(kTickMs);
        if (web->frontEnd.timerEnabled()) handle([](Game& g) { onTimerTick(g); }, Files::kUnchanged);
    }
}

// Draws queued ahead of the game's own, as the replay driver's rnd command queues them (test mode only).
EMSCRIPTEN_KEEPALIVE void webQueueDraw(double r) {
    if (web && web->test && r >= 0 && r < 1) web->testRandom.queue(r);
}

EMSCRIPTEN_KEEPALIVE void webHelpKey() {
    handle([](Game& g) { onHelpKey(g); });
}

// The player's music switch (the M key).
EMSCRIPTEN_KEEPALIVE int webMusicKey() {
    if (!web || !web->music) return 0;
    web->music->setAudible(!web->music->audible());
    return web->music->audible() ? 1 : 0;
}

// The page is left: the game's unload.
EMSCRIPTEN_KEEPALIVE void webExit() {
    handle([](Game& g) { exitGame(g); });
    if (web) web->over = true;
}

EMSCRIPTEN_KEEPALIVE void webOver() {
    if (web) web->over = true;
}

// A slot file from the disk for slot 0..2, already in the page's file system at path: put into the slot
// only when the game can read it. Returns "" when it was put there, else the reason it was refused, in the
// game's language; the slot keeps its old file either way it fails.
EMSCRIPTEN_KEEPALIVE const char* webPutSlot(const char* path, int slot) {
    lastText.clear();
    const FileBytes read = readSmallFile(path);
    std::remove(path);
    SlotReadResult r;
    if (read.error == ReadError::kNone)
        r = decodeSlotFile(read.bytes);
    else
        r.failure.kind = read.error;
    if (!r.park) {
        lastText = uploadRefusal(r.failure);
        return lastText.c_str();
    }
    const std::string file = std::string(kGameFolder) + "/" + slotFileName(slot);
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << read.bytes;
    out.close();
    if (!out) lastText = tr("セーブできませんでした。");
    EM_ASM({ Module.mirandelPage.keepFiles(); });
    return lastText.c_str();
}

// The page's own notes about the player's files, in the game's language: 0 when the browser did not keep
// what the game wrote, 1 when the browser keeps nothing at all (no IndexedDB).
EMSCRIPTEN_KEEPALIVE const char* webFilesNote(int which) {
    static constexpr const char* kNotes[] = {
        N_("ブラウザがセーブを保存できませんでした。スロットをファイルに保存してください。"),
        N_("このブラウザはセーブを保存できません。スロットはファイルに保存してください。"),
    };
    lastText = which == 0 || which == 1 ? tr(kNotes[which]) : std::string();
    return lastText.c_str();
}

// The page's own lines about touch, in the game's language: 0 the line under the canvas on a touch screen,
// which says how to right-press; 1 the request to turn a phone held upright, where the picture has no room.
EMSCRIPTEN_KEEPALIVE const char* webTouchText(int which) {
    static constexpr const char* kTexts[] = {
        N_("右クリックは、指を動かさずに0.5秒押し続けます。"),
        N_("画面を横向きにしてください。"),
    };
    lastText = which == 0 || which == 1 ? tr(kTexts[which]) : std::string();
    return lastText.c_str();
}

EMSCRIPTEN_KEEPALIVE double webLastCallGameMs() {
    return lastCall.game;
}
EMSCRIPTEN_KEEPALIVE double webLastCallShowMs() {
    return lastCall.show;
}

// The game's state as the replay driver's dump writes it, for the page's tests.
EMSCRIPTEN_KEEPALIVE const char* webStateJson() {
    if (!web || !web->game) return "";
    std::ostringstream out;
    writeStateJson(web->game->s, out);
    lastText = out.str();
    return lastText.c_str();
}

}  // extern "C"

int main() {
    // The page calls webStart once the player's files are read back from IndexedDB.
    EM_ASM({ Module.mirandelPage.ready(); });
    return 0;
}
