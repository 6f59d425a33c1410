/*
 * Starts a sound through the manager and leaves its fade-in to a tween on the juggler.
 */
#include "platform/sound/Music.h"

#include "platform/anim/Juggler.h"
#include "platform/anim/Tween.h"
#include "platform/sound/SoundManager.h"

#include <memory>

namespace platform {

void playMusic(SoundManager& sounds, Juggler& juggler, const std::string& name, double fadeSeconds) {
    // Playing first records volume 0 under the name, which the tween's target then reads; with
    // nothing recorded it would read 1.
    sounds.playSound(name, {.volume = 0, .repeats = MUSIC_REPEATS});
    auto fadeIn = std::make_shared<Tween>(sounds.volumeTarget(name), fadeSeconds);
    fadeIn->fadeTo(1);
    juggler.add(std::move(fadeIn));
}

} // namespace platform
