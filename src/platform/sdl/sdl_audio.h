// Opening and closing the sound output shared by the music and the effects, and finding media files.
#pragma once

#include <string>

namespace mirandel {

// Opens SDL's audio and the mixer. Falls back to a silent output when there is no sound card; returns false
// only when even that fails, and the game then runs without sound.
bool openAudio();
void closeAudio();
// Whether the mixer is open; sounds must be freed before it closes, and never after.
bool audioIsOpen();

// The game names its media files as they were shipped ("A_084gmw.Mid", "S1.WAV"), sometimes with a
// backslash before the file name; on a case-sensitive file system the copy present may be spelled
// differently. Returns the path of the file that exists, or an empty string.
std::string findMediaFile(const std::string& path);

}  // namespace mirandel
