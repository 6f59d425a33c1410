/*
 * Binds one card to the numbered parts of a grid and adds the controls the grid does not hold. The
 * constructor leaves the card as an empty place; fill() turns it into a pilot card and
 * setVisible(false) turns it back. Parts looked up in the grid may be missing and are tested
 * before use, whereas the view, action and recruit buttons and the empty picture are created here
 * and mostly used without a test. Cards are reused with their page, so fill() and attach() must
 * undo what an earlier use left behind.
 */
#include "uis/pilot/PilotItem.h"

#include "global/GlobalString.h"
#include "global/GlobalVar.h"
#include "models/vo/PilotVO.h"
#include "models/vo/VexarVO.h"
#include "models/vo/VexarWithPilotVO.h"
#include "platform/display/Button.h"
#include "platform/display/ChildLookup.h"
#include "platform/display/MovieClip.h"
#include "platform/display/Sprite.h"
#include "platform/display/TextField.h"
#include "uis/common/CardParts.h"
#include "uis/common/IconProxy.h"
#include "uis/common/LayoutParts.h"
#include "uis/common/MySwf.h"
#include "uis/common/ShuQuality.h"
#include "uis/common/SwfHelper.h"

#include <cmath>
#include <initializer_list>

namespace vexar {
namespace {

// Where the card's own controls stand from its background.
constexpr double VIEW_DX = 14;
constexpr double VIEW_DY = 20;
constexpr double VIEW_BUTTON_DX = 140;
constexpr double VIEW_BUTTON_DY = 150;
constexpr double WASH_DX = 35;
constexpr double WASH_DY = 340;
constexpr double RECRUIT_DX = 35;
constexpr double RECRUIT_DY = 260;

// The caption text "txt" of each skin of the mech button.
template <typename Visit> void forEachCaption(const platform::Button& button, Visit&& visit) {
    // The up and down skins each carry a text field of their own, so both must be visited or the
    // caption would change while the button is pressed. A skin that is absent, is no container or
    // has no "txt" is skipped.
    for (const auto& skin : {button.upSkin(), button.downSkin()}) {
        const auto container = std::dynamic_pointer_cast<platform::DisplayObjectContainer>(skin);
        if (const auto caption =
                container ? platform::child<platform::TextField>(container, "txt", "PilotItem") : nullptr) {
            visit(*caption);
        }
    }
}

} // namespace

PilotItem::PilotItem(platform::Sprite& grid, std::int32_t place) {
    // The grid must already be owned by a shared_ptr, or shared_from_this() fails.
    const LayoutParts parts(grid.shared_from_this(), "PilotItem");
    // The place becomes the suffix of every part name: place 3 looks for "bg3", "pilot3" and so
    // on.
    const std::string k = std::to_string(place);
    MySwf& common = BaseWnd::s_commSwf();
    const SwfHelper& swf = SwfHelper::getInstance();
    m_spBG = parts.find<platform::Sprite>("bg" + k);
    if (m_spBG) {
        m_shuQuality = std::make_shared<ShuQuality>();
        // Index 0 puts the markers beneath whatever else the background holds.
        m_spBG->addQuiackChildAt(m_shuQuality, 0);
    }
    m_spIcon = parts.find<platform::Sprite>("pilot" + k);
    if (m_spIcon) {
        m_icon = std::make_shared<IconProxy>();
        m_spIcon->addQuiackChild(m_icon);
    }
    m_mcQuality = parts.find<platform::MovieClip>("quality" + k);
    if (const auto holder = parts.find<platform::Sprite>("equipbg" + k)) {
        m_mcBG = swf.createMovieclip(common, "mc_rec_quality", 0, 0, holder.get());
    }
    m_txtName = parts.find<platform::TextField>("txtname" + k);
    if (m_txtName) {
        m_txtName->setAutoScale(true);
    }
    m_txtLevel = parts.find<platform::TextField>("txtlevel" + k);
    m_btnMS = parts.find<platform::Button>("btnms" + k);
    if (m_btnMS) {
        forEachCaption(*m_btnMS, [](platform::TextField& caption) { caption.setAutoScale(true); });
    }
    // The added controls are placed from the background's corner: with the background at x 100,
    // the view button goes to 240 and the action button to 135. Without a background they are
    // placed from 0, 0.
    const double left = m_spBG ? m_spBG->x() : 0;
    const double top = m_spBG ? m_spBG->y() : 0;
    // This button is only the visible picture: it has no name and attach() leaves it out. The
    // invisible button added after it covers the card area and carries the name that clicks are
    // recognised by.
    m_btnView1 = swf.createBtn(common, "btn_view", "", wholePixels(left + VIEW_BUTTON_DX), wholePixels(top + VIEW_BUTTON_DY), {}, &grid);
    m_btnView = swf.createUnvisibleBtn(common, VIEW_WIDTH, VIEW_HEIGHT, wholePixels(left + VIEW_DX), wholePixels(top + VIEW_DY),
                                       "btnview" + k, {}, &grid);
    m_btnWash = swf.createBlueBtn(common, GlobalString::BTNNAME_002, "btnwash" + k, wholePixels(left + WASH_DX),
                                  wholePixels(top + WASH_DY), {}, &grid);
    m_sprEmpty = swf.createSprite(common, BaseWnd::getResName("spr_list_empty"), wholePixels(left), wholePixels(top), &grid);
    m_sprEmpty->setTouchable(false);
    m_btnRecruit = swf.createBlueBtn(common, GlobalString::BTNNAME_RECRUIT, "btnrecruit" + k, wholePixels(left + RECRUIT_DX),
                                     wholePixels(top + RECRUIT_DY), {}, &grid);
    // The pictures and texts take no touches, which leaves them to the card's buttons.
    for (const auto& picture : std::initializer_list<std::shared_ptr<platform::DisplayObject>>{
             m_spBG, m_spIcon, m_mcQuality, m_txtName, m_txtLevel}) {
        if (picture) {
            picture->setTouchable(false);
        }
    }
    // Needed because all parts start out visible; it leaves only the empty picture and the recruit
    // button showing.
    setVisible(false);
}

void PilotItem::setVisible(bool visible) {
    m_visible = visible;
    for (const auto& object : std::initializer_list<std::shared_ptr<platform::DisplayObject>>{
             m_spBG, m_spIcon, m_mcQuality, m_mcBG, m_txtName, m_txtLevel, m_btnMS, m_btnView1, m_btnView, m_btnWash}) {
        if (object) {
            object->setVisible(visible);
        }
    }
    // The empty picture and the recruit button always take the opposite state, so a place shows
    // either a pilot or the offer to recruit.
    m_sprEmpty->setVisible(!visible);
    m_btnRecruit->setVisible(!visible);
}

void PilotItem::fill(const PilotVO& pilot, const VexarWithPilotVO* pair, bool changeMode, bool flownInListMech,
                     const std::string& actionCaption) {
    // Must come first: it shows every pilot part again, including an action button hidden by an
    // earlier filling, and the last line may then hide that button.
    setVisible(true);
    if (m_txtName) {
        m_txtName->setText(pilot.name);
    }
    const bool mechButtonEnabled = !changeMode;
    if (m_btnMS) {
        m_btnMS->setEnabled(mechButtonEnabled);
    }
    // A pair without a mech is treated like no pair at all.
    const VexarVO* mech = pair ? pair->vexar.get() : nullptr;
    if (mech) {
        // Quality counts from 1 and the colour table from 0, so quality 1 takes entry 0. Quality 0
        // gives -1 and falls back to NO_MECH_COLOUR, as does a value past the table's end.
        const std::int64_t quality = static_cast<std::int64_t>(mech->quality) - 1;
        const bool known = quality >= 0 && quality < static_cast<std::int64_t>(GlobalVar::g_arrColor.size());
        setMechCaption(mech->name, known ? GlobalVar::g_arrColor[static_cast<std::size_t>(quality)] : NO_MECH_COLOUR);
    } else {
        // In study mode the caption invites choosing a mech; in change mode, where the button is
        // disabled, it only says that the pilot is idle.
        setMechCaption(mechButtonEnabled ? GlobalString::CONFIG_MS : GlobalString::IDLE, NO_MECH_COLOUR);
    }
    // Ranks count from 1 and frames from 0, so rank 1 stops at frame 0. The same frame drives the
    // rank clips and the side markers.
    const std::int64_t rankFrame = static_cast<std::int64_t>(pilot.pilotRank) - 1;
    stopAt(m_mcQuality, rankFrame);
    stopAt(m_mcBG, rankFrame);
    stopMarksAt(m_shuQuality, rankFrame);
    if (m_icon) {
        m_icon->setUrl(pilot.url, "PilotIcon" + std::to_string(pilot.id));
    }
    SwfHelper::getInstance().setCaption(*m_btnWash, actionCaption);
    m_btnWash->setVisible(!flownInListMech);
}

void PilotItem::attach(const BaseWnd::ButtonHandler& handler) {
    // Cutting the old connections first keeps a reused card from answering one click twice.
    detach();
    for (const auto& button : {m_btnView, m_btnWash, m_btnMS, m_btnRecruit}) {
        if (button) {
            m_handlers += button->triggered.add(handler);
        }
    }
}

void PilotItem::detach() {
    m_handlers.disconnectAll();
}

std::string PilotItem::mechCaption() const {
    std::string text;
    if (m_btnMS) {
        // The last skin visited wins, which makes no difference while setMechCaption() writes the
        // same text to both. Without a mech button the result is empty.
        forEachCaption(*m_btnMS, [&](const platform::TextField& caption) { text = caption.text(); });
    }
    return text;
}

void PilotItem::setMechCaption(const std::string& caption, std::uint32_t colour) {
    if (!m_btnMS) {
        return;
    }
    forEachCaption(*m_btnMS, [&](platform::TextField& field) {
        field.setText(caption);
        field.setColour(colour);
    });
}

} // namespace vexar
