// The replay script's reader and the commands it drives the game with.
#include "frontends/replay/replay.h"

#include <charconv>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <system_error>
#include <vector>

#include "control/entry_points.h"
#include "frontends/common/command_line.h"
#include "frontends/common/freetype_font.h"
#include "frontends/common/window_scale.h"
#include "state/state_fields.h"
#include "ui/map_view.h"
#include "ui/png.h"

namespace mirandel {

namespace {

// Simulated milliseconds per tick: tick 5 moves the run's clock 500 ms.
constexpr std::uint64_t kTickMs = 100;

// quoted marks text that came from a double-quoted string, so "5" is not taken as a number and
// "seed" is not taken as a command name.
struct Token {
    std::string text;
    bool quoted = false;
};

// Only space and tab separate words; runReplay strips a trailing carriage return before a line
// gets here.
bool isBlank(char c) {
    return c == ' ' || c == '\t';
}

// Splits a line into words and double-quoted strings (with \" and \\ escapes); `#` outside a string ends it.
std::vector<Token> tokenize(std::string_view line) {
    // For set msg "say \"hi\"" # note the tokens are set, msg, and the quoted text say "hi"; an
    // empty pair of quotes gives a quoted token with empty text.
    std::vector<Token> out;
    std::size_t i = 0;
    while (true) {
        while (i < line.size() && isBlank(line[i])) ++i;
        if (i == line.size() || line[i] == '#') return out;
        Token t;
        if (line[i] == '"') {
            t.quoted = true;
            for (++i;; ++i) {
                if (i == line.size()) throw ScriptError("unterminated string");
                if (line[i] == '"') break;
                if (line[i] == '\\') {
                    if (i + 1 == line.size() || (line[i + 1] != '"' && line[i + 1] != '\\'))
                        throw ScriptError("only \\\" and \\\\ may follow a backslash in a string");
                    // Skips the backslash, so the escaped character is kept as text and an escaped
                    // quote does not end the string.
                    ++i;
                }
                t.text += line[i];
            }
            ++i;
            // Makes "a"b an error rather than two tokens.
            if (i < line.size() && !isBlank(line[i]) && line[i] != '#')
                throw ScriptError("a closing quote must be followed by a blank");
        } else {
            for (; i < line.size() && !isBlank(line[i]) && line[i] != '#'; ++i) {
                if (line[i] == '"') throw ScriptError("a quote inside a word");
                t.text += line[i];
            }
        }
        out.push_back(std::move(t));
    }
}

template <typename T>
T parseWholeArg(const Token& t, std::string_view what) {
    // from_chars accepts no leading plus or blank, and no minus for an unsigned T, so those fail
    // as not whole numbers. 12x stops at x and fails p != end, while 99999999999999999999 as
    // uint64 consumes every digit and is reported out of range.
    T v{};
    const char* end = t.text.data() + t.text.size();
    auto [p, ec] = std::from_chars(t.text.data(), end, v);
    if (t.quoted || ec == std::errc::invalid_argument || p != end)
        throw ScriptError(std::string(what) + " '" + t.text + "' is not a whole number");
    if (ec != std::errc()) throw ScriptError(std::string(what) + " '" + t.text + "' is out of range");
    return v;
}

double parseNumberArg(const Token& t, std::string_view what) {
    double v = 0;
    const char* end = t.text.data() + t.text.size();
    // from_chars parses inf and nan successfully, so the isfinite test rejects them as not
    // numbers; 1e400 is consumed whole but overflows and is reported out of range, while 0.5 and
    // 1e-3 pass.
    auto [p, ec] = std::from_chars(t.text.data(), end, v, std::chars_format::general);
    if (t.quoted || ec == std::errc::invalid_argument || p != end || (ec == std::errc() && !std::isfinite(v)))
        throw ScriptError(std::string(what) + " '" + t.text + "' is not a number");
    if (ec != std::errc()) throw ScriptError(std::string(what) + " '" + t.text + "' is out of range");
    return v;
}

void expectArgs(const std::vector<Token>& tokens, std::size_t min, std::size_t max, std::string_view usage) {
    // Counts the arguments without the command word; runLine never passes an empty token list, so
    // the subtraction cannot wrap.
    const std::size_t n = tokens.size() - 1;
    if (n < min || n > max) throw ScriptError("usage: " + std::string(usage));
}

// Each item goes through jsonString, with commas between; an empty list gives [].
std::string jsonArray(const std::vector<std::string>& items) {
    std::string out = "[";
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (i) out += ',';
        out += jsonString(items[i]);
    }
    out += ']';
    return out;
}

std::string jsonArray(const std::vector<int>& items) {
    std::string out = "[";
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (i) out += ',';
        out += std::to_string(items[i]);
    }
    out += ']';
    return out;
}

// Each command checks its whole line before the game starts up or is touched, and returns false when
// the run is over.
using Args = std::vector<Token>;

bool seedCommand(ReplaySession& r, const Args& a) {
    // The game is not started, so seed and rnd lines can fix chance before startup draws on it.
    expectArgs(a, 1, 1, "seed N");
    r.random().seed(parseWholeArg<std::uint64_t>(a[1], "seed"));
    return true;
}

bool rndCommand(ReplaySession& r, const Args& a) {
    // SIZE_MAX leaves the number of values open, with at least one required.
    expectArgs(a, 1, SIZE_MAX, "rnd R1 R2 ...");
    std::vector<double> values;
    for (std::size_t k = 1; k < a.size(); ++k) {
        const double v = parseNumberArg(a[k], "rnd value");
        if (!(v >= 0 && v < 1)) throw ScriptError("rnd value " + a[k].text + " is outside [0, 1)");
        values.push_back(v);
    }
    // Values are queued only after all have passed, so rnd 0.25 1 fails without queueing 0.25.
    for (double v : values) r.random().queue(v);
    return true;
}

struct PressTarget {
    std::string_view name;
    int w, h;
    void (*handler)(Game&, MouseButton, double, double);
};

// Each surface's width and height bound the press coordinates; lookup is by exact name.
constexpr PressTarget kPressTargets[] = {
    {"map", layout::kMapW, layout::kMapH, &onMapPress},
    {"panel", layout::kPanelW, layout::kPanelH, &onPanelPress},
    {"window", layout::kClientW, layout::kClientH, &onWindowPress},
};

bool pressCommand(ReplaySession& r, const Args& a) {
    expectArgs(a, 4, 4, "press map|panel|window left|right X Y");
    const PressTarget* target = nullptr;
    for (const PressTarget& t : kPressTargets)
        if (a[1].text == t.name) target = &t;
    if (!target) throw ScriptError("unknown surface '" + a[1].text + "' (map, panel or window)");
    if (a[2].text != "left" && a[2].text != "right")
        throw ScriptError("unknown button '" + a[2].text + "' (left or right)");
    const MouseButton button = a[2].text == "left" ? MouseButton::Left : MouseButton::Right;
    const double x = parseNumberArg(a[3], "x"), y = parseNumberArg(a[4], "y");
    // A real press can only land on the surface's own pixels.
    if (x < 0 || x >= target->w || y < 0 || y >= target->h)
        throw ScriptError("press at (" + a[3].text + ", " + a[4].text + ") is outside the " + a[1].text +
                          " (" + std::to_string(target->w) + " x " + std::to_string(target->h) + ")");
    // A false start means that the game quit during startup, which ends the run before the press
    // reaches it.
    if (!r.start()) return false;
    target->handler(r.game(), button, x, y);
    return true;
}

// The keys that reach the game itself; the window's own keys (full screen, screenshot, quit, music) do not.
struct KeyTarget {
    std::string_view name;
    void (*handler)(Game&);
};

// Only the keys listed here can be sent, and a quoted name never matches one.
constexpr KeyTarget kKeyTargets[] = {
    {"F1", &onHelpKey},
};

bool keyCommand(ReplaySession& r, const Args& a) {
    expectArgs(a, 1, 1, "key F1");
    const KeyTarget* target = nullptr;
    for (const KeyTarget& k : kKeyTargets)
        if (!a[1].quoted && a[1].text == k.name) target = &k;
    if (!target) throw ScriptError("unknown key '" + a[1].text + "' (F1)");
    if (!r.start()) return false;
    target->handler(r.game());
    return true;
}

bool tickCommand(ReplaySession& r, const Args& a) {
    expectArgs(a, 0, 1, "tick [N]");
    // With no argument one tick runs; tick 0 still starts the game but passes no time.
    const std::uint64_t n = a.size() > 1 ? parseWholeArg<std::uint64_t>(a[1], "tick count") : 1;
    if (!r.start()) return false;
    for (std::uint64_t k = 0; k < n; ++k) {
        // Time passes whether or not the game's timer is running.
        r.clock().advance(kTickMs);
        if (r.frontEnd().timerEnabled()) onTimerTick(r.game());
        // Quit is checked after each tick, so the ticks after the one that asked to quit neither
        // run nor pass time.
        if (r.frontEnd().quitRequested()) return false;
    }
    return true;
}

bool setCommand(ReplaySession& r, const Args& a) {
    // A name and a value at least; the exact count depends on the field's rank and is checked once
    // the field is found.
    if (a.size() < 3) throw ScriptError("usage: set FIELD [I [J]] VALUE");
    const std::string& name = a[1].text;
    const StateField* f = a[1].quoted ? nullptr : findStateField(name);
    if (!f) throw ScriptError("unknown field '" + name + "'");
    // Command, name, rank indices and value: for a rank-2 field, set F 1 2 V has five tokens.
    if (a.size() != 3 + f->rank)
        throw ScriptError("field '" + name + "' takes " + std::to_string(f->rank) +
                          (f->rank == 1 ? " index" : " indices") + " and a value");
    std::vector<int> index;
    for (std::size_t k = 0; k < f->rank; ++k) index.push_back(parseWholeArg<int>(a[2 + k], "index"));
    const Token& value = a.back();
    // The value's quoting must agree with the field's type, so a string and a number cannot be
    // confused.
    if (value.quoted && f->type != FieldType::kString)
        throw ScriptError("field '" + name + "' takes a number, not a string");
    if (!value.quoted && f->type == FieldType::kString)
        throw ScriptError("field '" + name + "' takes a string in double quotes");
    if (!r.start()) return false;
    // assignElement's format and range errors become script errors, so runReplay reports them with
    // the line number and status 2 rather than as a game failure.
    try {
        assignElement(r.game().s, *f, index, value.text);
    } catch (const std::invalid_argument& e) {
        throw ScriptError(e.what());
    } catch (const std::out_of_range& e) {
        throw ScriptError(e.what());
    }
    return true;
}

bool redrawCommand(ReplaySession& r, const Args& a) {
    expectArgs(a, 0, 0, "redraw");
    if (!r.start()) return false;
    redrawMap(r.game());
    return true;
}

bool scaleCommand(ReplaySession& r, const Args& a) {
    expectArgs(a, 1, 1, "scale N");
    // The game is not started, so the scale can be set before startup, and restart carries it over
    // to a new game.
    const int scale = parseWholeArg<int>(a[1], "scale");
    if (scale < 1 || scale > kMaxScale)
        throw ScriptError("scale " + a[1].text + " is outside 1.." + std::to_string(kMaxScale));
    r.setWindowScale(scale);
    return true;
}

// The window's picture at the window scale, as the window shows it: drawn at that scale from the moment
// the scale was set, what was there before enlarged.
Image windowPicture(ReplaySession& r) {
    return r.windowScale() == 1 ? composeWindow(r.game().surf) : composeScaledWindow(r.game().surf);
}

bool shotCommand(ReplaySession& r, const Args& a) {
    expectArgs(a, 2, 2, "shot map|panel|sheet|window FILE");
    const std::string& surface = a[1].text;
    if (surface != "map" && surface != "panel" && surface != "sheet" && surface != "window")
        throw ScriptError("unknown surface '" + surface + "' (map, panel, sheet or window)");
    if (!r.start()) return false;
    const Surfaces& s = r.game().surf;
    // map, panel and sheet are the game's own surfaces as they are held; only window goes through
    // windowPicture.
    const Image picture = surface == "map"     ? s.P1.img
                          : surface == "panel" ? s.P2.img
                          : surface == "sheet" ? s.P3.img
                                               : windowPicture(r);
    if (!writePng(picture, a[2].text)) throw ScriptError("cannot write '" + a[2].text + "'");
    return true;
}

bool dumpCommand(ReplaySession& r, const Args& a) {
    expectArgs(a, 1, 1, "dump FILE");
    if (!r.start()) return false;
    // takeLog empties both logs, so each dump lists only the effects and music commands since the
    // previous dump or the session's start.
    const JsonMember extra[] = {{"effects", jsonArray(r.effects().takeLog())},
                                {"music", jsonArray(r.music().takeLog())}};
    std::ofstream out(a[1].text, std::ios::binary | std::ios::trunc);
    writeStateJson(r.game().s, out, extra);
    // Closing before the check makes a failed final flush count as a write failure, as does a file
    // that could not be opened.
    out.close();
    if (!out) throw ScriptError("cannot write '" + a[1].text + "'");
    return true;
}

bool closeCommand(ReplaySession& r, const Args& a) {
    expectArgs(a, 0, 0, "close");
    // Runs the game's exit before replacing it, as closing the window would; kill below replaces
    // the game without that step. Both keep the run going, with a fresh game that starts up at its
    // next command.
    r.restart(true);
    return true;
}

bool killCommand(ReplaySession& r, const Args& a) {
    expectArgs(a, 0, 0, "kill");
    r.restart(false);
    return true;
}

bool exitCommand(ReplaySession& r, const Args& a) {
    expectArgs(a, 0, 0, "exit");
    // Always ends the run; exitGame runs only when startup did not already quit.
    if (r.start()) exitGame(r.game());
    return false;
}

struct Command {
    std::string_view name;
    bool (*run)(ReplaySession&, const Args&);
};

// Looked up linearly by exact, unquoted command name.
constexpr Command kCommands[] = {
    {"seed", &seedCommand}, {"rnd", &rndCommand},   {"press", &pressCommand},   {"key", &keyCommand},
    {"tick", &tickCommand}, {"set", &setCommand},   {"redraw", &redrawCommand}, {"shot", &shotCommand},
    {"dump", &dumpCommand}, {"exit", &exitCommand}, {"scale", &scaleCommand},   {"close", &closeCommand},
    {"kill", &killCommand},
};

}  // namespace

// The game receives pointers to this session's own services through platform(), so the session
// must outlive it, which holding it in game_ ensures.
ReplaySession::ReplaySession() : font_(openJapaneseFont()), game_(std::make_unique<Game>(platform())) {}

void ReplaySession::restart(bool unload) {
    // By the time a window can be closed the program has started up; so has the game here.
    if (unload && start()) exitGame(*game_);
    // The scale is read from the old game before it is replaced and then applied to the new game's
    // surfaces.
    const int scale = windowScale();
    game_ = std::make_unique<Game>(platform());
    game_->surf.setScale(scale);
    frontEnd_.reopen();
    // Stops the device directly and unrecorded; commands logged by the old program stay in the log
    // until the next dump takes them.
    music_.silence();
    // The new game starts up at the next command that needs it, reading the current folder again.
    started_ = false;
}

Platform ReplaySession::platform() {
    Platform pf;
    pf.frontEnd = &frontEnd_;
    pf.font = font_.get();
    pf.music = &music_;
    pf.effects = &effects_;
    pf.random = &random_;
    pf.clock = &clock_;
    return pf;
}

bool ReplaySession::start() {
    if (!started_) {
        started_ = true;
        std::error_code ec;
        const std::filesystem::path dir = std::filesystem::current_path(ec);
        // Falls back to "." when the working directory cannot be determined.
        startUp(*game_, ec ? std::string(".") : dir.string());
    }
    // Keeps returning false after any quit, so every later command that needs the game stops
    // there.
    return !frontEnd_.quitRequested();
}

void ReplaySession::finish() {
    // A script that ends without exit still starts the game once, so even an empty script runs
    // startup; once the run is over, nothing more happens.
    if (!over_) start();
}

bool ReplaySession::runLine(std::string_view line) {
    // Lines after the run has ended are errors rather than being silently ignored.
    if (over_) throw ScriptError("the run is over");
    const Args tokens = tokenize(line);
    if (tokens.empty()) return true;
    const Command* command = nullptr;
    for (const Command& c : kCommands)
        if (!tokens[0].quoted && tokens[0].text == c.name) command = &c;
    if (!command) throw ScriptError("unknown command '" + tokens[0].text + "'");
    // A quit requested during a command that returned true also ends the run.
    if (!command->run(*this, tokens) || frontEnd_.quitRequested()) over_ = true;
    // The game survives its faults, but a run must not: a fault would hide behind an ordinary ending.
    if (const std::vector<std::string> faults = frontEnd_.takeFaults(); !faults.empty())
        throw GameFault("a fault was caught: " + faults.front());
    return !over_;
}

int runReplay(std::string_view script, std::ostream& err) {
    // A byte-order mark some editors put first is not part of the first command.
    if (script.starts_with("\xEF\xBB\xBF")) script.remove_prefix(3);
    std::size_t lineNo = 0;
    try {
        ReplaySession session;
        while (!script.empty()) {
            ++lineNo;
            // The last line may lack a newline, in which case the rest of the script is taken
            // whole; a CRLF ending loses its carriage return below.
            const std::size_t eol = script.find('\n');
            std::string_view line = script.substr(0, eol);
            script.remove_prefix(eol == std::string_view::npos ? script.size() : eol + 1);
            if (line.ends_with('\r')) line.remove_suffix(1);
            try {
                // A false result ends the replay with status 0, and later lines are not read.
                if (!session.runLine(line)) return 0;
            } catch (const ScriptError& e) {
                // Script errors give status 2 with the line number; a fatal error or a game
                // failure gives status 1.
                err << "line " << lineNo << ": " << e.what() << "\n";
                return 2;
            }
        }
        // Reset so that a failure during finish is not blamed on the last line.
        lineNo = 0;
        session.finish();
        return 0;
    } catch (const FatalError& e) {
        err << "mirandel-replay: " << e.what() << "\n";
        return 1;
    } catch (const std::exception& e) {
        if (lineNo) err << "line " << lineNo << ": ";
        err << "the game failed: " << e.what() << "\n";
        return 1;
    }
}

}  // namespace mirandel
