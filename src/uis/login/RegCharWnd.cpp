/*
 * Builds the character creation window and turns its taps into a head choice or a request. The
 * constructor looks up the name field and the portrait slots, gives each slot that exists a
 * picture and a tap button, then adds the glow and selects the first head. Taps come to
 * clickHandler, which tells the buttons apart by name: a head button carries its index in its name
 * and moves the selection, the other two raise clicks. The chosen index lives in m_selected, and
 * the glow follows it.
 */
#include "uis/login/RegCharWnd.h"

#include "common/ClickVO.h"
#include "global/ContentLocation.h"
#include "global/GlobalConfig.h"
#include "global/GlobalFunction.h"
#include "login/NameAndHeadVO.h"
#include "platform/display/Quad.h"
#include "platform/ui/TextInput.h"
#include "tqfw/util/ClassSpace.h"
#include "uis/common/BlankButton.h"
#include "uis/common/IconProxy.h"
#include "uis/common/LayoutParts.h"
#include "uis/common/MySwf.h"
#include "uis/common/SwfHelper.h"
#include "uis/common/uiUtils.h"
#include "uis/login/LoginLayout.h"

#include <charconv>
#include <string_view>

namespace vexar {
namespace {

constexpr std::string_view HEAD_BUTTON = "btnicon";
constexpr double NAME_SIZE = 22;
constexpr std::int32_t CHINESE_NAME_MAX_CHARS = 7;
constexpr std::int32_t NAME_MAX_CHARS = 22;
// The store review shows these neutral portraits instead, by the pilot id modulo 6.
constexpr std::array<std::string_view, 6> REVIEW_PICTURES = {"1101", "1201", "1996", "1997", "1998", "1999"};
constexpr double GLOW_WIDTH = 4;

bool isChineseEdition() {
    return GlobalConfig::g_language == "cn_s" || GlobalConfig::g_language == "cn_t";
}

// The text after "btnicon" as a head index, or none.
std::optional<std::size_t> headIndexOf(std::string_view name) {
    // Names without the prefix, such as "btnstart", end here, so clickHandler can ask about each
    // button first and go on to the other names.
    if (!name.starts_with(HEAD_BUTTON)) {
        return std::nullopt;
    }
    const std::string_view digits = name.substr(HEAD_BUTTON.size());
    std::size_t index = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), index);
    // The whole rest of the name must be a number below the count of heads: "btnicon7" gives 7,
    // while "btnicon", "btnicon7x" and "btnicon10" give none. This check is what lets selectHead
    // use the index on its arrays without testing it.
    if (digits.empty() || error != std::errc() || end != digits.data() + digits.size() ||
        index >= RegCharWnd::HEADS.size()) {
        return std::nullopt;
    }
    return index;
}

// The game-server login answer makes this window by its class name.
[[maybe_unused]] const bool g_defined =
    ClassSpace::application().define(ClassDefinition::of<RegCharWnd, platform::DisplayObject>(RegCharWnd::CLASS_NAME));

} // namespace

RegCharWnd::RegCharWnd() {
    _swf = createSwf(LOGIN_LAYOUT);
    const auto layout = _swf->createSprite(getResName("spr_regchar"));
    addQuiackChild(layout);
    const LayoutParts parts(layout, "RegCharWnd");
    m_txtName = parts.find<platform::TextInput>("txtname");
    setUpNameInput();
    for (std::size_t index = 0; index < HEADS.size(); ++index) {
        // The layout numbers its slots from 1, while HEADS, m_slots and the button names count
        // from 0.
        m_slots[index] = parts.find<platform::Sprite>("icon" + GlobalFunction::patchIntStr(
                                                                   static_cast<std::int32_t>(index + 1), 2));
        buildHead(m_slots[index], index);
    }
    // Added after the head buttons, so the glow is drawn over them. It has to exist before
    // selectHead, which uses m_glow without a null check.
    m_glow = makeGlow();
    addQuiackChild(m_glow);
    selectHead(0);
    SwfHelper::getInstance().configBtnHandler(layout, "btnrandom", clickListener());
    SwfHelper::getInstance().configBtnHandler(layout, "btnstart", clickListener());
}

void RegCharWnd::setUpNameInput() {
    if (!m_txtName) {
        return;
    }
    // The prefilled name fits the shorter limit: three characters and at most the four digits of
    // 1000 make 7.
    m_txtName->setText("测试号" + std::to_string(GlobalFunction::randRange(1, 1000)));
    m_txtName->setMaxChars(isChineseEdition() ? CHINESE_NAME_MAX_CHARS : NAME_MAX_CHARS);
    platform::TextField& typed = m_txtName->textDisplay();
    typed.setFontName(MySwf::fallbackFont());
    typed.setFontSize(NAME_SIZE);
    typed.setColour(0xFFFFFF);
    typed.setHAlign(platform::HAlign::Center);
    uiUtils::initPromptFactory(*m_txtName, NAME_SIZE, isChineseEdition() ? "微软雅黑" : "Arial", 0xFFFFFF, "left");
}

std::string RegCharWnd::headPicture(std::int32_t pilotId) {
    if (GlobalConfig::g_bForAudit) {
        const auto picture = REVIEW_PICTURES[static_cast<std::size_t>(pilotId) % REVIEW_PICTURES.size()];
        return "res/pilot/pilot" + std::string(picture) + ".png";
    }
    return "res/pilot/pilot" + GlobalFunction::patchIntStr(pilotId, 3) + ".png";
}

// Puts the picture inside the slot but the tap button on the window itself, at the same spot. The
// button's name is the prefix plus the index, which headIndexOf reads back when it is tapped; a
// slot missing from the layout gets neither.
void RegCharWnd::buildHead(const std::shared_ptr<platform::Sprite>& slot, std::size_t index) {
    if (!slot) {
        return;
    }
    const std::int32_t pilot = HEADS[index];
    slot->addQuiackChild(std::make_shared<IconProxy>(contentLocation(headPicture(pilot)), "PilotIcon" + std::to_string(pilot)));
    // The slot's origin goes through global coordinates into the window's own, since the button is
    // not a child of the slot.
    const platform::Point place = globalToLocal(slot->localToGlobal({0, 0}));
    auto button = std::make_shared<BlankButton>(HEAD_SIZE, HEAD_SIZE);
    button->setName(std::string(HEAD_BUTTON) + std::to_string(index));
    button->setPosition(place.x, place.y);
    button->triggered.add(clickListener());
    addQuiackChild(button);
}

// Four bars form a frame around an open square of HEAD_SIZE. With a size of 116 and a width of 4
// the outside measures 124: the top and bottom bars run the full 124, and the side bars are 116
// high and start at 4, so that no corner is drawn twice.
std::shared_ptr<platform::Sprite> RegCharWnd::makeGlow() const {
    auto glow = std::make_shared<platform::Sprite>();
    glow->setName("glow");
    // The frame lies above the head buttons and must not take their taps.
    glow->setTouchable(false);
    const double outer = HEAD_SIZE + 2 * GLOW_WIDTH;
    const auto side = [&glow](double x, double y, double width, double height) {
        auto edge = std::make_shared<platform::Quad>(width, height, GLOW_COLOUR);
        edge->setPosition(x, y);
        glow->addQuiackChild(edge);
    };
    side(0, 0, outer, GLOW_WIDTH);
    side(0, outer - GLOW_WIDTH, outer, GLOW_WIDTH);
    side(0, GLOW_WIDTH, GLOW_WIDTH, HEAD_SIZE);
    side(outer - GLOW_WIDTH, GLOW_WIDTH, GLOW_WIDTH, HEAD_SIZE);
    return glow;
}

// Expects an index below HEADS.size(). The choice is recorded even when the slot is missing; only
// the glow is hidden then.
void RegCharWnd::selectHead(std::size_t index) {
    m_selected = index;
    const auto& slot = m_slots[index];
    m_glow->setVisible(slot != nullptr);
    if (slot) {
        const platform::Point place = globalToLocal(slot->localToGlobal({0, 0}));
        // Shifted up and left by the bar width so that the opening, not the outer edge, meets the
        // portrait: a slot at (100, 50) puts the glow at (96, 46).
        m_glow->setPosition(place.x - GLOW_WIDTH, place.y - GLOW_WIDTH);
    }
}

void RegCharWnd::setRandamName(const std::string& name) {
    if (m_txtName) {
        m_txtName->setText(name);
    }
}

void RegCharWnd::clickHandler(const std::shared_ptr<ClickVO>& click) {
    BaseWnd::clickHandler(click);
    const std::string& button = click->targetName;
    if (const auto head = headIndexOf(button)) {
        if (*head != m_selected) {
            selectHead(*head);
        }
    } else if (button == "btnrandom") {
        dispatchClick(click, CLICK_RANDOM);
    } else if (button == "btnstart") {
        // Sends the pilot id, not the index: head 2 goes out as 1409. The name is passed on as it
        // stands in the field, possibly empty.
        dispatchClick(click, CLICK_START,
                      NameAndHeadVO{HEADS[m_selected], m_txtName ? m_txtName->text() : std::string()});
    }
}

} // namespace vexar
