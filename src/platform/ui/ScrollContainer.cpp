/*
 * Supplies the Scroller with a Sprite as its content: measures it and moves it against the scroll
 * position.
 */
#include "platform/ui/ScrollContainer.h"

#include <algorithm>

namespace platform {

ScrollContainer::ScrollContainer(Juggler& juggler, double viewWidth, double viewHeight)
    : Scroller(juggler, viewWidth, viewHeight), m_content(std::make_shared<Sprite>()) {
    addQuiackChild(m_content);
}

double ScrollContainer::contentWidth() const {
    // Measured in the content's own space, so its scroll offset does not count: a child from x 20
    // to 300 gives 300.
    return m_content->numChildren() == 0 ? 0.0 : std::max(0.0, m_content->getBounds(m_content.get()).right());
}

double ScrollContainer::contentHeight() const {
    return m_content->numChildren() == 0 ? 0.0
                                         : std::max(0.0, m_content->getBounds(m_content.get()).bottom());
}

void ScrollContainer::applyScrollPositions(double horizontal, double vertical) {
    m_content->setPosition(-horizontal, -vertical);
}

} // namespace platform
