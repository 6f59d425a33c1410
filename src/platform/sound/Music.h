// Music as the game starts it: repeated without end from volume 0 and faded to full volume on a
// juggler, so a screen's music comes in softly.
#pragma once

#include <string>

namespace platform {

class Juggler;
class SoundManager;

// As good as without end: the most repeats a play takes.
inline constexpr int MUSIC_REPEATS = 2147483647;

// Plays the registered sound of that name as music, fading it in over the seconds.
void playMusic(SoundManager& sounds, Juggler& juggler, const std::string& name, double fadeSeconds);

} // namespace platform
