// The settings panel behind the city's settings button: the player's account id (a tap copies
// it), the sound check box, the language switch of the European editions, and the buttons to
// the code exchange, renaming, the information page, quitting, the platform's page, the help
// pages, the daily shortcuts and, on "ios", the account windows. The layout comes by platform
// key; the window keeps the sound switch itself and raises everything else to its mediator.
#pragma once

#include "uis/common/BaseWnd.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace platform {
class MovieClip;
class Scale9Image;
class TextField;
} // namespace platform

namespace vexar {

class PlayerVO;

class SetWnd : public BaseWnd {
public:
    // The account id as copied.
    static constexpr ClickKind<std::string> COPY_SNSID{"COPY_SNSID"};
    // The sound switch just turned: on or off (the window keeps the switch and stores it).
    static constexpr ClickKind<bool> SOUND_SWITCHED{"SOUND_SWITCHED"};
    // The language just chosen.
    static constexpr ClickKind<std::string> CHANGE_LANG{"CHANGE_LANG"};
    // The plain buttons: the button's name without "btn".
    static constexpr ClickKind<> CLICK_EXCHANGE{"1"};
    static constexpr ClickKind<> CLICK_RENAME{"2"};
    static constexpr ClickKind<> CLICK_GOV_INFO{"3"};
    static constexpr ClickKind<> CLICK_EXIT{"4"};
    static constexpr ClickKind<> CLICK_PLATFORM{"5"};
    static constexpr ClickKind<> CLICK_HELP{"6"};
    static constexpr ClickKind<> CLICK_DAYWORK{"7"};
    static constexpr ClickKind<> CLICK_CHANGEPWD{"changepwd"};
    static constexpr ClickKind<> CLICK_BIND{"bind"};
    static constexpr ClickKind<> CLICK_MOBILE{"mobile"};

    static constexpr std::array<std::string_view, 3> LANGUAGES{"en", "de", "es"};
    static constexpr const char* SOUND_KEY = "sound";
    static constexpr const char* LANG_KEY = "lang";

    SetWnd();

    // Shows the account id and turns the language clip to the running language.
    void setPlayervo(const std::shared_ptr<PlayerVO>& player);

    // The id shown and copied: the second of the "^"-separated pieces, or the whole id.
    static std::string shownId(const std::string& snsID);

    double panelWidth() const;
    double panelHeight() const;

protected:
    void clickHandler(const std::shared_ptr<ClickVO>& click) override;

private:
    struct Variant {
        const char* symbol;
        double height;
    };
    static Variant variantOf(std::string_view platformKey);
    void buildSoundBox();
    void buildLanguageButton();
    void buildCopyArea(bool western);
    void captionButtons();
    void toggleSound();
    void nextLanguage(const std::shared_ptr<ClickVO>& click);
    void centre();

    std::shared_ptr<platform::Scale9Image> m_background;
    std::shared_ptr<platform::Sprite> m_layout;
    std::shared_ptr<platform::TextField> m_txtUID;
    std::shared_ptr<platform::MovieClip> m_checkSound;
    std::shared_ptr<platform::MovieClip> m_mcLang;
    std::shared_ptr<PlayerVO> m_player;
    std::int32_t m_langIndex = -1;
};

} // namespace vexar
