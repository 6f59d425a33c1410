// Loads the login resources (START_LOGIN with 0 for the login window, any other number for the
// server selection) and then opens the screen asked for, through LOADGROUP with the group
// "logingroup". The store review gets the neutral login background and character-creation
// picture. With start parameters a hosting loader leads the player on, so nothing is loaded.
#pragma once

#include "platform/container/TypedCommand.h"

#include <cstdint>
#include <memory>
#include <string_view>

namespace platform {
class EventDispatcher;
class LoaderQueue;
} // namespace platform

namespace vexar {

class StartLoginCMD : public platform::TypedCommand<std::int32_t> {
public:
    static constexpr const char* LOGIN_GROUP = "logingroup";

    void inject(platform::Injector& injector) override;
    void execute(const std::int32_t& screen) override;

private:
    void useReviewPictures();
    // Replaces the file name in the loader's location; false when there is no such loader.
    bool renameFile(std::string_view loader, std::string_view file, std::string_view replacement);

    platform::EventDispatcher* m_dispatcher = nullptr;
    std::shared_ptr<platform::LoaderQueue> m_loaders;
};

} // namespace vexar
