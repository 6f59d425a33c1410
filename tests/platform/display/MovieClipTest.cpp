/*
 * Checks how a clip plays its frames, places its parts, raises events and ends its life. Clips
 * share a clock, which gives the frame rate and runs on a juggler; the tests move time forward by
 * hand through the juggler and then read the playhead, the children or a list of events heard. A
 * frame says which parts are shown and where, and may carry a label and named events, raised
 * whenever the playhead enters it, by playing or by a jump. Clips are held by shared pointers and
 * not by the juggler, which several tests rely on.
 */
#include "platform/anim/Juggler.h"
#include "platform/display/MovieClip.h"
#include "platform/display/Quad.h"
#include "platform/display/Sprite.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>

#include <any>
#include <limits>
#include <memory>
#include <string>
#include <vector>

using platform::ClipClock;
using platform::ClipFrame;
using platform::ClipFrameEvent;
using platform::ClipPlacement;
using platform::DisplayEvent;
using platform::DisplayObject;
using platform::Event;
using platform::MovieClip;

namespace {

std::shared_ptr<DisplayObject> part(const std::string& name) {
    auto made = std::make_shared<platform::Quad>(10, 10);
    made->setName(name);
    return made;
}

// Lists the children from bottom to top. Parts that the current frame does not place are no
// children at all, so their names are missing here.
std::vector<std::string> shown(const MovieClip& clip) {
    std::vector<std::string> names;
    for (const auto& child : clip.children()) {
        names.push_back(child->name());
    }
    return names;
}

ClipFrame frame(std::vector<ClipPlacement> placements, std::string label = {}, std::vector<ClipFrameEvent> events = {}) {
    return ClipFrame{std::move(label), std::move(placements), std::move(events)};
}

// Parts 0 "body", 1 "fire" (an anchor shown from frame 2 on), 2 "txt".
class MovieClips : public testing::Test {
protected:
    // Has to stand before the clock, which is built with it: members are made in this order and
    // destroyed in reverse.
    platform::Juggler juggler;
    std::shared_ptr<ClipClock> clock = std::make_shared<ClipClock>(juggler, 4.0); // a frame every 0.25 s

    // Makes new parts for every clip, since a display object has one parent at a time. The number
    // that starts a placement is an index into this list.
    std::shared_ptr<MovieClip> makeClip(std::vector<ClipFrame> frames) {
        auto clip = std::make_shared<MovieClip>(clock, std::vector{part("body"), part("fire"), part("txt")}, std::move(frames));
        clip->setName("mc_normal_attack");
        return clip;
    }

    // Four frames. A placement is the part, x, y and then optional scales. "start" names frame 0
    // and "hit" frame 2, which raises "fire"; frame 3 raises "gotoandplay" with the number 3 and
    // then "hidems" without data.
    std::shared_ptr<MovieClip> attackClip() {
        return makeClip({
            frame({{0, 0, 0}, {2, 0, -150}}, "start"),
            frame({{0, 5, 0}, {2, 0, -160}}),
            frame({{0, 10, 0}, {1, 40, -20, -1, 1.3}, {2, 0, -170}}, "hit", {{"fire", {}}}),
            frame({{0, 15, 0}, {1, 40, -20}}, "", {{"gotoandplay", 3}, {"hidems", {}}}),
        });
    }

    // Moves time one frame at a time at the fixture's rate, in separate steps; tests that need one
    // long step call advanceTime themselves.
    void frames(int count) {
        for (int i = 0; i < count; ++i) {
            juggler.advanceTime(0.25);
        }
    }
};

} // namespace

TEST_F(MovieClips, StartsStoppedOnFrameZeroAndPlaysOneFramePerTick) {
    auto clip = attackClip();
    EXPECT_EQ(clip->currentFrame(), 0);
    EXPECT_FALSE(clip->isPlaying());
    EXPECT_EQ(shown(*clip), (std::vector<std::string>{"body", "txt"}));
    frames(2);
    EXPECT_EQ(clip->currentFrame(), 0);

    clip->play();
    // Half a frame changes nothing yet but is kept, so the next half completes it. Both halves are
    // exact in binary.
    juggler.advanceTime(0.125);
    EXPECT_EQ(clip->currentFrame(), 0);
    juggler.advanceTime(0.125);
    EXPECT_EQ(clip->currentFrame(), 1);
    frames(2);
    EXPECT_EQ(clip->currentFrame(), 3);
    frames(1);
    EXPECT_EQ(clip->currentFrame(), 0) << "a clip loops unless told otherwise";
    EXPECT_TRUE(clip->isPlaying());
}

TEST_F(MovieClips, FramesPlaceAndHideTheirParts) {
    auto clip = attackClip();
    clip->gotoAndStop(2);
    EXPECT_EQ(shown(*clip), (std::vector<std::string>{"body", "fire", "txt"}));
    // Held across the next jump on purpose: the same object is placed again, so its new scale can
    // be read through this pointer.
    const auto fire = clip->getChildByName("fire");
    EXPECT_EQ(fire->x(), 40);
    EXPECT_EQ(fire->scaleX(), -1);
    EXPECT_EQ(fire->scaleY(), 1.3);
    clip->gotoAndStop(3);
    EXPECT_EQ(shown(*clip), (std::vector<std::string>{"body", "fire"}));
    // Frame 3 gives no scale for this part, and that means 1, not what frame 2 left behind.
    EXPECT_EQ(fire->scaleX(), 1);
    EXPECT_EQ(clip->getChildByName("body")->x(), 15);
}

TEST_F(MovieClips, PlacementsInAnyOrderShowThePartsInTheirOwnOrderAndTheLastOfAPartCounts) {
    auto clip = makeClip({
        frame({{0, 0, 0}}),
        frame({{2, 0, -150}, {1, 5, 5}, {0, 1, 0}, {2, 0, -160}, {1, 7, 7}}),
    });
    clip->gotoAndStop(1);
    // Both "fire" and "txt" are placed twice but appear once each, in the order of the parts and
    // not of the placements.
    EXPECT_EQ(shown(*clip), (std::vector<std::string>{"body", "fire", "txt"}));
    EXPECT_EQ(clip->getChildByName("body")->x(), 1);
    EXPECT_EQ(clip->getChildByName("fire")->x(), 7);
    EXPECT_EQ(clip->getChildByName("txt")->y(), -160);
    clip->gotoAndStop(0);
    EXPECT_EQ(shown(*clip), (std::vector<std::string>{"body"}));
}

TEST_F(MovieClips, AnchorsAreFoundAndKeepWhatCodePutsIntoThem) {
    auto anchor = std::make_shared<platform::Sprite>();
    anchor->setName("fire");
    // Frames 0 and 2 place nothing; frame 1 shows the anchor at (1, 2).
    auto clip = std::make_shared<MovieClip>(clock, std::vector<std::shared_ptr<DisplayObject>>{anchor},
                                            std::vector{frame({}), frame({{0, 1, 2}}), frame({})});
    // Not shown on frame 0, yet found by name, so code can fill it ahead of time.
    auto found = std::dynamic_pointer_cast<platform::Sprite>(clip->getChildByName("fire"));
    ASSERT_EQ(found, anchor);
    auto effect = part("mc_fire_effect");
    found->addQuiackChild(effect);
    auto overlay = part("number");
    clip->addQuiackChild(overlay);
    clip->gotoAndStop(1);
    EXPECT_EQ(shown(*clip), (std::vector<std::string>{"fire", "number"})) << "code's children stay above the parts";
    // Leaves the anchor's frame and comes back, which takes the anchor out of the clip and puts it
    // in again with its content.
    clip->gotoAndStop(2);
    clip->gotoAndStop(1);
    EXPECT_EQ(effect->parent(), anchor.get());

    // A part that code moves elsewhere is left there by later frames.
    auto holder = std::make_shared<platform::Sprite>();
    holder->addQuiackChild(anchor);
    // Frame 2 would hide the anchor and frame 1 would place it; neither may touch it once it has
    // another parent.
    clip->gotoAndStop(2);
    clip->gotoAndStop(1);
    EXPECT_EQ(anchor->parent(), holder.get());
    EXPECT_EQ(clip->getChildByName("fire"), nullptr);
}

TEST_F(MovieClips, ANonLoopingClipStopsOnItsLastFrameAndCompletesOnce) {
    auto clip = attackClip();
    clip->setLoop(false);
    int completions = 0;
    clip->setCompleteFunction([&] { ++completions; });
    clip->play();
    // Three steps reach frame 3. It takes a fourth, the last frame's own 0.25 s, to complete.
    frames(3);
    EXPECT_EQ(clip->currentFrame(), 3);
    EXPECT_EQ(completions, 0) << "the last frame is shown for its full time first";
    frames(1);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(clip->currentFrame(), 3);
    EXPECT_FALSE(clip->isPlaying());
    // A finished clip leaves the juggler, so the four further steps cannot complete it again.
    EXPECT_EQ(juggler.size(), 0u);
    frames(4);
    EXPECT_EQ(completions, 1);
}

TEST_F(MovieClips, LabelsNameFramesToPlayFrom) {
    auto clip = attackClip();
    EXPECT_EQ(clip->frameOfLabel("hit"), 2);
    EXPECT_EQ(clip->frameOfLabel("nope"), std::nullopt);
    clip->gotoAndPlay("hit");
    EXPECT_EQ(clip->currentFrame(), 2);
    EXPECT_EQ(clip->currentLabel(), "hit");
    frames(1);
    EXPECT_EQ(clip->currentFrame(), 3);
    // Frame 3 has no label of its own, so the one of frame 2 still holds.
    EXPECT_EQ(clip->currentLabel(), "hit") << "the last label at or before the playhead";
    clip->gotoAndStop("start");
    EXPECT_EQ(clip->currentFrame(), 0);
    EXPECT_FALSE(clip->isPlaying());
}

TEST_F(MovieClips, UnknownFramesAndLabelsAreLoggedAndChangeNothing) {
    testsupport::LogCapture log;
    auto clip = attackClip();
    clip->gotoAndStop(1);
    // Valid frames are 0 to 3. Each of the four refused jumps logs one warning, and a refused
    // gotoAndPlay does not start the clip either.
    clip->gotoAndPlay(4);
    clip->gotoAndStop(-1);
    clip->gotoAndPlay("step77");
    clip->gotoAndStop("");
    EXPECT_EQ(clip->currentFrame(), 1);
    EXPECT_FALSE(clip->isPlaying());
    EXPECT_EQ(log.count(platform::LogLevel::Warning), 4u);
    EXPECT_TRUE(log.contains(platform::LogLevel::Warning, "step77"));
}

TEST_F(MovieClips, FramesRaiseTheirNamedEventsWithData) {
    auto clip = attackClip();
    std::vector<std::string> heard;
    for (const char* name : {"fire", "gotoandplay", "hidems"}) {
        clip->addEventListener(name, [&heard, &clip](const Event& event) {
            const auto* display = DisplayEvent::from(event);
            ASSERT_NE(display, nullptr);
            EXPECT_EQ(display->target, clip);
            EXPECT_FALSE(display->bubbles);
            // Gives null for events without an int, so "fire" and "hidems" are recorded by name
            // alone.
            const int* frameNumber = event.dataAs<int>();
            heard.push_back(event.type + (frameNumber ? " " + std::to_string(*frameNumber) : ""));
        });
    }
    clip->play();
    // Passes frames 1, 2, 3 and back to 0, so frames 2 and 3 each raise their events once, in the
    // order they are listed.
    frames(4);
    clip->gotoAndStop(2); // entering a frame by a jump raises its events too
    EXPECT_EQ(heard, (std::vector<std::string>{"fire", "gotoandplay 3", "hidems", "fire"}));
}

TEST_F(MovieClips, AHandlerThatMovesThePlayheadEndsTheOldFramesEvents) {
    auto clip = attackClip();
    std::vector<std::string> heard;
    clip->addEventListener("gotoandplay", [&](const Event& event) {
        heard.push_back("gotoandplay");
        // The data is 3, so this jumps to frame 2 while frame 3 is still raising its events.
        // "fire" is heard from within this call, and "hidems", next in line on frame 3, is
        // dropped.
        clip->gotoAndPlay(*event.dataAs<int>() - 1);
    });
    clip->addEventListener("hidems", [&](const Event&) { heard.push_back("hidems"); });
    clip->addEventListener("fire", [&](const Event&) { heard.push_back("fire"); });
    clip->gotoAndPlay(3);
    EXPECT_EQ(heard, (std::vector<std::string>{"gotoandplay", "fire"}));
    EXPECT_EQ(clip->currentFrame(), 2);
    EXPECT_TRUE(clip->isPlaying());
}

TEST_F(MovieClips, AHandlerMayStopTheClipInTheMiddleOfALongFrame) {
    auto clip = attackClip();
    clip->addEventListener("fire", [&](const Event&) { clip->stop(); });
    clip->play();
    // Enough time for 20 frames in one step. The stop on frame 2 must end the step there and not
    // let the rest of the time play on.
    juggler.advanceTime(5.0);
    EXPECT_EQ(clip->currentFrame(), 2);
    EXPECT_FALSE(clip->isPlaying());
}

TEST_F(MovieClips, AChangeOfTheLibraryRateReachesRunningClipsAtOnce) {
    auto first = attackClip();
    auto second = attackClip();
    first->play();
    second->play();
    juggler.advanceTime(0.25);
    EXPECT_EQ(first->currentFrame(), 1);
    clock->setFramesPerSecond(8.0); // double speed: a frame every 0.125 s
    // 0.125 s is a whole frame at the new rate, so both clips move on without being started again.
    juggler.advanceTime(0.125);
    EXPECT_EQ(first->currentFrame(), 2);
    EXPECT_EQ(second->currentFrame(), 2);
    clock->setFramesPerSecond(4.0);
    // Back at the old rate the same time is only half a frame, so the playhead stays.
    juggler.advanceTime(0.125);
    EXPECT_EQ(first->currentFrame(), 2);
}

TEST_F(MovieClips, ARefusedRateKeepsTheOldOne) {
    testsupport::LogCapture log;
    // Zero would mean a frame that never ends and infinity one that takes no time, so both are
    // refused with a warning.
    clock->setFramesPerSecond(0);
    clock->setFramesPerSecond(std::numeric_limits<double>::infinity());
    EXPECT_EQ(clock->framesPerSecond(), 4.0);
    EXPECT_EQ(log.count(platform::LogLevel::Warning), 2u);
}

TEST_F(MovieClips, AFrameDueToTheLastBitOfRoundingStillCounts) {
    // A frame now lasts 0.1 s, which has no exact double, so comparing the summed time strictly
    // could come out a frame late.
    clock->setFramesPerSecond(10.0);
    auto clip = attackClip();
    clip->play();
    for (int i = 0; i < 3; ++i) {
        juggler.advanceTime(1.0 / 30.0); // three thirtieths fall just short of a tenth
    }
    EXPECT_EQ(clip->currentFrame(), 1);
}

TEST_F(MovieClips, AfterALongPauseWholeCyclesAreSkipped) {
    auto clip = attackClip();
    int fires = 0;
    clip->addEventListener("fire", [&](const Event&) { ++fires; });
    clip->play();
    // 3600.25 s are 14401 frames: 3600 cycles of 4 and one frame more, which leaves the playhead
    // on 1. Raising "fire" in every cycle would give 3600 calls.
    juggler.advanceTime(3600.25); // an hour in the background, and a frame
    EXPECT_EQ(clip->currentFrame(), 1) << "the phase is kept";
    EXPECT_LE(fires, 2);
}

TEST_F(MovieClips, AClipNothingHoldsStopsAndCompletesNothing) {
    auto clip = attackClip();
    clip->setLoop(false);
    bool completed = false;
    clip->setCompleteFunction([&] { completed = true; });
    clip->play();
    EXPECT_EQ(juggler.size(), 1u);
    // Drops the only owner. The juggler's entry does not keep the clip alive and is cleared as
    // time moves on; a living clip would have completed after four of the eight frames.
    clip.reset();
    frames(8);
    EXPECT_FALSE(completed);
    EXPECT_EQ(juggler.size(), 0u);
}

// The juggler does not hold a playing clip; one whose own frame event or completion drops the
// last reference to it plays out the step it is in and goes when that step is done.
TEST_F(MovieClips, AHandlerMayDropTheLastReferenceToThePlayingClip) {
    // One way to lose the last reference: loop decides whether an event handler or the completion
    // drops it, and heard lists what must still arrive.
    struct Case {
        const char* what;
        bool loop;
        bool withEvents;
        std::vector<std::string> heard;
    };
    const Case cases[] = {
        {"a frame event", true, true, {"fire", "gotoandplay", "hidems"}},
        {"the completion after events", false, true, {"fire", "gotoandplay", "hidems", "complete"}},
        {"the completion of a clip without events", false, false, {"complete"}},
    };
    for (const Case& c : cases) {
        auto clip = c.withEvents ? attackClip() : makeClip({frame({{0, 0, 0}}), frame({{0, 5, 0}})});
        const std::weak_ptr<MovieClip> watch = clip;
        std::vector<std::string> heard;
        for (const char* name : {"fire", "hidems", "gotoandplay"}) {
            // Takes the pointer by reference, since a copy would keep the clip alive and defeat
            // the test, and the name by value, as it changes with the loop.
            clip->addEventListener(name, [&heard, &clip, &c, name](const Event&) {
                heard.emplace_back(name);
                // The looping clip is dropped on its first event, "fire" on frame 2, yet frame 3
                // must still raise both of its events in the same step.
                if (c.loop && heard.size() == 1) {
                    clip.reset();
                }
            });
        }
        clip->setLoop(c.loop);
        clip->setCompleteFunction([&] {
            heard.emplace_back("complete");
            clip.reset();
        });
        clip->play();
        juggler.advanceTime(1.0); // frames 1, 2 (fire), 3 and the end of the cycle in one step
        EXPECT_EQ(heard, c.heard) << c.what;
        // Nothing may hold the clip past the step: whatever kept it alive during advanceTime has
        // let go by now.
        EXPECT_TRUE(watch.expired()) << c.what;
        EXPECT_EQ(juggler.size(), 0u) << c.what;
    }
}

TEST_F(MovieClips, DisposeStopsAndDropsTheCompletion) {
    auto clip = attackClip();
    clip->setLoop(false);
    bool completed = false;
    clip->setCompleteFunction([&] { completed = true; });
    clip->play();
    clip->dispose();
    // Playing after dispose must not bring the completion back; eight frames are twice what this
    // clip needs to end.
    clip->play();
    frames(8);
    EXPECT_FALSE(completed);
}

TEST_F(MovieClips, BadPlacementsAreDroppedAndEmptyClipsDoNotPlay) {
    testsupport::LogCapture log;
    // The parts are 0 to 2, so 7 and -1 name none. One warning gives the count of both, and the
    // valid placement stays.
    auto clip = makeClip({frame({{0, 0, 0}, {7, 0, 0}, {-1, 0, 0}})});
    EXPECT_EQ(shown(*clip), std::vector<std::string>{"body"});
    EXPECT_TRUE(log.contains(platform::LogLevel::Warning, "dropped 2"));

    auto empty = makeClip({});
    empty->play();
    EXPECT_FALSE(empty->isPlaying());
    EXPECT_EQ(empty->totalFrames(), 0);
}

TEST_F(MovieClips, AClipOnTheStackCannotPlay) {
    testsupport::LogCapture log;
    // Has two frames, so play is not refused for want of frames but because no shared_ptr owns the
    // clip.
    MovieClip clip(clock, {}, {frame({}), frame({})});
    clip.play();
    EXPECT_FALSE(clip.isPlaying());
    EXPECT_EQ(juggler.size(), 0u);
    EXPECT_TRUE(log.contains(platform::LogLevel::Warning, "shared_ptr"));
}
