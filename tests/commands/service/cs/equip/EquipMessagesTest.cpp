// The equipment messages in the whole client, over the sample tables: the pushes fill the six
// lists, the equip, sale and strengthening answers keep the lists, the mechs' slots and the
// unworn pieces in step with their events in order, and each request goes out as the frame the
// server reads.
#include "commands/service/cs/equip/AllEquipCMD.h"
#include "common/ChangeEquipReqVO.h"
#include "enums/EnumEquip.h"
#include "enums/EnumEventType.h"
#include "global/NewLoginHooks.h"
#include "models/SelfModel.h"
#include "models/vo/AutoStrongVO.h"
#include "models/vo/EquipVO.h"
#include "models/vo/PlayerVO.h"
#include "models/vo/VexarVO.h"
#include "models/vo/VexarWithPilotVO.h"
#include "platform/container/Container.h"
#include "platform/display/Sprite.h"
#include "platform/display/TextField.h"
#include "platform/events/EventDispatcher.h"
#include "protocol/ProtoCodec.h"
#include "protocol/equip.pb.h"
#include "services/ids/EquipIds.h"
#include "support/FakeSocket.h"
#include "support/ScriptedPeer.h"
#include "support/client/ClientHarness.h"
#include "uis/equip/ViewAutoStrongWnd.h"
#include "views/WindowOpener.h"

#include <gtest/gtest.h>
#include <limits>
#include <string>
#include <vector>

namespace equiptest {
namespace {

using vexar::EnumEquip;
using vexar::EnumEventType;
namespace EnumProto = vexar::EnumProto;
using vexar::EquipVO;

// The journal records these names alone. The tests compare whole sequences, so adding a name here
// can change the expected lists of several of them.
const std::vector<std::string> kHeard = {
    EnumEventType::SHOW_WAIT.name(),       EnumEventType::REMOVE_WAIT.name(),
    EnumEventType::ERROR_CODE.name(),      EnumEventType::UPDATE_EQUIP_LIST.name(),
    EnumEventType::REMOVE_ALLEQUIP.name(), EnumEventType::UPDATE_MS.name(),
    EnumEventType::NEXT_GUIDE.name(),      EnumEventType::SHOW_ZHANLIEFFECT.name(),
    EnumEventType::UPDATE_EQUIP.name(),    EnumEventType::EFFECT_STRONG.name(),
    EnumEventType::EFFECT_STRONG_CRIT.name(), EnumEventType::SHOW_AUTOSTRONG.name(),
};

// One equipment record as the server sends it. Level and block default to 0, so {300, 1, 2001} is
// a fresh, unlocked weapon.
struct Piece {
    std::int32_t dbid;
    std::int32_t type;
    std::int32_t id;
    std::int32_t level = 0;
    std::int32_t block = 0;
};

// Shared by the whole-set parts and the single-piece push, so both carry the same kind of record.
void fill(protocol::msgComponent& record, const Piece& piece) {
    record.set_ndbid(piece.dbid);
    record.set_ntype(piece.type);
    record.set_nid(piece.id);
    record.set_nstronglv(piece.level);
    record.set_block(piece.block);
}

// Builds message 4420, one part of the whole equipment. With finished at 0 more parts follow, and
// with 1 this is the last.
protocol::Channel2U_AllComponent part(const std::vector<Piece>& pieces, std::int32_t finished) {
    protocol::Channel2U_AllComponent message;
    for (const Piece& piece : pieces) {
        fill(*message.add_vcomponents(), piece);
    }
    message.set_bfinished(finished);
    return message;
}

// Lists the ids in list order, so the comparisons check the sorting as well as the contents.
std::vector<std::uint32_t> dbids(const vexar::PlayerVO::List<EquipVO>& list) {
    std::vector<std::uint32_t> ids;
    for (const auto& piece : list) {
        ids.push_back(piece->dbID);
    }
    return ids;
}

// Starts a client, connects it to a fake game server and keeps cursors into the journal and the
// written bytes. Two further listeners store what the strengthening events carry, as the journal
// holds names only.
class EquipMessagesTest : public testing::Test {
protected:
    void SetUp() override {
        // The listeners and the names to hear are set before the start, so nothing raised from
        // then on is missed.
        client.hear(kHeard);
        client.beforeStartUp = [this](platform::Container& container) {
            auto& events = container.dispatcher();
            // The loop takes addresses, so the lambda captures a pointer to the static key, which
            // stays valid after the loop has ended.
            for (const auto* key : {&EnumEventType::EFFECT_STRONG, &EnumEventType::EFFECT_STRONG_CRIT}) {
                events.addEventListener(key->name(), [this, key](const platform::Event& event) {
                    // Stored as name and number in one string, for example "EFFECT_STRONG 4", so a
                    // single comparison checks which effect played and with what gain.
                    effects.push_back(std::string(key->name()) + " " + std::to_string(*event.as(*key)));
                });
            }
            events.addEventListener(EnumEventType::SHOW_AUTOSTRONG.name(), [this](const platform::Event& event) {
                runs.push_back(*event.as(EnumEventType::SHOW_AUTOSTRONG));
            });
        };
        ASSERT_TRUE(client.startUp());
        gameSocket = &client.connectFakeGameServer();
        self = client.container()->find<vexar::SelfModel>();
        player = self->playerVO;
        // Moves the byte cursor past whatever was written while connecting. The next line does the
        // same for the journal, so each test starts with both empty.
        sent();
        mark = client.journal().size();
    }

    void receive(std::uint16_t id, const google::protobuf::Message& message) {
        gameSocket->deliver(testsupport::frameBytes(id, vexar::ProtoCodec::encode(message)));
        // Delivering only puts the bytes on the socket; the client works on them as its frames
        // run. Without these frames the checks would look at the state before the message.
        for (int frame = 0; frame < 4; ++frame) {
            client.runFrame();
        }
    }

    // Returns what was heard since the previous call and moves the mark to the end. Calling it
    // without using the result is how the tests discard events.
    std::vector<std::string> events() {
        const auto& journal = client.journal();
        std::vector<std::string> since(journal.begin() + static_cast<std::ptrdiff_t>(mark), journal.end());
        mark = journal.size();
        return since;
    }

    // Works like events(), but with its own cursor into the bytes written to the socket.
    std::vector<std::uint8_t> sent() {
        const auto& bytes = gameSocket->written();
        std::vector<std::uint8_t> since(bytes.begin() + static_cast<std::ptrdiff_t>(m_read), bytes.end());
        m_read = bytes.size();
        return since;
    }

    // Reads the unworn pieces in list order. That list is separate from the player's sorted lists,
    // and a new or taken-off piece goes to its end.
    std::vector<std::uint32_t> unworn() const {
        std::vector<std::uint32_t> ids;
        for (std::int32_t i = 0; i < self->lstEquips.length(); ++i) {
            ids.push_back((*self->lstEquips.itemAs<std::shared_ptr<EquipVO>>(i))->dbID);
        }
        return ids;
    }

    // Mechs 7 (in the main troop) and 8 (outside it); pieces 300 to 303 (weapons 2001, 2002 and
    // 2001, the near armour 2101), all unworn.
    void ownMechsAndPieces() {
        // Both mechs are owned, but only the first gets a troop slot below. That difference
        // decides whether the combat power effect is shown.
        for (std::uint32_t dbid : {7u, 8u}) {
            auto mech = std::make_shared<vexar::VexarVO>();
            mech->dbID = dbid;
            mech->attackType = 1;
            player->vexarVec.push_back(mech);
        }
        auto slot = std::make_shared<vexar::VexarWithPilotVO>();
        slot->vexarDBID = 7;
        slot->vexar = player->vexarVec[0];
        slot->pos = 2;
        // The troop array counts from 0 while pos counts from 1, so position 2 is index 1.
        player->troopVec1[1] = slot;
        receive(4420, part({{300, 1, 2001}, {301, 1, 2002, 3}, {302, 1, 2001, 1}, {303, 2, 2101}}, 1));
        // The whole-set message fills the player's lists, and the unworn list is filled here by
        // hand. It shares the same records, so a level changed in one is seen in the other.
        for (const auto& piece : player->equipVec[EnumEquip::ALL]) {
            self->lstEquips.addItem(piece);
        }
        events();
    }

    std::shared_ptr<vexar::VexarVO> mech(std::uint32_t dbid) const { return player->getVexarByDBID(dbid); }

    // The server's answer to an equip request, message 4422. A piece dbid of 0 means the slot of
    // that kind was emptied.
    void answerChange(std::int32_t mechDBID, std::int32_t type, std::int32_t pieceDBID, std::int32_t result = 0) {
        protocol::Channel2U_ChangeComponent answer;
        answer.set_nret(result);
        answer.set_norgandbid(mechDBID);
        answer.set_ncomponenttype(type);
        answer.set_ncomponentdbid(pieceDBID);
        receive(4422, answer);
    }

    testsupport::ClientHarness client;
    testsupport::FakeSocket* gameSocket = nullptr;
    std::shared_ptr<vexar::SelfModel> self;
    std::shared_ptr<vexar::PlayerVO> player;
    std::size_t mark = 0;
    std::vector<std::string> effects;
    std::vector<std::vector<vexar::AutoStrongVO>> runs;

private:
    std::size_t m_read = 0;
};

TEST_F(EquipMessagesTest, PartsOfTheWholeSetChangeNothingUntilTheLastWhichFillsEveryListInArrivalOrder) {
    // The first part has arrived but is only collected. Showing it at once would leave the lists
    // with half a set.
    receive(4420, part({{300, 1, 2001}, {301, 5, 2401, 2}}, 0));
    EXPECT_TRUE(player->equipVec[EnumEquip::ALL].empty());
    EXPECT_TRUE(vexar::AllEquipCMD::isCollecting());

    // The last part makes all seven pieces visible, the two of the first part in front. Piece 306
    // has the same id 2001 as weapon 300 but kind 5, so kind and id together choose the table row.
    receive(4420, part({{302, 1, 2002, 1, 2}, {303, 2, 2101}, {304, 3, 2201}, {305, 4, 2301}, {306, 5, 2001}}, 1));
    EXPECT_FALSE(vexar::AllEquipCMD::isCollecting());
    EXPECT_EQ(dbids(player->equipVec[EnumEquip::ALL]), (std::vector<std::uint32_t>{300, 301, 302, 303, 304, 305, 306}));
    EXPECT_EQ(dbids(player->equipVec[EnumEquip::WEAPON]), (std::vector<std::uint32_t>{300, 302}));
    EXPECT_EQ(dbids(player->equipVec[EnumEquip::NEARMECHA]), (std::vector<std::uint32_t>{303}));
    EXPECT_EQ(dbids(player->equipVec[EnumEquip::FARMECHA]), (std::vector<std::uint32_t>{304}));
    EXPECT_EQ(dbids(player->equipVec[EnumEquip::POWER]), (std::vector<std::uint32_t>{305}));
    EXPECT_EQ(dbids(player->equipVec[EnumEquip::ENERGY]), (std::vector<std::uint32_t>{301, 306}));
    EXPECT_EQ(player->equipVec[EnumEquip::ENERGY][1]->name, "Spare Battery") << "each kind finds its own row";
    EXPECT_TRUE(events().empty()) << "the whole set raises nothing";

    const auto& weapon = *player->equipVec[EnumEquip::WEAPON][1];
    EXPECT_EQ(weapon.level, 1);
    EXPECT_TRUE(weapon.lock) << "any non-zero block locks";
    EXPECT_EQ(weapon.type, EnumEquip::WEAPON);
    EXPECT_EQ(weapon.sellSilver, 1500);
    // Compares pointers. Because the lists share the record, a new level has to be written once
    // and not per list.
    EXPECT_EQ(player->equipVec[EnumEquip::WEAPON][1], player->equipVec[EnumEquip::ALL][2]) << "one record in two lists";
}

TEST_F(EquipMessagesTest, PiecesOfAnUnknownKindOrRowAreSkippedAndAnEmptySetEmptiesEveryList) {
    receive(4420, part({{300, 1, 2001}}, 1));
    // Kinds 0 and 6 lie outside 1 to 5, id 9999 has no row, and id 2001 is no near armour. Only
    // 305 remains, and 300 is gone as well, since a finished set replaces the former one.
    receive(4420, part({{301, 0, 2001}, {302, 6, 2001}, {303, 1, 9999}, {304, 2, 2001}, {305, 1, 2002}}, 1));
    EXPECT_EQ(dbids(player->equipVec[EnumEquip::ALL]), (std::vector<std::uint32_t>{305}));

    // An empty set that is marked finished is a valid answer and means that the player owns
    // nothing.
    receive(4420, part({}, 1));
    for (const auto& list : player->equipVec) {
        EXPECT_TRUE(list.empty());
    }
}

TEST_F(EquipMessagesTest, ANewLoginDropsAPartlyCollectedSet) {
    receive(4420, part({{300, 1, 2001}}, 0));
    // Drops the collected piece 300 and the collecting state. Otherwise the set finished below
    // would hold 300 as well as 301.
    vexar::NewLoginHooks::runAll();
    EXPECT_FALSE(vexar::AllEquipCMD::isCollecting());
    receive(4420, part({{301, 1, 2002}}, 1));
    EXPECT_EQ(dbids(player->equipVec[EnumEquip::ALL]), (std::vector<std::uint32_t>{301}));
}

TEST_F(EquipMessagesTest, AnAddedPieceTakesItsSortedPlaceButStandsLastAmongTheUnworn) {
    ownMechsAndPieces();
    protocol::Channel2U_AddComponent push;
    push.set_naddreason(3);
    fill(*push.mutable_tcomponents(), {320, 1, 2002, 5});
    receive(4442, push);

    EXPECT_EQ(events(), (std::vector<std::string>{"UPDATE_EQUIP_LIST"}));
    EXPECT_EQ(player->equipVec[EnumEquip::WEAPON].front()->dbID, 320u) << "quality 3 at level 5 leads";
    EXPECT_EQ(player->equipVec[EnumEquip::ALL].front()->dbID, 320u);
    // The player's lists are kept sorted, but the unworn list takes new pieces at its end, so the
    // same piece is first in one and last in the other.
    EXPECT_EQ(unworn().back(), 320u);

    protocol::Channel2U_AddComponent empty;
    empty.set_naddreason(1);
    // The message leaves its piece unset here. The next one carries a piece, but of kind 9, and
    // neither may raise a refresh.
    receive(4442, empty);
    fill(*empty.mutable_tcomponents(), {321, 9, 2002});
    receive(4442, empty);
    EXPECT_TRUE(events().empty()) << "a push without a piece it knows changes nothing";
    // The four pieces of the set-up and 320 make five.
    EXPECT_EQ(player->equipVec[EnumEquip::ALL].size(), 5u);
}

TEST_F(EquipMessagesTest, AnAddedPieceAlreadyHeldTakesThePushedValuesAndStaysOnceInEveryList) {
    ownMechsAndPieces();
    // Piece 300 is put on first, so that the push below meets a record which a mech's slot also
    // refers to.
    answerChange(7, 1, 300);
    events();
    const auto worn = player->getEquipByDBID(300);
    const auto add = [this](const Piece& piece) {
        protocol::Channel2U_AddComponent push;
        fill(*push.mutable_tcomponents(), piece);
        receive(4442, push);
    };

    // The values go into the record already held. A new record would leave the mech wearing the
    // old one with the old level.
    add({300, 1, 2001, 4, 1});
    add({301, 1, 2002, 6});
    EXPECT_EQ(events(), (std::vector<std::string>{"UPDATE_EQUIP_LIST", "UPDATE_EQUIP_LIST"}));
    // 301 at level 6 comes before 300 at level 4, followed by 302 at level 1 and the near armour.
    // The lists are sorted again after the update.
    EXPECT_EQ(dbids(player->equipVec[EnumEquip::ALL]), (std::vector<std::uint32_t>{301, 300, 302, 303}))
        << "held once each, sorted by their new levels";
    EXPECT_EQ(dbids(player->equipVec[EnumEquip::WEAPON]), (std::vector<std::uint32_t>{301, 300, 302}));
    EXPECT_EQ(unworn(), (std::vector<std::uint32_t>{301, 302, 303})) << "no piece is listed twice among the unworn";
    EXPECT_EQ(player->getEquipByDBID(300), worn) << "the record the mech's slot holds";
    EXPECT_EQ(worn->level, 4);
    EXPECT_TRUE(worn->lock);
    EXPECT_EQ(worn->vexar.lock(), mech(7)) << "its wearer stays";
    EXPECT_EQ(mech(7)->vecEquip[EnumEquip::WEAPON], worn);

    // Piece 302 is held as a weapon and this push calls it near armour. Accepting it would leave
    // the record in the list of the wrong kind.
    add({302, 2, 2101});
    EXPECT_TRUE(events().empty()) << "a held piece pushed as another kind changes nothing";
    EXPECT_EQ(player->getEquipByDBID(302)->type, EnumEquip::WEAPON);
    EXPECT_EQ(player->equipVec[EnumEquip::NEARMECHA].size(), 1u);
}

TEST_F(EquipMessagesTest, TheEquipRequestsGoOutAsTheServerReadsThem) {
    client.container()->dispatcher().dispatch(EnumProto::U2CHANEL_NMID_ChangeComponent, vexar::ChangeEquipReqVO{0, 7, 0});
    // The body reads mech 7 (0x0E), kind 1 (0x02) and piece 0 for a take-off. The request object
    // holds no 1, so the weapon's zero-based slot goes out as kind 1. The id 0x1145 is 4421, one
    // below its answer.
    EXPECT_EQ(sent(), (std::vector<std::uint8_t>{0x08, 0x00, 0x45, 0x11, 0x08, 0x0E, 0x10, 0x02, 0x18, 0x00}));
    client.container()->dispatcher().dispatch(EnumProto::U2CHANEL_NMID_SellComponent, 300u);
    // 300 is zigzag coded as 600, which needs two varint bytes: the low seven bits 0x58 with the
    // continuation bit give 0xD8, and the remaining 4 follows. The length is therefore 5.
    EXPECT_EQ(sent(), (std::vector<std::uint8_t>{0x05, 0x00, 0x65, 0x11, 0x08, 0xD8, 0x04}));
    client.container()->dispatcher().dispatch(EnumProto::U2CHANEL_NMID_Strong, 300u);
    EXPECT_EQ(sent(), (std::vector<std::uint8_t>{0x05, 0x00, 0x26, 0x10, 0x08, 0xD8, 0x04}));
    client.container()->dispatcher().dispatch(EnumProto::U2CHANEL_NMID_AutoStrong, 300u);
    EXPECT_EQ(sent(), (std::vector<std::uint8_t>{0x05, 0x00, 0x50, 0x11, 0x08, 0xD8, 0x04}));
    EXPECT_EQ(events(), (std::vector<std::string>{"SHOW_WAIT", "SHOW_WAIT", "SHOW_WAIT", "SHOW_WAIT"}));
}

TEST_F(EquipMessagesTest, PuttingOnMovesThePieceIntoTheSlotAndTheReplacedPieceBackAmongTheUnworn) {
    ownMechsAndPieces();
    answerChange(7, 1, 300);
    EXPECT_EQ(events(), (std::vector<std::string>{"REMOVE_WAIT", "REMOVE_ALLEQUIP", "UPDATE_MS", "NEXT_GUIDE",
                                                  "SHOW_ZHANLIEFFECT"}));
    EXPECT_EQ(mech(7)->vecEquip[EnumEquip::WEAPON]->dbID, 300u);
    // The piece refers back to its wearer through a weak pointer, so slot and piece have to be
    // updated together.
    EXPECT_EQ(player->getEquipByDBID(300)->vexar.lock(), mech(7));
    EXPECT_EQ(unworn(), (std::vector<std::uint32_t>{301, 302, 303}));

    // Putting 302 into the occupied slot takes it from the unworn list and appends the replaced
    // 300: {301, 302, 303} becomes {301, 303, 300}.
    answerChange(7, 1, 302);
    EXPECT_EQ(mech(7)->vecEquip[EnumEquip::WEAPON]->dbID, 302u);
    EXPECT_TRUE(player->getEquipByDBID(300)->vexar.expired()) << "the replaced piece is free to sell";
    EXPECT_EQ(unworn(), (std::vector<std::uint32_t>{301, 303, 300}));

    events();
    // Piece 302 is still on mech 7. It moves straight to mech 8, and the old slot must empty, or
    // two mechs would wear one piece.
    answerChange(8, 1, 302);
    EXPECT_EQ(mech(7)->vecEquip[EnumEquip::WEAPON], nullptr) << "the other wearer's slot empties";
    EXPECT_EQ(mech(8)->vecEquip[EnumEquip::WEAPON]->dbID, 302u);
    EXPECT_EQ(events(), (std::vector<std::string>{"REMOVE_WAIT", "REMOVE_ALLEQUIP", "UPDATE_MS", "NEXT_GUIDE"}))
        << "a mech outside the main troop shows no power effect";
}

TEST_F(EquipMessagesTest, TakingOffEmptiesTheSlotAndListsThePieceLastAmongTheUnworn) {
    ownMechsAndPieces();
    answerChange(7, 2, 303);
    // The piece is not named in a take-off; the client finds it through the mech and the kind.
    answerChange(7, 2, 0);
    EXPECT_EQ(mech(7)->vecEquip[EnumEquip::NEARMECHA], nullptr);
    EXPECT_TRUE(player->getEquipByDBID(303)->vexar.expired());
    // 303 left the list when it was put on and comes back at the end, which here happens to be its
    // old place.
    EXPECT_EQ(unworn(), (std::vector<std::uint32_t>{300, 301, 302, 303}));
}

TEST_F(EquipMessagesTest, AnEquipAnswerThatCannotApplyChangesNothing) {
    ownMechsAndPieces();
    struct Case {
        const char* what;
        std::int32_t result;
        std::int32_t mech;
        std::int32_t type;
        std::int32_t piece;
        std::vector<std::string> heard;
    };
    const std::vector<std::string> ignored{"REMOVE_WAIT"};
    // One set-up serves all four cases, because none of them may change anything. The refusal also
    // raises the error; the other three only close the wait.
    for (const Case& c : {Case{"refused", 12, 7, 1, 300, {"REMOVE_WAIT", "ERROR_CODE"}},
                          Case{"a mech not held", 0, 99, 1, 300, ignored},
                          Case{"a kind outside 1 to 5", 0, 7, 6, 0, ignored},
                          Case{"the take-off of an empty slot", 0, 7, 1, 0, ignored}}) {
        answerChange(c.mech, c.type, c.piece, c.result);
        EXPECT_EQ(events(), c.heard) << c.what;
        EXPECT_EQ(mech(7)->vecEquip[EnumEquip::WEAPON], nullptr) << c.what;
        EXPECT_EQ(unworn().size(), 4u) << c.what;
    }
}

TEST_F(EquipMessagesTest, ASoldPieceLeavesEveryListAndEveryAnswerButARefusalRefreshesTheWindows) {
    ownMechsAndPieces();
    protocol::Channel2U_SellComponent answer;
    answer.set_nret(0);
    answer.set_ncomponentdbid(301);
    answer.set_ngetsilver(800);
    receive(4454, answer);
    EXPECT_EQ(events(), (std::vector<std::string>{"REMOVE_WAIT", "UPDATE_EQUIP_LIST"}));
    EXPECT_EQ(dbids(player->equipVec[EnumEquip::ALL]), (std::vector<std::uint32_t>{300, 302, 303}));
    EXPECT_EQ(dbids(player->equipVec[EnumEquip::WEAPON]), (std::vector<std::uint32_t>{300, 302}));
    EXPECT_EQ(unworn(), (std::vector<std::uint32_t>{300, 302, 303}));

    // No piece 999 is held, so nothing is removed, but the windows are refreshed all the same. A
    // refusal, tested next, raises the error instead of the refresh.
    answer.set_ncomponentdbid(999);
    receive(4454, answer);
    EXPECT_EQ(events(), (std::vector<std::string>{"REMOVE_WAIT", "UPDATE_EQUIP_LIST"}));

    answer.set_nret(4);
    answer.set_ncomponentdbid(300);
    receive(4454, answer);
    EXPECT_EQ(events(), (std::vector<std::string>{"REMOVE_WAIT", "ERROR_CODE"}));
    // Piece 300, which the refused sale names, is still among the three left after 301 was sold.
    EXPECT_EQ(player->equipVec[EnumEquip::ALL].size(), 3u);
}

// The answer to one strengthening step, message 4135. It carries the new level and not the gain,
// so the client has to subtract the old level itself.
protocol::Channel2U_StrongComponent strongAnswer(std::int32_t dbid, std::int32_t level, std::int32_t crit,
                                                std::int32_t result = 0) {
    protocol::Channel2U_StrongComponent answer;
    answer.set_nret(result);
    answer.set_ncomponentdbid(dbid);
    answer.set_nstronglevel(level);
    answer.set_ncrite(crit);
    return answer;
}

// The answer to an automatic run, message 4433, with the final level and the gain of each step.
// The total cost is a fixed filler value.
protocol::Channel2U_AutoStrongComponent autoAnswer(std::int32_t dbid, std::int32_t level, std::vector<std::int32_t> gains,
                                                  std::int32_t result = 0) {
    protocol::Channel2U_AutoStrongComponent answer;
    answer.set_nret(result);
    answer.set_ncomponentdbid(dbid);
    answer.set_nstronglevel(level);
    answer.set_ntotalcost(999);
    for (const std::int32_t gain : gains) {
        answer.add_vstrongs(gain);
    }
    return answer;
}

TEST_F(EquipMessagesTest, AStrengthenAnswerSetsTheLevelAndPlaysTheEffectItsCriticalMarkNames) {
    ownMechsAndPieces();
    struct Case {
        std::int32_t from;
        std::int32_t to;
        std::int32_t crit;
        std::string effect;
    };
    // The critical mark chooses the effect: 2 and 3 play the critical one, 0 and 1 the plain one.
    // The number comes from the levels and not from the mark: 0 to 12 with mark 3 shows 12.
    for (const Case& c : {Case{4, 6, 2, "EFFECT_STRONG_CRIT 2"}, Case{4, 5, 1, "EFFECT_STRONG 1"},
                          Case{4, 5, 0, "EFFECT_STRONG 1"}, Case{0, 12, 3, "EFFECT_STRONG_CRIT 12"}}) {
        // The gain is the new level less the stored one, so the starting level is written into the
        // record before each answer.
        player->getEquipByDBID(302)->level = c.from;
        effects.clear();
        receive(4135, strongAnswer(302, c.to, c.crit));
        EXPECT_EQ(player->equipVec[EnumEquip::WEAPON][2]->level, c.to) << "the same record in its kind's list";
        EXPECT_EQ(effects, (std::vector<std::string>{c.effect}));
        // The effect's name is the text before the space, so "EFFECT_STRONG_CRIT 2" is cut to the
        // event name the journal holds.
        EXPECT_EQ(events(), (std::vector<std::string>{"REMOVE_WAIT", "UPDATE_EQUIP", c.effect.substr(0, c.effect.find(' '))}))
            << "an unworn piece shows no power effect";
    }
}

TEST_F(EquipMessagesTest, OnlyAPieceWornInTheMainTroopShowsTheCombatPowerEffect) {
    ownMechsAndPieces();
    // Mech 7 stands in the main troop and mech 8 does not. With one worn piece on each, being worn
    // is shown not to be enough for the power effect.
    answerChange(7, 1, 300);
    answerChange(8, 2, 303);
    events();
    receive(4135, strongAnswer(300, 1, 1));
    // The power effect comes last when it is shown, so looking at the final event is enough to
    // tell the two cases apart.
    EXPECT_EQ(events().back(), "SHOW_ZHANLIEFFECT");
    receive(4135, strongAnswer(303, 1, 1));
    EXPECT_EQ(events().back(), "EFFECT_STRONG") << "mech 8 stands outside the main troop";
    receive(4433, autoAnswer(300, 3, {1, 1}));
    EXPECT_EQ(events().back(), "SHOW_ZHANLIEFFECT");
}

TEST_F(EquipMessagesTest, AnAutoRunListsOneRowPerStepAndPlaysThePlainEffectWithTheWholeGain) {
    ownMechsAndPieces();
    const auto piece = player->getEquipByDBID(300);
    piece->level = 5;
    // From level 5 the gains 1, 2 and 1 lead to 6, 8 and 9, which agrees with the final level in
    // the answer.
    receive(4433, autoAnswer(300, 9, {1, 2, 1}));
    // In an automatic run the effect comes before the update, while a single strengthening raises
    // the update first.
    EXPECT_EQ(events(), (std::vector<std::string>{"REMOVE_WAIT", "NEXT_GUIDE", "EFFECT_STRONG", "UPDATE_EQUIP",
                                                  "SHOW_AUTOSTRONG"}));
    // One effect for the whole run: 9 - 5 = 4, not one for each step.
    EXPECT_EQ(effects, (std::vector<std::string>{"EFFECT_STRONG 4"}));
    EXPECT_EQ(piece->level, 9);
    ASSERT_EQ(runs.size(), 1u);
    struct Row {
        std::int32_t shownFrom;
        std::int32_t shownTo;
        std::int32_t gain;
    };
    // The levels as shown, one above the stored ones. The second step goes from stored 6 to 8 and
    // is shown as 7 to 9.
    const std::vector<Row> expected{{6, 7, 1}, {7, 9, 2}, {9, 10, 1}};
    ASSERT_EQ(runs[0].size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        const vexar::AutoStrongVO& row = runs[0][i];
        EXPECT_EQ(row.count, static_cast<std::int32_t>(i + 1));
        EXPECT_EQ(row.lastLevel + 1, expected[i].shownFrom) << i;
        EXPECT_EQ(row.level + 1, expected[i].shownTo) << i;
        EXPECT_EQ(row.level - row.lastLevel, expected[i].gain) << i;
    }
    // The beam sword: 20 + 3 per level; quality 2 doubles the sample prices of rows 6, 7 and 9.
    EXPECT_EQ(runs[0][1].lastPower, 38);
    // The second row runs from stored level 6 to 8: 20 + 3 * 6 = 38 before and 20 + 3 * 8 = 44
    // after.
    EXPECT_EQ(runs[0][1].power, 44);
    EXPECT_EQ(runs[0][0].silver, 1600) << "the price of the press that made the step";
    EXPECT_EQ(runs[0][1].silver, 2000);
    EXPECT_EQ(runs[0][2].silver, 3000);

    receive(4433, autoAnswer(300, 9, {}));
    ASSERT_EQ(runs.size(), 2u);
    EXPECT_TRUE(runs[1].empty()) << "an empty run still opens the result";
}

TEST_F(EquipMessagesTest, AnAutoRunsGainsPastTheLargestLevelWrapAsTheGameCountsWholeNumbers) {
    ownMechsAndPieces();
    const auto piece = player->getEquipByDBID(300);
    piece->level = -2;
    // Each row starts where the one before ended: -2 + 2 is 0, 0 plus the largest value is the
    // largest value, and one more wraps to the smallest. Signed overflow is undefined in C++, so
    // the client must not add these as plain 32-bit integers.
    receive(4433, autoAnswer(300, std::numeric_limits<std::int32_t>::max(), {2, std::numeric_limits<std::int32_t>::max(), 1}));
    ASSERT_EQ(runs.size(), 1u);
    ASSERT_EQ(runs[0].size(), 3u);
    EXPECT_EQ(runs[0][0].level, 0);
    EXPECT_EQ(runs[0][1].level, std::numeric_limits<std::int32_t>::max());
    EXPECT_EQ(runs[0][2].level, std::numeric_limits<std::int32_t>::min()) << "one past the largest level wraps";
    // The true difference is 2147483649, which no longer fits into 32 bits; less 4294967296 it is
    // -2147483647.
    EXPECT_EQ(effects, (std::vector<std::string>{"EFFECT_STRONG -2147483647"}))
        << "the whole gain, from -2 to the largest level, wrapped";
    const auto result = vexar::cachedWindow<vexar::ViewAutoStrongWnd>();
    ASSERT_TRUE(result);
    const auto rows = result->rows();
    ASSERT_EQ(rows.size(), 3u);
    // The cast gives null when the child is missing or is no text field, so it is asserted before
    // the text is read.
    const auto field = std::dynamic_pointer_cast<platform::TextField>(rows[2]->getChildByName("txtNextLevel"));
    ASSERT_TRUE(field);
    EXPECT_EQ(field->text(), "-2147483647") << "the shown level is one above the stored one";
    const auto before = std::dynamic_pointer_cast<platform::TextField>(rows[2]->getChildByName("txtLevel"));
    ASSERT_TRUE(before);
    // The sum for this text must not wrap: 2147483647 + 1 is printed in full, although the same
    // step wrapped in the stored level.
    EXPECT_EQ(before->text(), "2147483648") << "one above the largest stored level, as the game prints a sum";
}

TEST_F(EquipMessagesTest, StrengthenAnswersThatCannotApplyChangeNothing) {
    ownMechsAndPieces();
    // The refused answers carry level 5 and a gain, so the checks at the end show that none of it
    // is used when the result is not 0.
    receive(4135, strongAnswer(300, 5, 2, 9));
    receive(4433, autoAnswer(300, 5, {5}, 9));
    EXPECT_EQ(events(), (std::vector<std::string>{"REMOVE_WAIT", "ERROR_CODE", "REMOVE_WAIT", "ERROR_CODE"}));
    // The result is 0 here, but piece 999 is not held. The wait still closes, as otherwise the
    // player would be left behind the wait window.
    receive(4135, strongAnswer(999, 5, 2));
    receive(4433, autoAnswer(999, 5, {5}));
    EXPECT_EQ(events(), (std::vector<std::string>{"REMOVE_WAIT", "REMOVE_WAIT"})) << "a piece not held";
    EXPECT_EQ(player->getEquipByDBID(300)->level, 0);
    EXPECT_TRUE(runs.empty());
    EXPECT_TRUE(effects.empty());
}

} // namespace
} // namespace equiptest
