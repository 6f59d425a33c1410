// One row of the mine robbery log: how long ago the event happened and its outcome, the sentence
// of the event with the mine's name, the income with its product, and for a lost mine the
// attacker's power and the Strike Back button, which raises the log's CLICK_BEATBACK. Names from
// the server are escaped before they meet the row's markup.
#pragma once

#include "uis/common/RecordItemRenderer.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace platform {
class Button;
class DisplayObject;
class MovieClip;
class TextField;
} // namespace platform

namespace vexar {

class MsgEventVO;

class MineBattleItemRenderer : public RecordItemRenderer<MsgEventVO> {
public:
    static constexpr double ROW_HEIGHT = 96;

    explicit MineBattleItemRenderer(std::function<void(const std::shared_ptr<MsgEventVO>&)> onBeatBack);

    double rowHeight() const override { return ROW_HEIGHT; }

    // The prefix of an event that many seconds old: "N Hour(s) Ago " from an hour on, else
    // "N Minute(s) Ago " of at least one minute.
    static std::string timePrefix(std::int64_t age);

protected:
    void commitData() override;

private:
    std::function<void(const std::shared_ptr<MsgEventVO>&)> m_onBeatBack;
    std::shared_ptr<platform::TextField> m_txtTime;
    std::shared_ptr<platform::TextField> m_txtInfo;
    std::shared_ptr<platform::TextField> m_txtOutput;
    std::shared_ptr<platform::MovieClip> m_output;
    std::shared_ptr<platform::TextField> m_txtNum;
    std::shared_ptr<platform::DisplayObject> m_txtLabel;
    std::shared_ptr<platform::TextField> m_txtPower;
    std::shared_ptr<platform::Button> m_btn;
};

} // namespace vexar
