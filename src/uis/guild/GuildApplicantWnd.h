// The players who applied to the guild as cards, four to a page, paged by swiping, under an
// "Approve" tab. A card's buttons raise CLICK_AGREE or CLICK_DENY with its applicant. Cached as
// "GuildApplicantWnd"; ShowGuildApplicantCMD opens and fills it.
#pragma once

#include "uis/common/WithReturnSwipWnd.h"
#include "uis/guild/ApplicantItems.h"

#include <memory>
#include <vector>

namespace vexar {

class GuildMemberVO;

class GuildApplicantWnd : public WithReturnSwipWnd {
public:
    using Applicants = std::vector<std::shared_ptr<GuildMemberVO>>;

    static constexpr std::size_t CARD_COUNT = ApplicantItems::CARD_COUNT;
    static constexpr ClickKind<std::shared_ptr<GuildMemberVO>> CLICK_AGREE{"btnagree"};
    static constexpr ClickKind<std::shared_ptr<GuildMemberVO>> CLICK_DENY{"btndeny"};

    GuildApplicantWnd();

    // Shows the current page of the applicants (moved back when the list got shorter).
    void setData(const Applicants& applicants, std::int32_t mode = 0);
    std::int32_t currentPage() const { return _currPage; }
    std::int32_t pageCount() const { return _maxPage; }
    std::shared_ptr<ApplicantItems> currentCards() const { return m_current.lock(); }
    void destroy() override;

protected:
    std::shared_ptr<platform::DisplayObjectContainer> buildList() override;
    void clickHandler(const std::shared_ptr<ClickVO>& click) override;

private:
    Applicants m_applicants;
    std::shared_ptr<ApplicantItems::Pool> m_pool = std::make_shared<ApplicantItems::Pool>();
    std::weak_ptr<ApplicantItems> m_current;
};

} // namespace vexar
