/*
 * Registers the pioneer sound if it is not yet known and then opens the pioneer window on the
 * current war state. Playing the sound is not done here.
 */
#include "commands/guildwar/ShowGuildWarPioneerCMD.h"

#include "global/ContentLocation.h"
#include "models/GuildWarModel.h"
#include "platform/container/Injector.h"
#include "platform/sound/SoundManager.h"
#include "uis/guildwar/GuildWarPioneerWnd.h"
#include "views/TQViewManager.h"
#include "views/WindowOpener.h"

namespace vexar {
namespace {

// The name under which the sound is looked up and registered; both uses must agree, or the check
// would not find the earlier registration.
constexpr const char* PIONEER_SOUND = "pioneer";
constexpr const char* PIONEER_SOUND_PATH = "res/sound/guildwar/pioneer.mp3";

} // namespace

void ShowGuildWarPioneerCMD::inject(platform::Injector& injector) {
    injector.inject(m_viewManager);
    injector.inject(m_guildWarModel);
    injector.inject(m_sounds);
}

void ShowGuildWarPioneerCMD::execute() {
    // The first registration of the name is kept, as the sound player keeps it.
    if (!m_sounds->hasSound(PIONEER_SOUND)) {
        // Skipped from the second opening on, once the name is known. The relative path is turned
        // into a content location first.
        m_sounds->addExternalSound(PIONEER_SOUND, contentLocation(PIONEER_SOUND_PATH));
    }
    // The window receives the war state held by the model at this moment, so a cached window is
    // given the current one again.
    openWindow<GuildWarPioneerWnd>(*m_viewManager, {.modal = true},
                                   [&](GuildWarPioneerWnd& window) { window.setData(m_guildWarModel->guildWarVO); });
}

} // namespace vexar
