/*
 * Turns an alert into one blocking SDL message box and gives back the pressed button's index in
 * the alert's order. An alert without buttons, or a box SDL cannot show, gives no answer, which
 * WindowShell takes as the sign to draw the alert itself.
 */
#include "app/SdlAlertDialog.h"

#include "platform/log/Log.h"

#include <SDL.h>

#include <vector>

namespace vexar {

std::optional<std::int32_t> SdlAlertDialog::ask(const platform::NativeAlert& alert) {
    if (alert.buttons.empty()) {
        return std::nullopt;
    }
    const auto last = static_cast<int>(alert.buttons.size()) - 1;
    std::vector<SDL_MessageBoxButtonData> buttons;
    for (int index = 0; index <= last; ++index) {
        Uint32 flags = 0;
        if (index == 0) {
            flags |= SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT;
        }
        // A single button is both first and last, so it gets both flags and answers both keys.
        if (index == last) {
            flags |= SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT;
        }
        // The index doubles as SDL's button id, so the id in chosen needs no translation. The
        // caption still belongs to the alert, which outlives the call.
        buttons.push_back({flags, index, alert.buttons[static_cast<std::size_t>(index)].c_str()});
    }
    const SDL_MessageBoxData box{SDL_MESSAGEBOX_INFORMATION | SDL_MESSAGEBOX_BUTTONS_LEFT_TO_RIGHT,
                                 nullptr,
                                 alert.title.c_str(),
                                 alert.text.c_str(),
                                 static_cast<int>(buttons.size()),
                                 buttons.data(),
                                 nullptr};
    int chosen = -1;
    if (SDL_ShowMessageBox(&box, &chosen) != 0) {
        platform::logWarning(std::string("the alert dialog cannot be shown: ") + SDL_GetError());
        return std::nullopt;
    }
    // Closed without a button: as Escape.
    return chosen < 0 || chosen > last ? last : chosen;
}

} // namespace vexar
