#include "platform/anim/Juggler.h"

#include "platform/anim/DelayedCall.h"
#include "platform/anim/Tween.h"
#include "platform/log/Log.h"
#include "platform/log/UncaughtError.h"

#include <cmath>
#include <string>

namespace platform {

Juggler::~Juggler() {
    for (const auto& object : m_objects) {
        if (object) {
            object->m_juggler = nullptr;
        }
    }
}

void Juggler::add(std::shared_ptr<Animatable> object) {
    if (!object || contains(*object)) {
        return;
    }
    if (object->m_juggler != nullptr) {
        object->m_juggler->remove(*object);
    }
    object->m_juggler = this;
    m_index.emplace(object.get(), m_objects.size());
    m_objects.push_back(std::move(object));
}

void Juggler::remove(Animatable& object) {
    const auto found = m_index.find(&object);
    if (found == m_index.end()) {
        return;
    }
    object.m_juggler = nullptr;
    // The slot is emptied, not erased, so a frame that is running keeps its place; the object
    // itself lives on in that frame's own reference until its advance returns.
    auto removed = std::move(m_objects[found->second]);
    m_index.erase(found);
    m_hasGaps = true;
    if (m_advancing == 0) {
        compact();
    }
}

bool Juggler::contains(const Animatable& object) const { return m_index.contains(&object); }

void Juggler::purge() {
    for (auto& object : m_objects) {
        if (object) {
            object->m_juggler = nullptr;
            object.reset();
        }
    }
    m_index.clear();
    m_hasGaps = true;
    if (m_advancing == 0) {
        compact();
    }
}

std::shared_ptr<Tween> Juggler::tween(std::shared_ptr<Tweenable> target, double seconds, Transition transition) {
    auto tween = std::make_shared<Tween>(std::move(target), seconds, transition);
    add(tween);
    return tween;
}

std::shared_ptr<DelayedCall> Juggler::delayCall(std::function<void()> call, double seconds) {
    auto delayed = std::make_shared<DelayedCall>(std::move(call), seconds);
    add(delayed);
    return delayed;
}

void Juggler::killTweens(const Tweenable& target) {
    std::vector<Animatable*> doomed;
    for (const auto& object : m_objects) {
        const auto* tween = dynamic_cast<const Tween*>(object.get());
        if (tween != nullptr && tween->isTweening(target)) {
            doomed.push_back(object.get());
        }
    }
    for (auto* object : doomed) {
        remove(*object);
    }
}

bool Juggler::containsTweens(const Tweenable& target) const {
    for (const auto& object : m_objects) {
        const auto* tween = dynamic_cast<const Tween*>(object.get());
        if (tween != nullptr && tween->isTweening(target)) {
            return true;
        }
    }
    return false;
}

void Juggler::advanceTime(double seconds) {
    if (!std::isfinite(seconds) || seconds < 0.0) {
        logWarning("juggler: refused a frame step of " + std::to_string(seconds) + " s");
        return;
    }
    ++m_advancing;
    const std::size_t count = m_objects.size();
    for (std::size_t i = 0; i < count; ++i) {
        // A strong reference for the call: the object may remove itself or be removed meanwhile.
        const std::shared_ptr<Animatable> object = m_objects[i];
        if (object) {
            advanceOne(*object, seconds);
        }
    }
    --m_advancing;
    if (m_advancing == 0 && m_hasGaps) {
        compact();
    }
}

void Juggler::advanceOne(Animatable& object, double seconds) {
    // Like a listener, an animatable that throws is reported and the frame goes on.
    runGuarded("juggler: an animation", [&] { object.advanceTime(seconds); });
}

void Juggler::compact() {
    std::erase_if(m_objects, [](const auto& object) { return !object; });
    for (std::size_t i = 0; i < m_objects.size(); ++i) {
        m_index[m_objects[i].get()] = i;
    }
    m_hasGaps = false;
}

} // namespace platform
