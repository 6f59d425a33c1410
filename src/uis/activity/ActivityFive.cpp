/*
 * Builds the world boss panel and keeps it in step with the boss record and the server's clock.
 * The constructor puts a clipped picture into the layout and hides both outcomes of the last war.
 * fill() takes over a record that has a next boss, writes the texts and the picture, and ends with
 * downcount(). downcount() works from the stored record, so it can be called again with a newer
 * time to refresh the countdown and the button's caption.
 */
#include "uis/activity/ActivityFive.h"

#include "common/ClickVO.h"
#include "global/GlobalFunction.h"
#include "global/GlobalString.h"
#include "global/GlobalVar.h"
#include "models/vo/BossWarVO.h"
#include "models/vo/PlayerVO.h"
#include "models/vo/VexarVO.h"
#include "models/vo/VexarWithPilotVO.h"
#include "platform/display/Button.h"
#include "platform/display/Sprite.h"
#include "platform/display/TextField.h"
#include "uis/common/IconProxy.h"
#include "uis/common/LayoutParts.h"
#include "uis/common/MySwf.h"
#include "uis/common/SwfHelper.h"

#include <cmath>
#include <limits>

namespace vexar {
namespace {

constexpr SlotRecordKind SLOT_RECORD{.panel = "ActivityFive", .record = "boss record"};

// The boss's picture shows through a window of this size.
constexpr double PICTURE_X = 80;
// The position is that of the window in the layout, while PICTURE_LEFT is the picture's offset
// inside the window.
constexpr double PICTURE_Y = 150;
constexpr double PICTURE_WIDTH = 800;
constexpr double PICTURE_HEIGHT = 340;
constexpr double PICTURE_SCALE = 1.6;
constexpr double PICTURE_LEFT = 40;
constexpr std::int32_t TOTAL_X = 720;
constexpr std::int32_t TOTAL_Y = 196;
constexpr std::int32_t OWN_X = 720;
constexpr std::int32_t OWN_Y = 240;
constexpr std::int32_t KILLER_X = 200;
constexpr std::int32_t KILLER_Y = 34;
constexpr std::int32_t BUTTON_X = 400;
constexpr std::int32_t BUTTON_Y = 520;

} // namespace

ActivityFive::ActivityFive() : FilledActivityPanel(SLOT_RECORD) {
    _swf = createSwf("viplayout");
    const auto frame = _swf->createSprite(getResName("spr_activity_item5"));
    addQuiackChild(frame);
    auto window = std::make_shared<platform::Sprite>();
    window->setName("bosswindow");
    window->setPosition(PICTURE_X, PICTURE_Y);
    // The picture is enlarged 1.6 times, so the clip keeps whatever passes 800 by 340 from
    // covering the rest of the panel.
    window->setClipRect(platform::Rect{0, 0, PICTURE_WIDTH, PICTURE_HEIGHT});
    window->setTouchable(false);
    m_picture = std::make_shared<IconProxy>();
    m_picture->setName("bosspicture");
    m_picture->setPosition(PICTURE_LEFT, 0);
    m_picture->setScale(PICTURE_SCALE);
    window->addChild(m_picture);
    // The picture lies under the texts of the panel, above its background.
    frame->addChildAt(window, frame->numChildren() > 0 ? 1 : 0);

    const LayoutParts parts(frame, "ActivityFive");
    m_txtVexarName = parts.find<platform::TextField>("txtVexarName");
    m_txtDowncount = parts.find<platform::TextField>("txtDowncount");
    m_sprKilled = parts.find<platform::Sprite>("sprkilled");
    // The dotted path looks for the text inside sprkilled, so it shows and hides together with
    // that sprite.
    m_txtPlayerName = parts.find<platform::TextField>("sprkilled.txtPlayerName");
    m_imgNotKill = parts.find<platform::DisplayObject>("imgnotkill");
    // Until a record comes it is not known whether the last boss was killed, so neither outcome
    // shows. The killer's prestige is made a child of sprkilled, which places it relative to that
    // sprite and hides it along with it.
    if (m_sprKilled) {
        m_sprKilled->setVisible(false);
        m_txtKillerPrestige = figure("sprKillerPrestige", KILLER_X, KILLER_Y, m_sprKilled.get());
    }
    if (m_imgNotKill) {
        m_imgNotKill->setVisible(false);
    }
    m_txtTotalPrestige = figure("sprTotalPrestige", TOTAL_X, TOTAL_Y, frame.get());
    m_txtOwnPrestige = figure("sprOwnPrestige", OWN_X, OWN_Y, frame.get());
    // m_caption must match what the button is created with, since setCaption() skips a text equal
    // to it.
    m_caption = std::string(GlobalString::BTNNAME_LOOKINFO);
    m_btnBoss = SwfHelper::getInstance().createBlueBtn(s_commSwf(), m_caption, "btnboss", BUTTON_X, BUTTON_Y,
                                                       clickListener(), frame.get());
}

// Creates a prestige sprite under the parent, names it and returns the number field inside it.
// Null when the sprite cannot be made, which is why fill() tests each field before writing.
std::shared_ptr<platform::TextField> ActivityFive::figure(const std::string& name, std::int32_t x, std::int32_t y,
                                                          platform::DisplayObjectContainer* parent) {
    const auto sprite = SwfHelper::getInstance().createSprite(s_commSwf(), "spr_prestige", x, y, parent);
    if (!sprite) {
        return nullptr;
    }
    sprite->setName(name);
    return LayoutParts(sprite, "ActivityFive").find<platform::TextField>("txtnum");
}

std::int32_t ActivityFive::prestigeOf(std::int32_t maxHP) {
    // The cast drops the fraction: a health of 10 gives 3 and 1000000 gives 1000. The largest
    // 32-bit health gives 46340, so the result fits.
    return maxHP > 0 ? static_cast<std::int32_t>(std::sqrt(static_cast<double>(maxHP))) : 0;
}

void ActivityFive::fill(const Data& slot) {
    // Returns before m_boss is replaced, so a record without a next boss leaves the earlier boss
    // and its countdown in place.
    if (!slot.bossData || !slot.bossData->nextboss) {
        return;
    }
    m_boss = slot.bossData;
    m_player = slot.playervo;
    const auto& next = *m_boss->nextboss;
    if (m_txtVexarName) {
        m_txtVexarName->setText(next.vexar ? next.vexar->name : std::string());
    }
    if (m_txtTotalPrestige) {
        m_txtTotalPrestige->setText(std::to_string(prestigeOf(next.maxHP)));
    }
    if (m_txtOwnPrestige) {
        m_txtOwnPrestige->setText(std::to_string(m_player ? m_player->prestige : 0));
    }
    // An empty killer name is the only sign that the boss was not killed; it decides which one of
    // the two outcomes shows.
    const bool killed = !m_boss->killerName.empty();
    if (m_imgNotKill) {
        m_imgNotKill->setVisible(!killed);
    }
    if (m_sprKilled) {
        m_sprKilled->setVisible(killed);
    }
    if (killed) {
        if (m_txtPlayerName) {
            m_txtPlayerName->setText(m_boss->killerName);
        }
        if (m_txtKillerPrestige) {
            m_txtKillerPrestige->setText(std::to_string(m_boss->awardprestige));
        }
    }
    // Without a mech the picture is cleared, or the one of an earlier record would stay.
    if (next.vexar) {
        m_picture->setVexarCoolIcon(*next.vexar);
    } else {
        m_picture->clear();
    }
    // Sets the countdown and the caption at once instead of leaving them as they were until the
    // next call from outside.
    downcount(GlobalVar::g_ServerTime);
}

void ActivityFive::downcount(double serverSeconds) {
    if (!m_boss || !m_boss->nextboss) {
        return;
    }
    // Counted in seconds, and may be negative, infinite or not a number.
    const double left = m_boss->begintime - serverSeconds;
    std::string countdown;
    std::string caption = std::string(GlobalString::BTNNAME_LOOKINFO);
    // The war counts as running when the flag says so, even with time left, or when the begin time
    // is reached. A value that is not a number fails both this comparison and the finite test
    // below, so the countdown stays empty.
    if (m_boss->bopen || left <= 0) {
        countdown = std::string(GlobalString::BOSS_ING);
        caption = std::string(GlobalString::BTNNAME_BOSSENTER);
    } else if (std::isfinite(left)) {
        // Cuts the fraction and limits the value before the cast, which is undefined for a double
        // outside the integer's range. With 60.5 seconds left the text is made from 60.
        const double whole = std::min(std::trunc(left), static_cast<double>(std::numeric_limits<std::int32_t>::max()));
        countdown = GlobalFunction::getTimeString(static_cast<std::int32_t>(whole));
    }
    // An unknown begin time (not a number) shows no time and keeps the caption.
    if (m_txtDowncount) {
        m_txtDowncount->setText(countdown);
    }
    setCaption(caption);
}

// downcount() comes here on each call, so the button is touched only when the text differs.
// m_caption is updated even without a button, which keeps caption() right.
void ActivityFive::setCaption(const std::string& caption) {
    if (caption == m_caption) {
        return;
    }
    m_caption = caption;
    if (m_btnBoss) {
        SwfHelper::getInstance().setCaption(*m_btnBoss, caption);
    }
}

std::string ActivityFive::caption() const { return m_caption; }

// The constructor always creates m_picture, so it needs no test here.
void ActivityFive::destroyPanel() { m_picture->clear(); }

void ActivityFive::clickHandler(const std::shared_ptr<ClickVO>& click) {
    BaseWnd::clickHandler(click);
    if (click->targetName == "btnboss") {
        dispatchClick(click, ENTER_BOSSFIGHT);
    }
}

} // namespace vexar
