#include "uis/help/DirectWnd.h"

#include "models/vo/DirectVO.h"
#include "platform/ui/ScrollContainer.h"
#include "uis/common/MySwf.h"

#include <string>

namespace vexar {
namespace {

constexpr double PANE_X = 302;
constexpr double PANE_Y = 140;
constexpr double PANE_WIDTH = 670;
constexpr double PANE_HEIGHT = 440;

// The index of the frame: above the background, below the close button.
constexpr std::int32_t FRAME_INDEX = 1;

std::shared_ptr<MySwf> vipLayout() {
    return BaseWnd::createSwf(DirectWnd::VIP_LAYOUT);
}

} // namespace

// The window's own layout is made first, for the list's rows are built from it.
DirectWnd::DirectWnd() : m_topics(juggler(), *(_swf = vipLayout())) {
    const auto frame = _swf->createSprite(getResName("spr_direct"));
    frame->setTouchable(false);
    addQuiackChildAt(frame, FRAME_INDEX);
    addQuiackChild(m_topics.list());
    m_topics.tapped.add([this](std::int32_t index) { showIndex(index); });
    m_pane = std::make_shared<platform::ScrollContainer>(juggler(), PANE_WIDTH, PANE_HEIGHT);
    m_pane->setName("pages");
    m_pane->setPosition(PANE_X, PANE_Y);
    m_pane->setHorizontalScrollPolicy(platform::ScrollPolicy::Off);
    addQuiackChild(m_pane);
}

void DirectWnd::setData(const std::vector<std::shared_ptr<DirectVO>>& topics) {
    m_topics.setData(topics);
}

void DirectWnd::showByID(std::int32_t id) {
    const std::int32_t index = m_topics.indexOfId(id);
    showIndex(index < 0 ? 0 : index);
}

void DirectWnd::showIndex(std::int32_t index) {
    const auto topic = m_topics.select(index);
    if (!topic) {
        return;
    }
    m_pane->content()->removeChildren();
    m_pane->content()->addChild(pageOf(topic->id));
    m_pane->setVerticalScrollPosition(0);
}

const std::shared_ptr<platform::Sprite>& DirectWnd::pageOf(std::int32_t id) {
    auto& page = m_pages[id];
    if (!page) {
        page = _swf->createSprite(getResName("spr_direct" + std::to_string(id)));
    }
    return page;
}

std::shared_ptr<platform::Sprite> DirectWnd::builtPage(std::int32_t id) const {
    const auto found = m_pages.find(id);
    return found == m_pages.end() ? nullptr : found->second;
}

// The page shown goes with the pane; the others, built and put away, go here.
void DirectWnd::dispose() {
    m_topics.dispose();
    for (const auto& [id, page] : m_pages) {
        if (page->parent() == nullptr) {
            page->dispose();
        }
    }
    m_pages.clear();
    CommonBGWnd::dispose();
}

} // namespace vexar
