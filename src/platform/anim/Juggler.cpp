#include "platform/anim/Juggler.h"

#include "platform/anim/DelayedCall.h"
#include "platform/anim/Tween.h"
#include "platform/log/Log.h"
#include "platform/log/UncaughtError.h"
#include "platform/memory/Prefetch.h"

#include <algorithm>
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
    // The slot is emptied, not erased, so a frame that is running keeps its place; an object
    // whose advance runs lives on until that advance returns.
    auto removed = std::move(m_objects[found->second]);
    m_index.erase(found);
    m_hasGaps = true;
    if (m_advancing == 0) {
        compact();
    }
    release(std::move(removed));
}

bool Juggler::isRunning(const Animatable* object) const {
    return object == m_current || std::find(m_outer.begin(), m_outer.end(), object) != m_outer.end();
}

void Juggler::release(std::shared_ptr<Animatable>&& object) {
    if (object && m_advancing > 0 && isRunning(object.get())) {
        m_held.push_back(std::move(object));
        return;
    }
    const auto dropped = std::move(object);
}

void Juggler::releaseHeld(const Animatable* object) {
    // Taken out first: the last reference may go, and a destructor may come back here.
    std::vector<std::shared_ptr<Animatable>> dropped;
    for (auto& held : m_held) {
        if (held.get() == object) {
            dropped.push_back(std::move(held));
        }
    }
    std::erase_if(m_held, [](const auto& held) { return !held; });
}

bool Juggler::contains(const Animatable& object) const { return m_index.contains(&object); }

void Juggler::purge() {
    std::vector<std::shared_ptr<Animatable>> removed;
    removed.reserve(m_index.size());
    for (auto& object : m_objects) {
        if (object) {
            object->m_juggler = nullptr;
            removed.push_back(std::move(object));
        }
    }
    m_index.clear();
    m_hasGaps = true;
    if (m_advancing == 0) {
        compact();
    }
    for (auto& object : removed) {
        release(std::move(object));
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
    if (m_advancing > 0) {
        m_outer.push_back(m_current);
    }
    ++m_advancing;
    const std::size_t count = m_objects.size();
    for (std::size_t i = 0; i < count; ++i) {
        // The object may remove itself or be removed meanwhile: release() then keeps it alive
        // until this call returns.
        Animatable* const object = m_objects[i].get();
        // Two steps ahead: the first lines of the object after the next are on their way, and
        // those the next one reads first elsewhere (its first lines came one step ago).
        if (i + 2 < count) {
            prefetchLines(m_objects[i + 2].get(), 2);
        }
        if (i + 1 < count && m_objects[i + 1] != nullptr) {
            prefetchLines(m_objects[i + 1]->m_firstRead, 2);
        }
        if (object != nullptr) {
            m_current = object;
            advanceOne(*object, seconds);
            if (!m_held.empty()) {
                releaseHeld(object);
            }
        }
    }
    --m_advancing;
    if (m_advancing > 0) {
        m_current = m_outer.back();
        m_outer.pop_back();
    } else {
        m_current = nullptr;
    }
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
