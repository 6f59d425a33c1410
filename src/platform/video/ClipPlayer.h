// Plays one animation clip on a native stage above the GPU display (the intro clip): the clip,
// fitted into a box keeping its proportions and centred there, goes above everything on the
// stage; on every display frame the watched clip (the clip itself, or a child clip that plays by
// itself) reports its current frame, its frame count and its current label; and an optional skip
// button of one picture, centred on its position, shrinks to 0.9 while pressed, grows back when
// the press is released anywhere on the stage, and raises onSkip when released over it. close()
// takes everything off the stage and cuts every listener; the player closes when it goes.
#pragma once

#include "platform/display/Rect.h"
#include "platform/signal/Connection.h"
#include "platform/signal/Signal.h"

#include <memory>
#include <string>

namespace platform {

class DisplayObject;
struct Event;
class MovieClip;
class Sprite;
class Stage;

class ClipPlayer {
public:
    struct FrameReport {
        int currentFrame = 0;
        int totalFrames = 0;
        std::string currentLabel;
    };
    static constexpr double PRESSED_SCALE = 0.9;
    static constexpr const char* SKIP_BUTTON = "btnskip";

    // The frames come from the display engine's frame signal, which must outlive the player.
    ClipPlayer(Stage& stage, Signal<double>& frames);
    ~ClipPlayer();
    ClipPlayer(const ClipPlayer&) = delete;
    ClipPlayer& operator=(const ClipPlayer&) = delete;

    // The largest rectangle of the content's proportions inside the box, centred in it.
    static Rect fitInside(double contentWidth, double contentHeight, const Rect& box);

    // Puts the clip, of that design size, above everything on the stage, fitted into the box;
    // the clip itself is watched until watch() names another.
    void show(const std::shared_ptr<MovieClip>& clip, double width, double height, const Rect& box);
    void watch(const std::shared_ptr<MovieClip>& clip);
    // A skip button showing the picture centred on the point of the stage.
    void showSkipButton(const std::shared_ptr<DisplayObject>& picture, Point centre);

    Signal<const FrameReport&>& onFrame() { return m_frame; }
    Signal<>& onSkip() { return m_skip; }

    const std::shared_ptr<MovieClip>& clip() const { return m_clip; }
    // Null while none is shown.
    const std::shared_ptr<Sprite>& skipButton() const { return m_skipButton; }

    void close();

private:
    void report();
    void onButtonTouch(const Event& event);
    void onStageTouch(const Event& event);

    Stage& m_stage;
    std::shared_ptr<MovieClip> m_clip;
    std::shared_ptr<MovieClip> m_watched;
    std::shared_ptr<Sprite> m_skipButton;
    bool m_pressed = false;
    Signal<const FrameReport&> m_frame{"frame"};
    Signal<> m_skip{"skip"};
    ScopedConnection m_frames;
    ConnectionBag m_touches;
};

} // namespace platform
