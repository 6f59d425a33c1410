/*
 * Puts a clip and an optional skip button on the stage and turns engine frames and touches into
 * the two signals of the player. The frame connection made in the constructor drives report(),
 * which reads whichever clip is watched. A press is noted by the button's listener but released by
 * the stage's, with m_pressed linking the two. close() undoes it all, and the destructor runs it
 * too.
 */
#include "platform/video/ClipPlayer.h"

#include "platform/display/MovieClip.h"
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"
#include "platform/display/TouchEvent.h"

#include <algorithm>

namespace platform {

ClipPlayer::ClipPlayer(Stage& stage, Signal<double>& frames) : m_stage(stage) {
    m_frames = frames.add([this](double) { report(); });
}

ClipPlayer::~ClipPlayer() {
    close();
}

// The tighter of the two ratios wins. A 400x300 content in an 800x900 box at 0,0 gives min(2, 3) =
// 2, so it becomes 800x600 at x 0, y 150.
Rect ClipPlayer::fitInside(double contentWidth, double contentHeight, const Rect& box) {
    if (!(contentWidth > 0) || !(contentHeight > 0)) {
        return {box.x, box.y, 0, 0};
    }
    const double scale = std::min(box.width / contentWidth, box.height / contentHeight);
    const double width = contentWidth * scale;
    const double height = contentHeight * scale;
    return {box.x + (box.width - width) / 2, box.y + (box.height - height) / 2, width, height};
}

void ClipPlayer::show(const std::shared_ptr<MovieClip>& clip, double width, double height, const Rect& box) {
    m_clip = clip;
    const Rect fitted = fitInside(width, height, box);
    clip->setX(fitted.x);
    clip->setY(fitted.y);
    // The fit keeps proportions, so the width alone gives the scale for both axes. A width of 0
    // leaves the scale at 1 instead of dividing by zero.
    const double scale = width > 0 ? fitted.width / width : 1;
    clip->setScaleX(scale);
    clip->setScaleY(scale);
    m_stage.addChild(clip);
    watch(clip);
}

void ClipPlayer::watch(const std::shared_ptr<MovieClip>& clip) {
    m_watched = clip;
}

void ClipPlayer::showSkipButton(const std::shared_ptr<DisplayObject>& picture, Point centre) {
    m_skipButton = std::make_shared<Sprite>();
    m_skipButton->setName(SKIP_BUTTON);
    const Rect size = picture->getBounds(picture.get());
    // Moved back by half its size, the picture shrinks around the button's centre when pressed,
    // not towards a corner.
    picture->setX(-size.width / 2);
    picture->setY(-size.height / 2);
    m_skipButton->addChild(picture);
    m_skipButton->setX(centre.x);
    m_skipButton->setY(centre.y);
    m_stage.addChild(m_skipButton);
    m_touches += m_skipButton->addEventListener(TouchEvent::TOUCH, [this](const Event& event) { onButtonTouch(event); });
    m_touches += m_stage.addEventListener(TouchEvent::TOUCH, [this](const Event& event) { onStageTouch(event); });
}

void ClipPlayer::report() {
    if (m_watched) {
        m_frame.dispatch(FrameReport{m_watched->currentFrame(), m_watched->totalFrames(), m_watched->currentLabel()});
    }
}

void ClipPlayer::onButtonTouch(const Event& event) {
    const auto* touch = TouchEvent::from(event);
    if (touch != nullptr && m_skipButton && touch->getTouch(*m_skipButton, TouchPhase::Began)) {
        m_pressed = true;
        m_skipButton->setScaleX(PRESSED_SCALE);
        m_skipButton->setScaleY(PRESSED_SCALE);
    }
}

// Every touch bubbles up to the stage, so a release anywhere lets go of the button; one over it
// is the click (measured at the button's own size).
void ClipPlayer::onStageTouch(const Event& event) {
    const auto* touch = TouchEvent::from(event);
    if (touch == nullptr || !m_pressed || !m_skipButton) {
        return;
    }
    const auto ended = std::find_if(touch->touches.begin(), touch->touches.end(),
                                    [](const Touch& one) { return one.phase == TouchPhase::Ended; });
    if (ended == touch->touches.end()) {
        return;
    }
    m_pressed = false;
    m_skipButton->setScaleX(1);
    m_skipButton->setScaleY(1);
    // A touch keeps the target it began on, so where it ends decides the click.
    if (m_skipButton->getBounds(&m_stage).contains(ended->global)) {
        m_skip.dispatch();
    }
}

// Listeners go first, so no frame or touch arrives while the parts come off. Members are reset as
// they go, so a second call finds nothing left to remove. Frames are connected only in the
// constructor, so a closed player reports no more.
void ClipPlayer::close() {
    m_touches.disconnectAll();
    m_frames.disconnect();
    m_watched.reset();
    if (m_skipButton) {
        m_skipButton->removeFromParent(true);
        m_skipButton.reset();
    }
    if (m_clip) {
        m_clip->removeFromParent();
        m_clip.reset();
    }
}

} // namespace platform
