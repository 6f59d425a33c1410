/*
 * Fills the hooks that GuildCardsWnd calls while it builds a page or handles a tap.
 */
#include "uis/guild/GuildApplicantWnd.h"

#include "global/GlobalString.h"

namespace vexar {

GuildApplicantWnd::GuildApplicantWnd() : GuildCardsWnd(GlobalString::BTNNAME_AUDIT) {}

std::shared_ptr<ApplicantItems> GuildApplicantWnd::takePage(const std::shared_ptr<ApplicantItems::Pool>& pool,
                                                             MySwf& layout) {
    return ApplicantItems::createApplicantItems(pool, layout);
}

void GuildApplicantWnd::fillCard(ApplicantItem& card, const GuildMemberVO& applicant) { card.setData(applicant); }

// Reached only for a tap on a card that has a record, so the applicant is never null here. The
// button's name picks the click kind, and other names are ignored.
void GuildApplicantWnd::cardClicked(const std::shared_ptr<ClickVO>& click,
                                    const std::shared_ptr<GuildMemberVO>& applicant) {
    if (click->targetName == CLICK_AGREE.name()) {
        dispatchClick(click, CLICK_AGREE, applicant);
    } else if (click->targetName == CLICK_DENY.name()) {
        dispatchClick(click, CLICK_DENY, applicant);
    }
}

} // namespace vexar
