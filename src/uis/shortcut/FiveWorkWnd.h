// The daily shortcuts ("Daily Must"): a full-screen picture of the five things to do every day,
// each with a button straight to its feature. Each button raises its click kind, the close
// button CLICK_CLOSE; the mediator decides where each leads.
#pragma once

#include "uis/common/BaseWnd.h"

#include <memory>
#include <string>

namespace vexar {

class IconProxy;

class FiveWorkWnd : public BaseWnd {
public:
    static constexpr ClickKind<> CLICK_BATTLE{"CLICK_BATTLE"};
    static constexpr ClickKind<> CLICK_EGG{"CLICK_EGG"};
    static constexpr ClickKind<> CLICK_ARENA{"CLICK_ARENA"};
    static constexpr ClickKind<> CLICK_PILOT{"CLICK_PILOT"};
    static constexpr ClickKind<> CLICK_BOSS{"CLICK_BOSS"};
    // The loader name of the background picture.
    static constexpr const char* BACKGROUND_LOADER = "fivework";

    FiveWorkWnd();

    // The background's resource path in the language: the Chinese editions ("cn_s", "cn_t")
    // have their own, the others share the English one.
    static std::string backgroundPath(const std::string& language);

    const std::shared_ptr<IconProxy>& background() const { return m_background; }
    const std::shared_ptr<platform::Sprite>& buttons() const { return m_buttons; }

protected:
    void clickHandler(const std::shared_ptr<ClickVO>& click) override;

private:
    void captionButtons();

    std::shared_ptr<IconProxy> m_background;
    std::shared_ptr<platform::Sprite> m_buttons;
};

} // namespace vexar
