// The platform services of the replay driver: nothing is shown or heard, everything the game asks for is
// recorded, and time and chance follow the script so that a replay is the same on every run.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "frontends/common/timed_music.h"
#include "platform/platform.h"
#include "state/scripted_random.h"

namespace mirandel {

// A window that is never seen. The timer starts enabled, as the real window's does. Reported faults are
// kept until taken, so that a run or a test can fail on them.
class HeadlessFrontEnd : public FrontEnd {
  public:
    void present() override {}
    void pumpEvents() override {}
    void setTimerEnabled(bool on) override { timerEnabled_ = on; }
    void quit() override { quitRequested_ = true; }
    void reportFault(std::string_view what) override { faults_.emplace_back(what); }

    bool timerEnabled() const { return timerEnabled_; }
    bool quitRequested() const { return quitRequested_; }
    // The faults reported since the last call.
    std::vector<std::string> takeFaults() { return std::exchange(faults_, {}); }
    // The program started again after a close: the timer running, no quit asked for.
    void reopen() {
        timerEnabled_ = true;
        quitRequested_ = false;
    }

  private:
    bool timerEnabled_ = true;
    bool quitRequested_ = false;
    std::vector<std::string> faults_;
};

// The music device of the window, timing each piece from its file, with an output that sounds nothing; its
// clock is the run's, so a piece "plays" for its length in ticks and the game restarts it as it would in
// the window. Every command is recorded, successful or not.
class HeadlessMusic : public MusicDevice {
  public:
    explicit HeadlessMusic(Clock& clock) : device_(output_, clock) {}

    int send(std::string_view command, std::string* reply) override;

    bool isOpen() const { return device_.isOpen(); }
    // The program ended: whatever played stops with it, unrecorded, as a new program's device starts closed.
    void silence();
    // The commands sent since the last call.
    std::vector<std::string> takeLog();

  private:
    SilentOutput output_;
    TimedMusicDevice device_;
    std::vector<std::string> log_;
};

// Effects are not played, only recorded by their soundId.
class HeadlessEffects : public EffectPlayer {
  public:
    void play(int soundId, const std::string& path, bool wait) override;
    // The soundIds played since the last call.
    std::vector<int> takeLog();

  private:
    std::vector<int> log_;
};

}  // namespace mirandel
