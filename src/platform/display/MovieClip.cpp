#include "platform/display/MovieClip.h"

#include "platform/log/Log.h"
#include "platform/memory/Prefetch.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace platform {
namespace {

// Frame times add up in floating point; a frame that is due to the last bit still counts.
constexpr double kTimeSlack = 1e-9;

} // namespace

// What the juggler holds for a playing clip. It does not hold the clip: a clip that nothing else
// holds stops instead of playing on unseen, as its destructor takes the player off the juggler.
// It keeps the clip's time since its last step, so a display frame that ends before the clip's
// next step is due does not touch the clip at all.
class alignas(kCacheLine) MovieClip::Player final : public Animatable {
public:
    Player(MovieClip& clip, const ClipClock& clock) : m_clip(clip), m_clock(clock) {
        setFirstRead(&clip.m_clock);
    }

    void advanceTime(double seconds) override {
        m_elapsed += seconds;
        if (m_elapsed + kTimeSlack >= m_clock.frameSeconds()) {
            m_clip.stepWhileDue();
        }
    }

private:
    friend class MovieClip;

    MovieClip& m_clip;
    const ClipClock& m_clock;
    double m_elapsed = 0.0;
};

MovieClip::MovieClip(std::shared_ptr<ClipClock> clock, std::vector<std::shared_ptr<DisplayObject>> parts,
                     std::vector<ClipFrame> frames)
    : m_clock(std::move(clock)), m_parts(std::move(parts)), m_frames(std::move(frames)) {
    std::size_t dropped = 0;
    m_frameStarts.reserve(m_frames.size() + 1);
    for (ClipFrame& frame : m_frames) {
        dropped += std::erase_if(frame.placements, [this](const ClipPlacement& placement) {
            return placement.part < 0 || static_cast<std::size_t>(placement.part) >= m_parts.size() ||
                   !m_parts[static_cast<std::size_t>(placement.part)];
        });
        inPartOrder(frame.placements);
        m_frameStarts.push_back(m_placements.size());
        m_placements.insert(m_placements.end(), frame.placements.begin(), frame.placements.end());
        frame.placements = {};
        m_raisesEvents = m_raisesEvents || !frame.events.empty();
    }
    m_frameStarts.push_back(m_placements.size());
    if (dropped > 0) {
        logWarning("movie clip: dropped " + std::to_string(dropped) + " placements of parts it does not have");
    }
    if (!m_frames.empty()) {
        applyPlacements(0);
    }
}

MovieClip::~MovieClip() {
    if (m_player) {
        m_player->kill();
    }
}

void MovieClip::play() {
    if (m_frames.empty()) {
        return;
    }
    m_playing = true;
    startPlayer();
}

void MovieClip::stop() {
    m_playing = false;
    restartFrameTime();
    stopPlayer();
}

void MovieClip::gotoAndPlay(int frame) {
    if (!hasFrame(frame, "gotoAndPlay")) {
        return;
    }
    m_playing = true;
    restartFrameTime();
    startPlayer();
    enterFrame(frame);
}

void MovieClip::gotoAndStop(int frame) {
    if (!hasFrame(frame, "gotoAndStop")) {
        return;
    }
    stop();
    enterFrame(frame);
}

void MovieClip::gotoAndPlay(std::string_view label) {
    if (const auto frame = frameOfLabel(label)) {
        gotoAndPlay(*frame);
    } else {
        logWarning("movie clip \"" + name() + "\": gotoAndPlay to a label it does not have: " + std::string(label));
    }
}

void MovieClip::gotoAndStop(std::string_view label) {
    if (const auto frame = frameOfLabel(label)) {
        gotoAndStop(*frame);
    } else {
        logWarning("movie clip \"" + name() + "\": gotoAndStop to a label it does not have: " + std::string(label));
    }
}

bool MovieClip::hasFrame(int frame, const char* operation) const {
    if (frame >= 0 && frame < totalFrames()) {
        return true;
    }
    logWarning("movie clip \"" + name() + "\": " + operation + " to frame " + std::to_string(frame) + " of " +
               std::to_string(totalFrames()));
    return false;
}

std::string MovieClip::currentLabel() const {
    for (int frame = m_currentFrame; frame >= 0 && frame < totalFrames(); --frame) {
        if (!m_frames[static_cast<std::size_t>(frame)].label.empty()) {
            return m_frames[static_cast<std::size_t>(frame)].label;
        }
    }
    return {};
}

std::optional<int> MovieClip::frameOfLabel(std::string_view label) const {
    for (std::size_t frame = 0; frame < m_frames.size(); ++frame) {
        if (!label.empty() && m_frames[frame].label == label) {
            return static_cast<int>(frame);
        }
    }
    return std::nullopt;
}

std::shared_ptr<DisplayObject> MovieClip::getChildByName(std::string_view name) const {
    if (auto child = DisplayObjectContainer::getChildByName(name)) {
        return child;
    }
    for (const auto& part : m_parts) {
        if (part && part->name() == name && (part->parent() == nullptr || part->parent() == this)) {
            return part;
        }
    }
    return nullptr;
}

void MovieClip::dispose() {
    stop();
    m_onComplete = nullptr;
    DisplayObjectContainer::dispose();
    for (const auto& part : m_parts) {
        if (part && part->parent() == nullptr) {
            part->dispose();
        }
    }
}

void MovieClip::startPlayer() {
    if (!m_clock) {
        logWarning("movie clip \"" + name() + "\" has no clock and cannot play");
        m_playing = false;
        return;
    }
    if (!m_player) {
        if (weak_from_this().expired()) {
            logWarning("movie clip \"" + name() + "\" is not held by a shared_ptr and cannot play");
            m_playing = false;
            return;
        }
        m_player = std::make_shared<Player>(*this, *m_clock);
    }
    m_clock->juggler().add(m_player);
}

void MovieClip::stopPlayer() {
    if (m_player) {
        m_player->kill();
    }
}

void MovieClip::restartFrameTime() {
    if (m_player) {
        m_player->m_elapsed = 0.0;
    }
}

void MovieClip::stepWhileDue() {
    if (!m_playing || m_frames.empty()) {
        stopPlayer();
        return;
    }
    // What a step reads beyond the playhead, asked for at once rather than each in its turn:
    // the clip's own fields (its count of changes), its parts, children and frame starts.
    prefetchLines(this);
    prefetchLines(m_parts.data());
    prefetchLines(children().data());
    prefetchLines(m_frameStarts.data());
    // The player lives as long as the clip: its time stays valid whatever a handler does.
    double& elapsed = m_player->m_elapsed;
    const double cycle = m_clock->frameSeconds() * static_cast<double>(m_frames.size());
    if (m_loop && elapsed >= 2.0 * cycle) {
        // After a long pause (the application in the background) whole cycles are skipped, with
        // their events, rather than played through in one frame.
        elapsed = cycle + std::fmod(elapsed, cycle);
    }
    // Held from the first step that runs a handler on: one may drop the last reference to the
    // clip, which must live until this call is done with it.
    std::shared_ptr<DisplayObject> keepAlive;
    // The rate is read again for every frame: a handler may change it.
    while (m_playing && elapsed + kTimeSlack >= m_clock->frameSeconds()) {
        elapsed -= m_clock->frameSeconds();
        if (!keepAlive && nextStepRunsHandlers()) {
            keepAlive = protect();
        }
        stepForward();
    }
}


void MovieClip::stepForward() {
    if (m_currentFrame + 1 < totalFrames()) {
        enterFrame(m_currentFrame + 1);
        return;
    }
    if (m_loop) {
        enterFrame(0);
        return;
    }
    stop();
    const auto onComplete = m_onComplete;
    if (onComplete) {
        onComplete();
    }
}

void MovieClip::enterFrame(int frame) {
    m_currentFrame = frame;
    ++m_frameChanges;
    applyPlacements(frame);
    if (m_raisesEvents) {
        raiseEvents(frame);
    }
}

void MovieClip::inPartOrder(std::vector<ClipPlacement>& placements) {
    std::stable_sort(placements.begin(), placements.end(),
                     [](const ClipPlacement& a, const ClipPlacement& b) { return a.part < b.part; });
    // Of several placements of one part, the last one given counts.
    std::vector<ClipPlacement> lastOfEachPart;
    for (std::size_t i = 0; i < placements.size(); ++i) {
        if (i + 1 == placements.size() || placements[i + 1].part != placements[i].part) {
            lastOfEachPart.push_back(placements[i]);
        }
    }
    placements = std::move(lastOfEachPart);
}

void MovieClip::applyPlacements(int frame) {
    // The placements are in the order of the parts they place: one pass over both.
    const ClipPlacement* next = m_placements.data() + m_frameStarts[static_cast<std::size_t>(frame)];
    const ClipPlacement* const end = m_placements.data() + m_frameStarts[static_cast<std::size_t>(frame) + 1];
    // Every part's lines are asked for at once, rather than each in its turn.
    for (const auto& part : m_parts) {
        prefetchLines(part.get(), 2);
    }
    std::size_t slot = 0;
    // The parts never change after the clip is made.
    std::size_t index = 0;
    for (const auto& part : m_parts) {
        const ClipPlacement* placement = nullptr;
        if (next != end && static_cast<std::size_t>(next->part) == index) {
            placement = next++;
        }
        ++index;
        // A part that code has taken elsewhere is left where it is.
        if (!part || (part->parent() != nullptr && part->parent() != this)) {
            continue;
        }
        if (placement == nullptr) {
            detachQuietly(part.get());
            continue;
        }
        if (slot >= children().size() || children()[slot] != part) {
            insertQuietly(part, static_cast<int>(slot));
        }
        // Most frames change a part's place and nothing else: what stays is not written at all
        // (each setter would only find it unchanged).
        DisplayObject& shown = *part;
        if (shown.x() != placement->x || shown.y() != placement->y) {
            shown.setPosition(placement->x, placement->y);
        }
        if (shown.scaleX() != placement->scaleX) {
            shown.setScaleX(placement->scaleX);
        }
        if (shown.scaleY() != placement->scaleY) {
            shown.setScaleY(placement->scaleY);
        }
        if (shown.rotation() != placement->rotation) {
            shown.setRotation(placement->rotation);
        }
        if (shown.alpha() != placement->alpha) {
            shown.setAlpha(placement->alpha);
        }
        ++slot;
    }
}

void MovieClip::raiseEvents(int frame) {
    const auto& events = m_frames[static_cast<std::size_t>(frame)].events;
    if (events.empty()) {
        return;
    }
    const unsigned entered = m_frameChanges;
    // The frames never change after construction, so the list stays valid; the clip itself is
    // kept alive in case a handler drops the last reference to it.
    const auto protector = protect();
    for (const ClipFrameEvent& event : events) {
        if (m_frameChanges != entered) {
            return;
        }
        dispatchEventWith(event.name, false, event.data);
    }
}

} // namespace platform
