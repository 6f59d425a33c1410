// The mech book's lists as the game server pushes them: the book replaces both lists, an
// addition appends to the list its flag names and to no other.
#include "support/client/MechClient.h"

#include "models/SelfModel.h"
#include "protocol/vexar.pb.h"

#include <gtest/gtest.h>

namespace mechtest {
namespace {

using Ids = std::vector<std::int32_t>;

class MechBookTest : public MechClient {
protected:
    void book(const Ids& seen, const Ids& owned) {
        protocol::Channel2U_OrganismBook message;
        for (const std::int32_t id : seen) {
            message.add_vseeorganism(id);
        }
        for (const std::int32_t id : owned) {
            message.add_vownorganism(id);
        }
        receive(4173, message);
    }
    void add(std::int32_t flag, const Ids& ids) {
        protocol::Channel2U_AddOrganInItem message;
        message.set_nflag(flag);
        for (const std::int32_t id : ids) {
            message.add_vorganid(id);
        }
        receive(4465, message);
    }
};

TEST_F(MechBookTest, TheBookReplacesBothLists) {
    book({101, 102}, {101});
    book({103}, {102, 102});

    EXPECT_EQ(selfModel->arrSeeMS, (Ids{103}));
    EXPECT_EQ(selfModel->arrOwnedMS, (Ids{102, 102})) << "ids may repeat";
}

TEST_F(MechBookTest, AnAdditionAppendsToTheListItsFlagNames) {
    add(1, {105});
    EXPECT_EQ(selfModel->arrOwnedMS, (Ids{105})) << "before any book the owned list is the addition alone";
    EXPECT_TRUE(selfModel->arrSeeMS.empty());

    book({101}, {101});
    add(0, {102, 101});
    add(1, {103});
    add(2, {104});

    EXPECT_EQ(selfModel->arrSeeMS, (Ids{101, 102, 101}));
    EXPECT_EQ(selfModel->arrOwnedMS, (Ids{101, 103})) << "flag 2 names no list";
}

} // namespace
} // namespace mechtest
