// The pioneer picker's behaviour: "Swap" hides the picker and sends the guild's pioneer slots with
// the chosen member in the slot being filled (a member who held another slot changes place with
// the slot's old holder); the return and close buttons hide the picker.
#pragma once

#include "mediators/WndMediator.h"
#include "models/vo/PlayerId.h"
#include "uis/guildwar/GuildMemberSelectWnd.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace vexar {

class GuildWarModel;

class GuildMemberSelectWndMediator : public WndMediator<GuildMemberSelectWnd> {
public:
    GuildMemberSelectWndMediator();

    // The slots with the member put into the slot: the list grows to the slot with empty slots,
    // and another slot that held the member takes the slot's old holder.
    static std::vector<PlayerId> swapped(std::vector<PlayerId> pioneers, std::int32_t slot, PlayerId member);

protected:
    void onInject(platform::Injector& injector) override;

private:
    void choose(const GuildMemberVO& member);

    std::shared_ptr<GuildWarModel> m_guildWarModel;
};

} // namespace vexar
