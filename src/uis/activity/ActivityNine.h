// The red packet panel (slot 7 of the activity window): today's top-up, the time left, one line
// saying which tier can be taken now or how many diamonds the next one still needs, the packet
// that glows while a tier can be taken and takes it when pressed, and a button to the top-up
// window. A tier is offered while the server lists it as reached; tiers are numbered from 1 in
// table order through the ordinal texts, so at most ten count.
#pragma once

#include "uis/activity/FilledActivityPanel.h"
#include "uis/common/BaseWnd.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace platform {
class MovieClip;
class TextField;
} // namespace platform

namespace vexar {

class PayAwardVO;

class ActivityNine : public BaseWnd, public FilledActivityPanel<ActivityTopupData> {
public:
    static constexpr ClickKind<> CHONGZHI{"chongzhi"};
    static constexpr ClickKind<std::shared_ptr<PayAwardVO>> GETAWARD{"getaward"};

    ActivityNine();

    void destroyPanel() override {}

    // The tier a press on the packet takes, if any.
    const std::shared_ptr<PayAwardVO>& currentTier() const { return m_current; }
    bool glowing() const;

protected:
    void clickHandler(const std::shared_ptr<ClickVO>& click) override;

private:
    void fill(const Data& slot) override;

    static std::string ordinal(std::size_t place);

    std::shared_ptr<platform::TextField> m_txtDowncount;
    std::shared_ptr<platform::TextField> m_txtInfo;
    std::shared_ptr<platform::TextField> m_txtToday;
    std::shared_ptr<platform::MovieClip> m_glow;
    std::shared_ptr<PayAwardVO> m_current;
};

} // namespace vexar
