// The announcement board: a full-screen window greeting a player once per login, with its title
// across the top, the pages listed on the left and the selected page's body on the right, which
// scrolls vertically when it is long. The close button raises CLICK_CLOSE; nothing else is
// raised. Its frame "spr_35year" comes from "viplayout" of the group "vipgroup".
#pragma once

#include "uis/common/CommonBGWnd.h"
#include "uis/help/TopicList.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace platform {
class ScrollContainer;
class TextField;
} // namespace platform

namespace vexar {

class AnnounceVO;

class Activity35yearWnd : public CommonBGWnd {
public:
    static constexpr std::int32_t FIRST_PAGE_ID = 1;

    Activity35yearWnd();

    // The title (markup) and the pages, then the page of id 1 selected.
    void setData(const std::string& title, const std::vector<std::shared_ptr<AnnounceVO>>& pages);
    // Selects the first page of that id from the top and shows its body; an id no page has
    // selects the first page, and an empty board shows nothing.
    void showByID(std::int32_t id);

    const TopicList<AnnounceVO>& pages() const { return m_pages; }
    const std::shared_ptr<platform::ScrollContainer>& pane() const { return m_pane; }
    const std::shared_ptr<platform::TextField>& body() const { return m_body; }
    const std::shared_ptr<platform::TextField>& title() const { return m_txtTitle; }

    void dispose() override;

private:
    void showIndex(std::int32_t index);

    TopicList<AnnounceVO> m_pages;
    std::shared_ptr<platform::TextField> m_txtTitle;
    std::shared_ptr<platform::ScrollContainer> m_pane;
    std::shared_ptr<platform::TextField> m_body;
};

} // namespace vexar
