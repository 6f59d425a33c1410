/*
 * Takes an object off its juggler, whose remove() resets m_juggler, so a repeated kill() does
 * nothing.
 */
#include "platform/anim/Animatable.h"

#include "platform/anim/Juggler.h"

namespace platform {

void Animatable::kill() {
    if (m_juggler != nullptr) {
        m_juggler->remove(*this);
    }
}

} // namespace platform
