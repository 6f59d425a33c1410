// Records of every reward kind for the tests of the gift viewer, with pictures for them below the
// test's folder.
#pragma once

#include "enums/EnumGiftType.h"
#include "models/vo/CrispVO.h"
#include "models/vo/EquipBaseVO.h"
#include "models/vo/GiftGroupVO.h"
#include "models/vo/GiftItemVO.h"
#include "models/vo/ItemBaseVO.h"
#include "models/vo/PilotBaseVO.h"
#include "models/vo/VexarBaseVO.h"
#include "support/IconFixture.h"

#include <memory>
#include <vector>

namespace vexar::icontest {

// Fills one record of each kind, ready to be wrapped by gift() and grouped by bundle(). GoogleTest
// builds a new fixture object for each test, so a test may change these records without affecting
// the next one.
class GiftTest : public IconTest {
protected:
    GiftTest() {
        mech->id = 7;
        mech->name = "Striker";
        mech->quality = 4;
        // This stays a bare resource path with no picture written for it; only the small icon
        // below gets a file. picture() can be used here because the IconTest base, with its
        // harness, is built first.
        mech->url = "res/vexar/vexar107.xatf";
        mech->urlSmallIcon = picture("res/icon/vexar107_s.png", 100, 100);
        pilot->id = 1001;
        pilot->name = "Ace";
        pilot->pilotRank = 3;
        pilot->url = picture("res/pilot/p1001.png", 100, 100);
        equip->id = 2001;
        equip->name = "Blade";
        equip->quality = 2;
        equip->url = picture("res/equip/e2001.png", 100, 100);
        item->id = 3001;
        item->name = "Potion";
        item->quality = 5;
        item->url = picture("res/item/i3001.png", 100, 100);
        crisp->id = 5001;
        crisp->name = "Striker Fragment";
        crisp->quality = 1;
        // Refers to the same object as mech, so a change a test makes to mech is seen through the
        // fragment too.
        crisp->vexar = mech;
    }

    // Nothing checks that the type fits the record, so the caller must pair them. Without a record
    // the reward carries a default Item.
    static std::shared_ptr<GiftItemVO> gift(std::int32_t type, std::int32_t count,
                                            GiftItemVO::Item record = {}) {
        auto reward = std::make_shared<GiftItemVO>();
        reward->type = type;
        reward->count = count;
        reward->item = std::move(record);
        return reward;
    }
    static std::shared_ptr<GiftGroupVO> bundle(std::vector<std::shared_ptr<GiftItemVO>> gifts) {
        auto group = std::make_shared<GiftGroupVO>();
        group->vecGift = std::move(gifts);
        return group;
    }

    // These initialisers run before the constructor body, which already writes through the
    // pointers.
    std::shared_ptr<VexarBaseVO> mech = std::make_shared<VexarBaseVO>();
    std::shared_ptr<PilotBaseVO> pilot = std::make_shared<PilotBaseVO>();
    std::shared_ptr<EquipBaseVO> equip = std::make_shared<EquipBaseVO>();
    std::shared_ptr<ItemBaseVO> item = std::make_shared<ItemBaseVO>();
    std::shared_ptr<CrispVO> crisp = std::make_shared<CrispVO>();
};

} // namespace vexar::icontest
