// The help pages: a full-screen window with the help topics listed on the left and the drawn
// page of the selected topic on the right. Other windows open it at a topic (ShowDirectCMD);
// the close button raises CLICK_CLOSE. The layout comes from "viplayout" of the group "vipgroup":
// the frame "spr_direct" and one page "spr_direct<id>" per topic, each in the language's variant.
#pragma once

#include "uis/common/CommonBGWnd.h"
#include "uis/help/TopicList.h"

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

namespace platform {
class ScrollContainer;
class Sprite;
} // namespace platform

namespace vexar {

class DirectVO;

class DirectWnd : public CommonBGWnd {
public:
    static constexpr const char* VIP_LAYOUT = "viplayout";

    DirectWnd();

    // The topics of the list, once, when the window is made.
    void setData(const std::vector<std::shared_ptr<DirectVO>>& topics);
    // Selects the first topic of that id from the top and shows its page; an id no topic has
    // selects the first topic, and an empty list shows nothing.
    void showByID(std::int32_t id);

    const TopicList<DirectVO>& topics() const { return m_topics; }
    const std::shared_ptr<platform::ScrollContainer>& pane() const { return m_pane; }
    // The page built for the topic id, or null while it has not been shown.
    std::shared_ptr<platform::Sprite> builtPage(std::int32_t id) const;

    void dispose() override;

private:
    void showIndex(std::int32_t index);
    const std::shared_ptr<platform::Sprite>& pageOf(std::int32_t id);

    TopicList<DirectVO> m_topics;
    std::shared_ptr<platform::ScrollContainer> m_pane;
    std::map<std::int32_t, std::shared_ptr<platform::Sprite>> m_pages;
};

} // namespace vexar
