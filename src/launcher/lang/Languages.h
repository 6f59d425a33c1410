// The texts of the launcher's native alerts, which show before the client's own text tables are
// loaded: the sixteen the game has always shipped, and two of this launcher's own, for storage
// that takes nothing and for game files found damaged as they load. They follow the device's
// language, not the language chosen in the game: "es" gives Spanish, "de" German and every other
// language English.
#pragma once

#include <string>
#include <string_view>

namespace vexar {

class Languages final {
public:
    // Fills every text for the device language.
    explicit Languages(std::string_view deviceLanguage);

    // The launcher's one instance, filled on the first call with the device language given
    // then; later calls return that instance as it is, whatever language they pass.
    static const Languages& getInstance(std::string_view deviceLanguage);

    std::string ERROR;
    std::string NO_NETWORK;
    std::string OK;
    std::string TITLE;
    std::string CONFIRM_QUIT;
    std::string CANCEL;
    std::string GETVER_ERROR;
    std::string WARNING;
    std::string CONTINUE_UPDATE;
    std::string CONTINUE;
    std::string MAINTAIN;
    std::string NEED_FORCEUPDATE;
    std::string RETRY;
    std::string QUIT;
    std::string UPDATE_1;
    std::string UPDATE_2;
    std::string STORAGE_ERROR;
    std::string FILES_DAMAGED;
};

} // namespace vexar
