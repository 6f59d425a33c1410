// The guild war map's effect clips, pooled per symbol: made from the map's layout library, lent
// out ready to play, and taken back into their pool once they have played (or once they should
// have, art that never ends) or when the event they show ends. Each clip stands in its pool once.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace platform {
class MovieClip;
} // namespace platform

namespace vexar {

class ArtDeadline;
class MySwf;

class WarEffectPool {
public:
    // The slowest rate a clip of the map may be given, for the waits on its end.
    static constexpr double SLOWEST_CLIP_RATE = 15;

    explicit WarEffectPool(std::shared_ptr<MySwf> library);
    // A pool let go without dispose leaves no timer that would call it back.
    ~WarEffectPool();
    WarEffectPool(const WarEffectPool&) = delete;
    WarEffectPool& operator=(const WarEffectPool&) = delete;

    // A new clip of the symbol, not touchable; null, with a warning, when the library has none.
    std::shared_ptr<platform::MovieClip> makeClip(const std::string& symbol);
    // A clip of the symbol from its pool, or a new one, named by the symbol, at (x, y), at its
    // own scale, playing once from its first frame; null when the library has none.
    std::shared_ptr<platform::MovieClip> getWarEventUIByID(const std::string& symbol, double x, double y);
    // Stops the clip and takes it off the map into its pool; then tells onReturned.
    void recoverWarEventUI(const std::shared_ptr<platform::MovieClip>& clip);
    // Returns the clip once its frames have played (or once they should have, art that never ends).
    void returnOnComplete(const std::shared_ptr<platform::MovieClip>& clip);
    // Returns the clip after that many seconds by a timer of its own, whatever it plays meanwhile.
    void holdUntil(const std::shared_ptr<platform::MovieClip>& clip, std::int32_t point, std::int32_t seconds);
    // Called with the symbol of each clip returned into its pool.
    void onReturned(std::function<void(const std::string& symbol)> handler) { m_onReturned = std::move(handler); }

    // Removes the pending timers and waits and empties the pools; clips returned later are not kept.
    void dispose();

    // Idle clips of the symbol in the pool.
    std::size_t idleClips(const std::string& symbol) const;
    std::size_t pendingTimers() const { return m_timers.size(); }

private:
    void removeTimers();

    std::shared_ptr<MySwf> m_library;
    std::map<std::string, std::vector<std::shared_ptr<platform::MovieClip>>> m_pool;
    std::map<const platform::MovieClip*, std::unique_ptr<ArtDeadline>> m_clipWaits;
    // One timer per held clip, each with its own id; dispose removes those still pending.
    std::set<std::string> m_timers;
    std::uint64_t m_timerSerial = 0;
    std::function<void(const std::string&)> m_onReturned;
    bool m_disposed = false;
};

} // namespace vexar
