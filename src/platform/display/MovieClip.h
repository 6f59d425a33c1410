// An animated symbol of a layout library: a timeline of frames (counted from 0) over a fixed set
// of parts. Entering a frame shows the parts the frame places, where it places them, hides the
// others and raises the frame's events on the clip as DisplayEvents named after them (not
// bubbling, with the event's argument as data). Parts are found by name whether or not the
// current frame shows them, so code can put things into anchors ("fire", "txt"); children that
// code adds to the clip itself stay above its parts.
//
// A clip runs on its library's ClipClock: it starts stopped on frame 0, plays at the library's
// rate (a change applies at once), and each frame lasts 1 / rate seconds. At the end of its last
// frame a looping clip (the default) starts again from frame 0; one that does not loop stops on
// its last frame and calls its completion function. The clip must be owned by a shared_ptr to
// play; a clip nothing holds any more stops.
#pragma once

#include "platform/display/ClipClock.h"
#include "platform/display/ClipFrame.h"
#include "platform/display/DisplayObjectContainer.h"

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

class MovieClip : public DisplayObjectContainer {
public:
    // Placements of parts that do not exist are dropped with one warning.
    MovieClip(std::shared_ptr<ClipClock> clock, std::vector<std::shared_ptr<DisplayObject>> parts,
              std::vector<ClipFrame> frames);
    ~MovieClip() override;

    void play();
    void stop();
    // A frame or label the clip does not have is logged and changes nothing.
    void gotoAndPlay(int frame);
    void gotoAndPlay(std::string_view label);
    void gotoAndStop(int frame);
    void gotoAndStop(std::string_view label);

    int currentFrame() const { return m_currentFrame; }
    int totalFrames() const { return static_cast<int>(m_frames.size()); }
    bool isPlaying() const { return m_playing; }
    bool loop() const { return m_loop; }
    void setLoop(bool loop) { m_loop = loop; }
    // The label of the last labelled frame at or before the current one; empty when none.
    std::string currentLabel() const;
    std::optional<int> frameOfLabel(std::string_view label) const;
    // Called when a clip that does not loop has played its last frame; empty clears it.
    void setCompleteFunction(std::function<void()> onComplete) { m_onComplete = std::move(onComplete); }

    const std::shared_ptr<ClipClock>& clock() const { return m_clock; }
    const std::vector<std::shared_ptr<DisplayObject>>& parts() const { return m_parts; }
    std::shared_ptr<DisplayObject> getChildByName(std::string_view name) const override;

    // Stops the clip and drops its completion function, then disposes its parts and children.
    void dispose() override;

private:
    class Player;

    // Takes the steps the player's time has come to.
    void stepWhileDue();
    void stepForward();
    // Whether the next step raises frame events or calls the completion function.
    bool nextStepRunsHandlers() const {
        const std::size_t next = static_cast<std::size_t>(m_currentFrame) + 1;
        if (next < m_frames.size()) {
            return m_raisesEvents && !m_frames[next].events.empty();
        }
        // The end of a clip that does not loop calls its completion function.
        return !m_loop || (m_raisesEvents && !m_frames.front().events.empty());
    }
    void enterFrame(int frame);
    // Sorts a frame's placements by the part they place, keeping the last of each part's.
    static void inPartOrder(std::vector<ClipPlacement>& placements);
    void applyPlacements(int frame);
    void raiseEvents(int frame);
    bool hasFrame(int frame, const char* operation) const;
    void startPlayer();
    void stopPlayer();
    // The next step is due a whole frame from now.
    void restartFrameTime();

    // What every step of a playing clip reads comes first, together, on the clip's first two cache
    // lines past the container's: its player has the juggler ask for them ahead of the step.
    std::shared_ptr<ClipClock> m_clock;
    std::shared_ptr<Player> m_player;
    int m_currentFrame = 0;
    // Counts frame changes, so the events of a frame stop once a handler has moved the playhead.
    unsigned m_frameChanges = 0;
    bool m_playing = false;
    bool m_loop = true;
    // Whether any frame raises events: the steps of a clip without them never read its frames.
    bool m_raisesEvents = false;
    std::vector<std::shared_ptr<DisplayObject>> m_parts;
    // Every frame's placements one frame after the other, each frame's in the order of the parts
    // they place: frame f places m_placements[m_frameStarts[f]] up to m_frameStarts[f + 1].
    std::vector<ClipPlacement> m_placements;
    std::vector<std::size_t> m_frameStarts;
    // The frames' labels and events.
    std::vector<ClipFrame> m_frames;
    std::function<void()> m_onComplete;
};

} // namespace platform
