/*
 * Builds the lottery's entrance window and turns its button taps into typed clicks. The
 * constructor creates the layout first, because the body and the list rows come from it, then adds
 * the body, the buttons and an empty list. setData fills the texts, the try caption and the list,
 * and uses updateCount for the draws left; updateCount can also be called alone. Taps come back
 * through clickHandler, which tells the buttons apart by the names given here.
 */
#include "uis/lottery/LotteryWnd.h"

#include "common/ClickVO.h"
#include "global/GlobalString.h"
#include "models/vo/LotteryVO.h"
#include "platform/display/Button.h"
#include "platform/display/Sprite.h"
#include "platform/display/TextField.h"
#include "platform/ui/List.h"
#include "platform/ui/ListCollection.h"
#include "uis/common/LayoutParts.h"
#include "uis/common/MySwf.h"
#include "uis/common/SwfHelper.h"
#include "uis/lottery/LotteryRecordRenderer.h"
#include "uis/lottery/LotteryTexts.h"

#include <any>
#include <vector>

namespace vexar {
namespace {

constexpr std::int32_t BUTTON_X = 710;
constexpr std::int32_t LIST_BUTTON_Y = 400;
constexpr std::int32_t RECORD_BUTTON_Y = 460;
constexpr std::int32_t PLAYINFO_BUTTON_Y = 520;
constexpr std::int32_t TRY_X = 700;
constexpr std::int32_t TRY_Y = 290;
constexpr double LIST_X = 80;
constexpr double LIST_Y = 320;
constexpr double LIST_WIDTH = 520;
constexpr double LIST_HEIGHT = 276;
constexpr double ROW_GAP = 4;

} // namespace

LotteryWnd::LotteryWnd() {
    _swf = createSwf(LOTTERY_LAYOUT, LOTTERY_FRAME_RATE);
    const auto body = _swf->createSprite(getResName("spr_lottery"));
    // The body is only a picture with texts, so it takes no touches itself.
    body->setTouchable(false);
    addQuiackChild(body);
    const LayoutParts parts(body, "LotteryWnd");
    m_txtBigAward = parts.find<platform::TextField>("txtBigAward");
    if (m_txtBigAward) {
        m_txtBigAward->setAutoScale(true);
    }
    m_txtDrawCount = parts.find<platform::TextField>("txtDrawCount");
    addButton("btn_blue2", "btnlist", GlobalString::BTNNAME_LOTTERYLIST, LIST_BUTTON_Y);
    addButton("btn_blue2", "btnrecord", GlobalString::BTNNAME_LOTTERYRECORD, RECORD_BUTTON_Y);
    addButton("btn_pink2", "btnplayinfo", GlobalString::BTNNAME_PLAYINFO, PLAYINFO_BUTTON_Y);
    m_btnTry = SwfHelper::getInstance().createBtn(s_commSwf(), "btn_blue", "btntry", TRY_X, TRY_Y, clickListener(), this);
    SwfHelper::getInstance().setCaption(*m_btnTry, GlobalString::BTNNAME_TRY);
    // The factory reads _swf whenever a row is made, so the layout has to stay in place as long as
    // the list can make rows.
    m_list = std::make_shared<platform::List>(juggler(), LIST_WIDTH, LIST_HEIGHT,
                                              [this] { return std::make_shared<LotteryRecordRenderer>(*_swf); });
    m_list->setPosition(LIST_X, LIST_Y);
    m_list->setGap(ROW_GAP);
    addQuiackChild(m_list);
}

std::shared_ptr<platform::Button> LotteryWnd::addButton(const char* skin, const char* name, const std::string& caption,
                                                        std::int32_t y) {
    const auto button = SwfHelper::getInstance().createBtn(s_commSwf(), skin, name, BUTTON_X, y, clickListener(), this);
    SwfHelper::getInstance().setCaption(*button, caption);
    return button;
}

void LotteryWnd::setData(const LotteryVO& lottery) {
    if (m_txtBigAward) {
        m_txtBigAward->setText(LotteryTexts::bigAward(lottery.nfirsthellobonus));
    }
    updateCount(lottery);
    // Only the caption changes: the button keeps the name "btntry" and raises CLICK_TRY in both
    // cases. With 0 draws left it offers to get more, with 2 left it offers the try.
    SwfHelper::getInstance().setCaption(*m_btnTry, lottery.nremaincount == 0 ? GlobalString::BTNNAME_LOTTERYGETCOUNT
                                                                             : GlobalString::BTNNAME_TRY);
    // The entries are copied into a new vector, so numbers added to vtodayrec later show only
    // after another setData.
    std::vector<std::any> numbers(lottery.vtodayrec.begin(), lottery.vtodayrec.end());
    m_list->setDataProvider(nullptr);
    m_list->setDataProvider(std::make_shared<platform::ListCollection>(std::move(numbers)));
}

void LotteryWnd::updateCount(const LotteryVO& lottery) {
    // A layout without this field leaves it null, and the count is then not shown.
    if (m_txtDrawCount) {
        m_txtDrawCount->setText(std::to_string(lottery.nremaincount));
    }
}

void LotteryWnd::clickHandler(const std::shared_ptr<ClickVO>& click) {
    // The base handles the click first; a name that matches none of the four below raises nothing
    // more here.
    WithReturnWnd::clickHandler(click);
    if (click->targetName == "btnlist") {
        dispatchClick(click, CLICK_LIST);
    } else if (click->targetName == "btnrecord") {
        dispatchClick(click, CLICK_RECORD);
    } else if (click->targetName == "btnplayinfo") {
        dispatchClick(click, CLICK_PLAYINFO);
    } else if (click->targetName == "btntry") {
        dispatchClick(click, CLICK_TRY);
    }
}

void LotteryWnd::dispose() {
    m_list->setDataProvider(nullptr);
    WithReturnWnd::dispose();
}

} // namespace vexar
