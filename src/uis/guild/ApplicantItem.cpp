/*
 * Passes the symbol, fields and labels to GuildCard; the two button names must equal those of
 * GuildApplicantWnd's click kinds.
 */
#include "uis/guild/ApplicantItem.h"

#include "global/GlobalString.h"

namespace vexar {

ApplicantItem::ApplicantItem(platform::Sprite& grid, std::int32_t place, MySwf& layout)
    : GuildCard(grid, place, layout, "spr_guild_applicant_item", {"txtname", "txtlevel", "txtzhanli", "txtarena"},
                {"btnagree", GlobalString::BTNNAME_AGREE}, {"btndeny", GlobalString::BTNNAME_DENY}) {}

} // namespace vexar
