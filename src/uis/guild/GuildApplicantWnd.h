// The players who applied to the guild as cards, four to a page, paged by swiping, under an
// "Approve" tab. A card's buttons raise CLICK_AGREE or CLICK_DENY with its applicant. Cached as
// "GuildApplicantWnd"; ShowGuildApplicantCMD opens and fills it.
#pragma once

#include "uis/guild/ApplicantItems.h"
#include "uis/guild/GuildCardsWnd.h"

namespace vexar {

class GuildApplicantWnd : public GuildCardsWnd<ApplicantItems> {
public:
    using Applicants = Records;

    static constexpr ClickKind<std::shared_ptr<GuildMemberVO>> CLICK_AGREE{"btnagree"};
    static constexpr ClickKind<std::shared_ptr<GuildMemberVO>> CLICK_DENY{"btndeny"};

    GuildApplicantWnd();

protected:
    std::shared_ptr<ApplicantItems> takePage(const std::shared_ptr<ApplicantItems::Pool>& pool, MySwf& layout) override;
    void fillCard(ApplicantItem& card, const GuildMemberVO& applicant) override;
    void cardClicked(const std::shared_ptr<ClickVO>& click, const std::shared_ptr<GuildMemberVO>& applicant) override;
};

} // namespace vexar
