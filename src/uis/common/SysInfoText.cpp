/*
 * Runs one toast from its text to its return to the pool. setData fills and centres the text, fits
 * the backing and starts the clip; the clip's end schedules a short delayed call, and that call
 * runs finish. m_delayedCall is the pending hide: setData, clear and dispose cancel it, so that a
 * call left from an earlier showing cannot take down a later one.
 */
#include "uis/common/SysInfoText.h"

#include "global/GlobalVar.h"
#include "platform/anim/Juggler.h"
#include "platform/display/ChildLookup.h"
#include "tqfw/util/ObjectPool.h"
#include "uis/common/MySwf.h"
#include "uis/common/SwfHelper.h"

#include <algorithm>

namespace vexar {

SysInfoText::SysInfoText()
    : m_text(std::make_shared<platform::TextField>(GlobalVar::g_width, 50, "", MySwf::fallbackFont(), 24,
                                                   0xFFFFFF)) {
    m_text->setAutoScale(false);
    m_text->setAutoSize(platform::TextAutoSize::Horizontal);
    m_text->setFilters({{platform::TextFilter::Kind::Outline, 0x000000, 2, 1},
                        {platform::TextFilter::Kind::Glow, 0x000000, 6, 0.6}});
    m_clip = SwfHelper::getInstance().createMovieclip(s_commSwf(), "mc_sysinfo", GlobalVar::g_halfWidth,
                                                      GlobalVar::g_halfHeight, this);
    m_holder = platform::child<platform::Sprite>(m_clip, "txt", "SysInfoText");
    // With a holder of its own in place of a missing "txt", the other methods can use m_holder
    // unchecked. The backing has no such substitute, so fitBacking checks for it.
    if (!m_holder) {
        m_holder = std::make_shared<platform::Sprite>();
        m_clip->addQuiackChild(m_holder);
    }
    const auto band = platform::child<platform::Sprite>(m_clip, "band", "SysInfoText");
    m_backing = band ? platform::child<platform::Scale9Image>(band, "bg", "SysInfoText") : nullptr;
    m_clip->setCompleteFunction([this] {
        // The frame clock holds the call; a toast gone by then is left alone.
        std::weak_ptr<platform::DisplayObject> toast = weak_from_this();
        m_delayedCall = juggler().delayCall(
            [toast] {
                if (const auto alive = toast.lock()) {
                    static_cast<SysInfoText&>(*alive).finish();
                }
            },
            HIDE_DELAY);
    });
    setTouchable(false);
}

void SysInfoText::setData(const std::string& text) {
    cancelDelayedCall();
    m_holder->removeChildren();
    // The holder is unflattened while its text changes and flattened again only after the text is
    // placed, so that the flattened state is made from the new text.
    m_holder->unflatten();
    m_text->setText(text);
    // The width is read after setText because the field sizes itself to its text: a text 200 wide
    // starts at -100.
    m_text->setPosition(-m_text->width() / 2, -TEXT_ABOVE_ANCHOR);
    m_holder->addQuiackChild(m_text);
    m_holder->flatten();
    fitBacking();
    m_clip->gotoAndPlay(0);
}

void SysInfoText::fitBacking() {
    if (m_backing) {
        // A text 100 wide would need 100 + 48 = 148 and gets the minimum of 180, from -90; one 200
        // wide gets 248, from -124.
        const double width = std::max(MIN_BACKING_WIDTH, m_text->textWidth() + 2 * BACKING_MARGIN);
        m_backing->setWidth(width);
        m_backing->setX(-width / 2);
    }
}

void SysInfoText::clear() {
    cancelDelayedCall();
    m_clip->gotoAndStop(0);
    m_holder->removeChildren();
    m_holder->unflatten();
    m_text->setText("");
}

void SysInfoText::dispose() {
    cancelDelayedCall();
    BaseWnd::dispose();
}

void SysInfoText::cancelDelayedCall() {
    if (m_delayedCall) {
        juggler().remove(*m_delayedCall);
        m_delayedCall.reset();
    }
}

void SysInfoText::finish() {
    // The call has already fired, so it is forgotten here and a later cancelDelayedCall finds
    // nothing to remove.
    m_delayedCall.reset();
    // Held across removeFromParent, since the display tree may own the last other reference, and
    // then passed to the pool.
    const auto self = std::static_pointer_cast<SysInfoText>(protect());
    removeFromParent();
    ObjectPool::giveBack(self);
}

} // namespace vexar
