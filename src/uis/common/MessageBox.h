// The one modal message box of the client: a text, an OK button and, for a confirmation, a
// cancel button, all from the common layout. ShowAlertCMD fills it and shows it; its mediator
// closes it and runs what the record's buttons do. Cached under "MessageBox".
//
// Placed once, centred on the design screen for its smallest size (470 x 300); a longer text
// makes it grow downwards from the same top edge. While it shows one record, later boxed alerts
// wait in the box, in the order raised, so that no record loses its OK or cancel action; they
// are shown one after the other as the earlier ones are answered.
#pragma once

#include "platform/display/Scale9Image.h"
#include "platform/display/TextField.h"
#include "uis/common/BaseWnd.h"

#include <deque>
#include <memory>

namespace vexar {

class MessageVO;

class MessageBox : public BaseWnd {
public:
    // Both carry the record the box shows.
    static constexpr ClickKind<std::shared_ptr<MessageVO>> CLICK_OK{"CLICK_OK"};
    static constexpr ClickKind<std::shared_ptr<MessageVO>> CLICK_CANCEL{"CLICK_CANCEL"};

    static constexpr double WIDTH = 470;
    static constexpr double MIN_HEIGHT = 300;
    static constexpr double TEXT_WIDTH = 400;
    // A text taller than this has more than one line and is left-aligned.
    static constexpr double ONE_LINE_HEIGHT = 34;

    MessageBox();

    // Lays the box out for the record and keeps it.
    void setData(std::shared_ptr<MessageVO> message);
    const std::shared_ptr<MessageVO>& data() const { return m_data; }

    // A boxed alert raised while the box shows another one.
    void enqueue(std::shared_ptr<MessageVO> message);
    bool hasWaiting() const { return !m_waiting.empty(); }
    // The oldest waiting record, or nullptr.
    std::shared_ptr<MessageVO> takeWaiting();

    // Also gives the waiting records back to their pool: a box disposed by the reset to login
    // takes its unanswered alerts with it.
    void dispose() override;

protected:
    // The base first (sound "button"), then "btnok" raises CLICK_OK and "btncancel" CLICK_CANCEL,
    // each with the shown record as data.
    void clickHandler(const std::shared_ptr<ClickVO>& click) override;

private:
    std::shared_ptr<platform::Scale9Image> m_background;
    std::shared_ptr<platform::TextField> m_content;
    std::shared_ptr<platform::Button> m_btnOk;
    std::shared_ptr<platform::Button> m_btnCancel;
    std::shared_ptr<MessageVO> m_data;
    std::deque<std::shared_ptr<MessageVO>> m_waiting;
};

} // namespace vexar
