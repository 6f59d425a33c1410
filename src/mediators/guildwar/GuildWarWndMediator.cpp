/*
 * Turns the window's buttons into show events and passes war records straight from the event to
 * the view, with no model in between.
 */
#include "mediators/guildwar/GuildWarWndMediator.h"

#include "enums/EnumEventType.h"
#include "models/vo/GuildWarRecVO.h"
#include "platform/events/EventDispatcher.h"

namespace vexar {

GuildWarWndMediator::GuildWarWndMediator() {
    onClick(GuildWarWnd::CLICK_RULE, [this] { m_dispatcher->dispatch(EnumEventType::SHOW_GUILDWARRULE); });
    onClick(GuildWarWnd::CLICK_RANK, [this] { m_dispatcher->dispatch(EnumEventType::SHOW_GUILDWARRANK); });
    onClick(GuildWarWnd::CLICK_CLOSE, [this] { closeView({.keepHidden = true}); });
}

void GuildWarWndMediator::onWire(platform::Wiring& wiring) {
    wiring.on(EnumEventType::GUILD_WAR_UPDATE_WARREC,
              [this](const std::shared_ptr<std::vector<std::shared_ptr<GuildWarRecVO>>>& records) {
                  // The event can carry a null pointer, so it is tested before the dereference; an
                  // empty list is not null and still reaches setData.
                  if (view() && records) {
                      view()->setData(*records);
                  }
              });
}

} // namespace vexar
