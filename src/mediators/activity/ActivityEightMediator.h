// The single top-up panel's mediator: a tier not reached names its amount in the refusal.
#pragma once

#include "enums/EnumPayAwardType.h"
#include "mediators/activity/TopupRewardMediator.h"
#include "uis/activity/ActivityEight.h"

namespace vexar {

class ActivityEightMediator : public TopupRewardMediator<ActivityEight> {
public:
    ActivityEightMediator() : TopupRewardMediator(EnumPayAwardType::singlepay) {}

protected:
    std::string refusal(const PayAwardVO& tier) const override {
        return GlobalString::generateString(GlobalString::LEVEL_GIFT_NOT_2, tier.money);
    }
};

} // namespace vexar
