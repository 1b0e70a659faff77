// Background music on the "bgm" device and the two click effects, all from files in the start-up directory.
#pragma once

#include <string>

#include "ui/game.h"

namespace mirandel {

// The piece startMusic opens for a game started in appDir: the business tune while trading, otherwise the
// construction tune.
std::string musicPath(const std::string& appDir, bool trading);
// Opens and plays the piece that fits uiMode (business music while trading), and makes sure the timer runs.
void startMusic(Game& g);
void stopMusic(Game& g);
// Plays effect soundId without waiting.
void playEffect(Game& g);
// Sets soundId and plays it: 1 for commands, 2 for picks and adjustments.
void playSound(Game& g, int soundId);
// Restarts the piece within a tick of its end, so the music loops while it stays open.
void keepMusicLooping(Game& g);
// The closing sound, waited for.
void playExitSound(Game& g);

}  // namespace mirandel
