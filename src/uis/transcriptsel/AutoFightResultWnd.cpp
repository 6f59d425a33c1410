/*
 * Stacks one row per award record and fades the rows in one after another. setTotolcount() opens a
 * run, addAwardItem() numbers each record and queues its row, and a finished fade calls
 * onRowShown(), which fills in the rewards and scrolls the list. The delay of the last queued fade
 * is shared state that spaces the rows out. Rows and fades of an earlier run go only through
 * clear(), so that call belongs before the next setTotolcount().
 */
#include "uis/transcriptsel/AutoFightResultWnd.h"

#include "platform/anim/Juggler.h"
#include "platform/anim/Tween.h"
#include "platform/display/Button.h"
#include "platform/display/Scale9Image.h"
#include "platform/ui/ScrollContainer.h"
#include "uis/common/MySwf.h"
#include "uis/common/SwfHelper.h"
#include "uis/transcriptsel/ResultItem.h"

#include <any>

namespace vexar {
namespace {

constexpr const char* TRANSCRIPT_LAYOUT = "transcriptlayout";
constexpr double kX = 36;
constexpr double kY = 50;
constexpr double kListX = 31;
constexpr double kListY = 70;
constexpr double kCloseX = AutoFightResultWnd::WIDTH - 44;
constexpr double kCloseY = -12;
constexpr double kOpeningSeconds = 0.5;
constexpr double kCloseFadeSeconds = 0.2;
// Equal to kOpeningSeconds, so a row added as the window opens starts to appear when the
// background reaches full size.
constexpr double kFirstRowDelay = 0.5;
constexpr double kFirstRowSeconds = 0.5;
constexpr double kRowSeconds = 1;
constexpr double kRowDelayStep = 1;
constexpr double kScrollSeconds = 0.3;

} // namespace

AutoFightResultWnd::AutoFightResultWnd() {
    initSignal(ITEM_CLICK);
    setPosition(kX, kY);
    _swf = createSwf(TRANSCRIPT_LAYOUT);
    m_background = std::make_shared<platform::Sprite>();
    // The sprite's origin sits at the window's centre and the frame is shifted back by half its
    // size, so scaling in playOpening() grows from the middle instead of the top left corner.
    m_background->setPosition(WIDTH / 2, HEIGHT / 2);
    m_background->setTouchable(false);
    const auto frame = s_commSwf().createS9Image("s9_alert_bg");
    frame->setSize(WIDTH, HEIGHT);
    frame->setPosition(-WIDTH / 2, -HEIGHT / 2);
    m_background->addQuiackChild(frame);
    addQuiackChild(m_background);
    m_list = std::make_shared<platform::ScrollContainer>(juggler(), LIST_WIDTH, LIST_HEIGHT);
    m_list->setPosition(kListX, kListY);
    m_list->setHorizontalScrollPolicy(platform::ScrollPolicy::Off);
    m_list->setVerticalScrollPolicy(platform::ScrollPolicy::On);
    addQuiackChild(m_list);
    m_btnClose = s_commSwf().createButton("btn_dlg_close");
    m_btnClose->setName("btnclose");
    m_btnClose->setPosition(kCloseX, kCloseY);
    m_btnClose->triggered.add(clickListener());
    addQuiackChild(m_btnClose);
}

void AutoFightResultWnd::setTotolcount(std::int32_t startRound) {
    m_closed = false;
    m_nextRound = startRound;
    m_awards.clear();
    m_nextRow = 0;
    playOpening();
}

void AutoFightResultWnd::playOpening() {
    // Running tweens are dropped first, or a quick reopening would leave two of them driving the
    // same scale or alpha.
    juggler().killTweens(*m_background);
    m_background->setScale(0);
    juggler().tween(m_background, kOpeningSeconds, platform::Transition::EaseOutBounce)->scaleTo(1);
    juggler().killTweens(*m_btnClose);
    m_btnClose->setAlpha(0);
    juggler().tween(m_btnClose, kCloseFadeSeconds)->fadeTo(1).setDelay(kOpeningSeconds);
}

void AutoFightResultWnd::addAwardItem(const std::shared_ptr<AutoBattleAwardVO>& award) {
    if (!award || m_closed) {
        return;
    }
    // The number must be set before setData(), which builds the row's title from it. It is written
    // into the caller's shared record.
    award->count = m_nextRound++;
    m_awards.push_back(award);
    auto row = std::make_shared<ResultItem>(*_swf);
    row->setY(ROW_STEP * m_nextRow);
    row->setData(award);
    row->itemClick.add([this](const AutoBattleAwardVO::Reward& reward) { dispatchSignals(ITEM_CLICK, reward); });
    m_list->content()->addChild(row);
    fadeIn(row);
    ++m_nextRow;
}

void AutoFightResultWnd::fadeIn(const std::shared_ptr<ResultItem>& row) {
    // A negative m_lastDelay marks the first fade since the last reset. Three rows added together
    // get delays of 0.5, 1.5 and 2.5 seconds; the first fades for 0.5 seconds and the others for
    // 1, so each starts no earlier than the one before has ended.
    const bool first = m_lastDelay < 0;
    const double delay = first ? kFirstRowDelay : m_lastDelay + kRowDelayStep;
    m_lastDelay = delay;
    const auto fade = juggler().tween(row, first ? kFirstRowSeconds : kRowSeconds, platform::Transition::EaseInOutCubic);
    fade->fadeTo(1).setDelay(delay);
    // Held weakly so that the callback itself does not keep a removed row alive.
    const std::weak_ptr<ResultItem> shown = row;
    fade->setOnComplete([this, shown, first] {
        if (const auto faded = shown.lock()) {
            onRowShown(faded, first);
        }
    });
    m_fades.push_back(fade);
}

void AutoFightResultWnd::onRowShown(const std::shared_ptr<ResultItem>& row, bool first) {
    row->showRewards();
    if (first || m_closed || !row->award()) {
        return;
    }
    // The newest row has count m_nextRound - 1 and does not scroll. With counts 0, 1 and 2, row 1
    // scrolls the list to y 227 and row 2 leaves it there.
    if (row->award()->count < m_nextRound - 1 && row->parent() && visible()) {
        m_list->scrollToPosition(0, row->y(), kScrollSeconds);
    }
}

void AutoFightResultWnd::clear() {
    // Set before the fades are ended, so a completion that runs now cannot scroll the list again.
    m_closed = true;
    m_list->content()->removeChildren();
    m_list->scrollToPosition(0, 0);
    endFades();
}

void AutoFightResultWnd::endFades() {
    // The list is taken out of the member first, so callbacks run during the loop cannot disturb
    // the iteration.
    const auto fades = std::move(m_fades);
    m_fades.clear();
    for (const auto& fade : fades) {
        if (!fade->isComplete()) {
            fade->completeNow();
        }
    }
    m_lastDelay = -1;
}

std::vector<std::shared_ptr<ResultItem>> AutoFightResultWnd::rows() const {
    std::vector<std::shared_ptr<ResultItem>> shown;
    const auto& content = *m_list->content();
    for (int i = 0; i < content.numChildren(); ++i) {
        if (auto row = std::dynamic_pointer_cast<ResultItem>(content.getChildAt(i))) {
            shown.push_back(std::move(row));
        }
    }
    return shown;
}

void AutoFightResultWnd::dispose() {
    // The fade callbacks use this window and its list, so they are finished before the base is
    // torn down.
    endFades();
    BaseWnd::dispose();
}

} // namespace vexar
