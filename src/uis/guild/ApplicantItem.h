// One card of an applicant page: "spr_guild_applicant_item" of the guild layout at its place
// (named "cardN"), showing the applicant's face with the approve ("btnagree") and deny ("btndeny")
// buttons.
#pragma once

#include "uis/guild/GuildCard.h"

namespace vexar {

class ApplicantItem : public GuildCard {
public:
    ApplicantItem(platform::Sprite& grid, std::int32_t place, MySwf& layout);

    void setData(const GuildMemberVO& applicant) { showFace(applicant); }

    const std::shared_ptr<platform::Button>& agreeButton() const { return blueButton(); }
    const std::shared_ptr<platform::Button>& denyButton() const { return pinkButton(); }
};

} // namespace vexar
