// Opening and closing the sound output shared by the music and the effects.
#pragma once

namespace mirandel {

// Opens SDL's audio and the mixer. Falls back to a silent output when there is no sound card; returns false
// only when even that fails, and the game then runs without sound.
bool openAudio();
void closeAudio();
// Whether the mixer is open; sounds must be freed before it closes, and never after.
bool audioIsOpen();

}  // namespace mirandel
