// A view port onto a sprite of free content (the gift viewer's entries, help pages, notices):
// what the window puts into content() scrolls by dragging. The content's size is what it covers
// from its origin to its right and bottom edges; after content has shrunk, clampScrollPositions
// pulls the view back onto it.
#pragma once

#include "platform/display/Sprite.h"
#include "platform/ui/Scroller.h"

#include <memory>

namespace platform {

class ScrollContainer : public Scroller {
public:
    ScrollContainer(Juggler& juggler, double viewWidth, double viewHeight);

    const std::shared_ptr<Sprite>& content() const { return m_content; }

protected:
    double contentWidth() const override;
    double contentHeight() const override;
    void applyScrollPositions(double horizontal, double vertical) override;

private:
    std::shared_ptr<Sprite> m_content;
};

} // namespace platform
