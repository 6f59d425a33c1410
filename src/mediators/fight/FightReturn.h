// The ways back from a fight's result window: a chain of loader-group requests that starts with
// the city, each link opening its window once its group has loaded and handing the next link on.
#pragma once

#include "platform/events/DeferredEvent.h"

#include <cstdint>
#include <memory>
#include <string>

namespace platform {
class EventDispatcher;
}

namespace vexar {

class LoadGroupVO;

class FightReturn {
public:
    FightReturn() = delete;

    // A link of a chain: the group and the event raised once it has loaded.
    static std::shared_ptr<LoadGroupVO> link(const std::string& group, platform::DeferredEvent then);
    // Raises LOADGROUP for the city, whose opening hands the chain's next link on (none: the city).
    static void throughCity(platform::EventDispatcher& dispatcher, std::shared_ptr<LoadGroupVO> next);

    // The family window, the chapter window on the family of the stage attacked last, the stage map.
    static std::shared_ptr<LoadGroupVO> toStageMapThroughChapters();
    // The family window, then the chapter window on the first family.
    static std::shared_ptr<LoadGroupVO> toFirstChapter();
    // Straight to the stage map.
    static std::shared_ptr<LoadGroupVO> toStageMap();
    // Back into the boss fight window after a lost boss fight, through the activity window's
    // boss entry.
    static std::shared_ptr<LoadGroupVO> toBossFight();
    // The window a fight returns to: the arena, the mines, the activity window's boss or
    // daily-battle entry, or its tower entry with the tower above; null for the other kinds.
    static std::shared_ptr<LoadGroupVO> toFeatureOf(std::int32_t fightType);
};

} // namespace vexar
