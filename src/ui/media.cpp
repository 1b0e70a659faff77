// Music commands and effect files. Missing files make the game silent, never stop it.
#include "ui/media.h"

#include <string>

#include "state/ui_mode.h"

namespace mirandel {

namespace {
// Media files live beside the program's start-up directory under their historical names.
std::string mediaPath(const std::string& appDir, const std::string& name) {
    // The directory and name are joined with a slash on every platform.
    return appDir + "/" + name;
}
std::string mediaPath(const Game& g, const std::string& name) {
    return mediaPath(g.s.appDir, name);
}
}  // namespace

std::string musicPath(const std::string& appDir, bool trading) {
    return mediaPath(appDir, trading ? "A_084gmw.Mid" : "B_034gmw.Mid");
}

void startMusic(Game& g) {
    // Only mode::kTrading picks the business tune; every other mode gets the construction tune.
    const std::string path = musicPath(g.s.appDir, g.s.uiMode == mode::kTrading);
    // The alias names the device that every later command (play, status, seek, stop, close)
    // addresses.
    g.pf.music->send("open " + path + " alias bgm", nullptr);
    g.pf.music->send("play bgm notify", nullptr);
    g.pf.frontEnd->setTimerEnabled(true);
}

void stopMusic(Game& g) {
    g.pf.music->send("STOP bgm", nullptr);
    g.pf.music->send("CLOSE bgm", nullptr);
}

void playEffect(Game& g) {
    std::string name = "S";
    // The effect file is named from the id, so soundId 2 gives "S2.WAV".
    name += std::to_string(g.s.soundId);
    name += ".WAV";
    g.pf.effects->play(g.s.soundId, mediaPath(g, name), false);
}

void playSound(Game& g, int soundId) {
    // The id is narrowed to Byte, so only small ids survive unchanged.
    g.s.soundId = static_cast<Byte>(soundId);
    playEffect(g);
}

void keepMusicLooping(Game& g) {
    // The 80 spaces give the reply room before the send fills it in.
    std::string reply(80, ' ');
    // A failed status query leaves the music alone; any status other than one starting "playing"
    // rewinds and plays again.
    if (g.pf.music->send("status bgm mode", &reply) != 0) return;
    if (reply.compare(0, 7, "playing") != 0) {
        g.pf.music->send("seek bgm to start", nullptr);
        g.pf.music->send("play bgm notify", nullptr);
    }
}

void playExitSound(Game& g) {
    // Effect 1 is played with true here, where playEffect passes false, because the closing sound
    // is waited for.
    g.pf.effects->play(1, mediaPath(g, "S1.WAV"), true);
}

}  // namespace mirandel
