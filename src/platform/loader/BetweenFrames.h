// How the frame loop spends the rest of a frame while files are on their way: the loader
// queue's file reads run at once, HTTP answers are taken as they come and the queue starts its
// next file, so that a run of small files is not paced by the frames. With nothing on its way
// it sleeps. The frames keep their rate; only the work between them moves sooner.
#pragma once

#include <cstdint>
#include <functional>

namespace platform {

class HttpClient;
class LoaderQueue;
class MonotonicClock;

class BetweenFrames {
public:
    using Sleeper = std::function<void(std::int64_t ms)>;

    // The sleeper lets time pass when nothing is on its way; the thread's sleep by default.
    BetweenFrames(const MonotonicClock& clock, HttpClient& http, LoaderQueue& loaders, Sleeper sleep = {});

    // Returns once ms have passed on the clock.
    void wait(std::int64_t ms);

private:
    const MonotonicClock& m_clock;
    HttpClient& m_http;
    LoaderQueue& m_loaders;
    Sleeper m_sleep;
};

} // namespace platform
