/*
 * Builds a small display tree of two images that share one texture page, and owns that page: the
 * constructor takes it from the factory and the destructor gives it back. If decoding fails, the
 * root stays without children.
 */
#include "app/AuditMaskView.h"

#include "platform/display/Image.h"
#include "platform/display/Sprite.h"
#include "platform/layout/TextureFactory.h"
#include "platform/log/Log.h"

#include <string>

namespace vexar {

AuditMaskView::AuditMaskView(const AuditMask& model, std::span<const std::uint8_t> picture,
                             const std::shared_ptr<platform::TextureFactory>& pictures)
    : m_pictures(pictures), m_root(std::make_shared<platform::Sprite>()) {
    m_root->setTouchable(false);
    m_root->setScale(model.scale);
    std::string error;
    const auto texture = m_pictures->createPage(picture, error);
    if (!texture) {
        platform::logError("audit mask: cannot read " + model.picture + ": " + error);
        return;
    }
    // Set only once the page exists, so 0 tells the destructor that there is nothing to release.
    m_page = texture->id;
    auto upper = std::make_shared<platform::Image>(*texture);
    upper->setScaleY(-1);
    upper->setY(AuditMask::UPPER_EDGE);
    auto lower = std::make_shared<platform::Image>(*texture);
    lower->setY(AuditMask::LOWER_EDGE);
    m_root->addChild(upper);
    m_root->addChild(lower);
}

AuditMaskView::~AuditMaskView() {
    // The images go before the page they draw from.
    m_root->dispose();
    if (m_page != 0) {
        m_pictures->releasePage(m_page);
    }
}

const platform::DisplayObject& AuditMaskView::root() const {
    return *m_root;
}

} // namespace vexar
