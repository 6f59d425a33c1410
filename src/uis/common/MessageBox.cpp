/*
 * Lays out one message record at a time and turns the button clicks into events that carry it. The
 * constructor builds the parts once; setData then supplies the captions, the button places and the
 * height, which it derives from the measured text. Records queued meanwhile stay untouched until
 * takeWaiting hands them out, first in, first out; setData itself does not look at the queue.
 */
#include "uis/common/MessageBox.h"

#include "common/ClickVO.h"
#include "common/MessageVO.h"
#include "global/GlobalVar.h"
#include "tqfw/util/ObjectPool.h"
#include "uis/common/MySwf.h"
#include "uis/common/SwfHelper.h"

namespace vexar {
namespace {

constexpr double OK_ALONE_X = 165;
constexpr double OK_BESIDE_CANCEL_X = 70;
constexpr double CANCEL_X = 260;
// The text is centred in the top part of a box of the smallest height, and starts this far
// down in a taller box; the buttons' tops lie this far above the bottom.
constexpr double TEXT_AREA_HEIGHT = 210;
constexpr double TEXT_TOP = 50;
// Includes the 50 above the text: a text 200 high makes a box of 390, ends at 250 and leaves 30
// before the buttons at 280.
constexpr double HEIGHT_BELOW_TEXT = 190;
constexpr double BUTTONS_ABOVE_BOTTOM = 110;

} // namespace

MessageBox::MessageBox() {
    SwfHelper& helper = SwfHelper::getInstance();
    MySwf& layout = s_commSwf();
    m_background = layout.createS9Image("s9_alert_bg");
    m_background->setSize(WIDTH, MIN_HEIGHT);
    addQuiackChild(m_background);

    m_content = std::make_shared<platform::TextField>(TEXT_WIDTH, MIN_HEIGHT - HEIGHT_BELOW_TEXT, "",
                                                      MySwf::fallbackFont(), 20, 0xFFFFFF);
    m_content->setName("txtcontent");
    m_content->setMarkup(true);
    m_content->setFilters({{platform::TextFilter::Kind::Outline, 0x000000, 2, 1}});
    m_content->setAutoScale(false);
    m_content->setAutoSize(platform::TextAutoSize::Vertical);
    m_content->setX((WIDTH - TEXT_WIDTH) / 2);
    addQuiackChild(m_content);

    m_btnOk = helper.createBlueBtn(layout, "", "btnok", 0, 0, clickListener(), this);
    m_btnCancel = helper.createBlueBtn(layout, "", "btncancel", 0, 0, clickListener(), this);

    setPosition((GlobalVar::g_width - WIDTH) / 2, (GlobalVar::g_height - MIN_HEIGHT) / 2);
}

void MessageBox::setData(std::shared_ptr<MessageVO> message) {
    m_data = std::move(message);
    if (!m_data) {
        return;
    }
    SwfHelper& helper = SwfHelper::getInstance();
    m_content->setText(m_data->message);
    helper.setCaption(*m_btnOk, m_data->okText);
    // The same button serves every record, so one left visible by an earlier confirmation has to
    // be hidden for a plain message.
    m_btnCancel->setVisible(false);
    if (m_data->bConfirm) {
        m_btnOk->setX(OK_BESIDE_CANCEL_X);
        helper.setCaption(*m_btnCancel, m_data->cancelText);
        m_btnCancel->setX(CANCEL_X);
        m_btnCancel->setVisible(true);
    } else {
        m_btnOk->setX(OK_ALONE_X);
    }

    // Read only after setText, because the field's height follows its text.
    const double textHeight = m_content->boxHeight();
    m_content->setHAlign(textHeight > ONE_LINE_HEIGHT ? platform::HAlign::Left : platform::HAlign::Center);
    // At a text height of 110 both branches agree: the box is 300 high and the text starts at 50,
    // so the layout does not jump where one takes over from the other.
    double height = textHeight + HEIGHT_BELOW_TEXT;
    if (height < MIN_HEIGHT) {
        height = MIN_HEIGHT;
        m_content->setY((TEXT_AREA_HEIGHT - textHeight) / 2);
    } else {
        m_content->setY(TEXT_TOP);
    }
    m_background->setSize(WIDTH, height);
    m_btnOk->setY(height - BUTTONS_ABOVE_BOTTOM);
    m_btnCancel->setY(height - BUTTONS_ABOVE_BOTTOM);
}

void MessageBox::enqueue(std::shared_ptr<MessageVO> message) {
    m_waiting.push_back(std::move(message));
}

std::shared_ptr<MessageVO> MessageBox::takeWaiting() {
    if (m_waiting.empty()) {
        return nullptr;
    }
    auto next = std::move(m_waiting.front());
    m_waiting.pop_front();
    return next;
}

void MessageBox::dispose() {
    // Empties the queue through takeWaiting, whose nullptr ends the loop; the record on show is
    // not given back here.
    while (auto waiting = takeWaiting()) {
        ObjectPool::giveBack(std::move(waiting));
    }
    BaseWnd::dispose();
}

void MessageBox::clickHandler(const std::shared_ptr<ClickVO>& click) {
    BaseWnd::clickHandler(click);
    if (click->targetName == "btnok") {
        dispatchClick(click, CLICK_OK, m_data);
    } else if (click->targetName == "btncancel") {
        dispatchClick(click, CLICK_CANCEL, m_data);
    }
}

} // namespace vexar
