// The smelting pane in the whole client, over the sample tables: choosing two to four free pieces,
// the confirmation for grade S and SS pieces, the animation and the request, the uses and their
// countdown as the server's clock runs, and what the answer does to the pieces.
#include "commands/service/cs/evolution/EvolutionClient.h"
#include "configs/EquipConfig.h"
#include "enums/EnumEquip.h"
#include "enums/EnumEventType.h"
#include "global/GlobalString.h"
#include "models/SelfModel.h"
#include "models/vo/EquipBaseVO.h"
#include "models/vo/EquipVO.h"
#include "models/vo/PlayerVO.h"
#include "models/vo/VexarVO.h"
#include "platform/display/Button.h"
#include "platform/loader/FileLoader.h"
#include "platform/display/TextField.h"
#include "platform/ui/List.h"
#include "platform/ui/ListItemRenderer.h"
#include "protocol/chamber.pb.h"
#include "support/ChildPath.h"
#include "support/LogCapture.h"
#include "uis/common/IconProxy.h"
#include "uis/evolution/EquipItemRenderer.h"
#include "uis/evolution/EvolutionChamberWnd.h"
#include "uis/evolution/TabSmelt.h"
#include "views/WindowOpener.h"

#include <gtest/gtest.h>

namespace evolutiontest {
namespace {

using vexar::EnumEventType;
using vexar::EquipVO;
using vexar::GlobalString;
using vexar::TabSmelt;

// Sample weapons: 2001 grade 2, 2002 grade 3, 2003 grade 4 (S), 2004 grade 1.
constexpr double kR = 1000000;

// The loader name an icon asked for, "" for none.
class IconPeek : public vexar::IconProxy {
public:
    // The member pointer is formed through IconPeek, which passes the protected access check, yet
    // its type is a member of IconProxy. It therefore applies to the icons the client built
    // itself, none of which is an IconPeek.
    static std::string request(const vexar::IconProxy& icon) {
        const auto& loader = icon.*(&IconPeek::_textureLoader);
        return loader ? loader->name() : "";
    }
};

// Drives the pane by taps and checks it on two sides: the shared models the client works on, and
// the texts, icons and buttons found by their layout names. Pieces go in through piece(),
// openChamber(1) brings up the smelting tab, and the part and row helpers need that tab to exist.
class SmeltPaneTest : public EvolutionClient {
protected:
    bool overLoopback() const override { return true; }
    // The sequences compared with events() are exact, so a name added here also has to appear in
    // the expected lists of the tests that raise it.
    std::vector<std::string> heard() const override {
        auto names = EvolutionClient::heard();
        names.push_back(EnumEventType::UPDATE_SMELT.name());
        names.push_back(EnumEventType::UPDATE_EQUIP_LIST.name());
        names.push_back(EnumEventType::EQUIP_SMELT.name());
        return names;
    }
    // A free weapon of the sample table, in the lists and among the free pieces.
    std::shared_ptr<EquipVO> piece(std::uint32_t dbid, std::int32_t id) {
        // The table record is copied into a new piece, so its dbID can differ from that of another
        // piece with the same id. The same pointer then goes into the list of its type, the ALL
        // list and the free pieces, which lets the tests compare pieces by identity.
        auto made = std::make_shared<EquipVO>(client.container()->find<vexar::EquipConfig>()->getEquip(0, id).get());
        made->dbID = dbid;
        player->equipVec[static_cast<std::size_t>(made->type)].push_back(made);
        player->equipVec[vexar::EnumEquip::ALL].push_back(made);
        selfModel->lstEquips.addItem(made);
        return made;
    }
    // Looked up afresh on each call, so no test keeps a pane from an earlier opening. The other
    // helpers dereference the result without a check and have to run after openChamber.
    std::shared_ptr<TabSmelt> tab() const {
        return testsupport::firstOfType<TabSmelt>(vexar::cachedWindow<vexar::EvolutionChamberWnd>());
    }
    std::shared_ptr<platform::DisplayObject> part(const std::string& path) const { return testsupport::childAt(tab()->frame(), path); }
    // An absent field gives "missing" and its name, so the comparison fails with a readable text
    // instead of a null dereference.
    std::string text(const std::string& name) const {
        const auto field = std::dynamic_pointer_cast<platform::TextField>(part(name));
        return field ? field->text() : "missing " + name;
    }
    // False for a hidden child and for an absent one alike. An expected false therefore says
    // nothing about whether the layout has the child.
    bool visible(const std::string& name) const {
        const auto object = part(name);
        return object && object->visible();
    }
    // A fatal assertion leaves just this helper, not the test that called it. A missing row is
    // reported here and the test runs on to its own checks.
    void tapRow(std::int32_t index) {
        const auto row = tab()->list()->rendererAt(index);
        ASSERT_NE(row, nullptr) << "row " << index;
        tap(*row);
    }
    void tapSlot(int slot) { tap(*part("btnsrc" + std::to_string(slot))); }
    // The dbids stand in the order the pieces were chosen, which is also the order the slots and
    // the request are compared with.
    std::vector<std::uint32_t> sources() const {
        std::vector<std::uint32_t> dbids;
        for (const auto& source : selfModel->vecSmeltSrc) {
            dbids.push_back(source->dbID);
        }
        return dbids;
    }
    // The icon key each slot shows ("" for an empty slot).
    std::vector<std::string> slotKeys() const {
        // Slot k of the layout is "src" plus k, counted from 1. An icon that asked for no picture
        // gives "", while a slot without an icon gives "missing", so a broken layout is not taken
        // for an empty slot. The key carries the table id: the piece with dbid 1 and id 2001 shows
        // EquipIcon_0_2001.
        std::vector<std::string> keys;
        for (int slot = 1; slot <= 4; ++slot) {
            const auto icon = testsupport::firstOfType<vexar::IconProxy>(part("src" + std::to_string(slot)));
            keys.push_back(icon ? IconPeek::request(*icon) : "missing");
        }
        return keys;
    }
    // Waits for the pane to take touches again. A pane that was never blocked meets this at once,
    // so a test that has to prove the animation ran checks touchable() for false first.
    bool animationDone() {
        return client.runUntil([this] { return tab()->touchable(); });
    }
    std::vector<std::int32_t> requested() {
        std::vector<std::int32_t> dbids;
        for (const auto& frame : sent()) {
            // This function returns a value, so a fatal assertion would not compile here; a frame
            // with another id is reported and the loop goes on.
            EXPECT_EQ(frame.id, 4446);
            const auto request = decoded<protocol::U2Channel_ComposeComponent>(frame);
            // The ids are assigned, not appended: with two requests the result holds those of the
            // last one, and with none it stays empty.
            dbids.assign(request.vmeterialdbids().begin(), request.vmeterialdbids().end());
        }
        return dbids;
    }
    // The clock is set before the event is raised, so a listener that reads the clock and one that
    // reads the event's value see the same second.
    void tick(double now) {
        serverTime(now);
        raise(EnumEventType::UPDATE_SERVER_TIME, now);
    }
};

// All five pieces share the table id 2001 and differ in dbid alone, so a choice made by table id
// would show up here. Row k holds dbid k + 1.
TEST_F(SmeltPaneTest, RowsChooseUpToFourSourcesAndTheButtonNeedsTwo) {
    for (std::uint32_t dbid = 1; dbid <= 5; ++dbid) {
        piece(dbid, 2001);
    }
    openChamber(1);
    EXPECT_FALSE(part("btnsmelt")->visible());
    tapRow(0);
    EXPECT_EQ(sources(), (std::vector<std::uint32_t>{1}));
    EXPECT_FALSE(part("btnsmelt")->visible()) << "one source";
    tapRow(1);
    EXPECT_TRUE(part("btnsmelt")->visible()) << "two sources";
    tapRow(2);
    tapRow(3);
    tapRow(4);
    EXPECT_EQ(sources(), (std::vector<std::uint32_t>{1, 2, 3, 4})) << "a fifth piece is not taken";
    // Choosing a piece does not take its row out of the list: row 1 is still dbid 2, and the
    // second tap on it turns 1, 2, 3, 4 into 1, 3, 4.
    tapRow(1);
    EXPECT_EQ(sources(), (std::vector<std::uint32_t>{1, 3, 4})) << "a chosen row drops its piece";
}

// Three different table ids make the slots distinguishable by their icons, so the move of the
// third piece into slot 2 is seen on screen as well as in the model.
TEST_F(SmeltPaneTest, ASlotDropsItsSourceAndTheLaterOnesMoveUp) {
    piece(1, 2001);
    piece(2, 2002);
    piece(3, 2004);
    openChamber(1);
    tapRow(0);
    tapRow(1);
    tapRow(2);
    tapSlot(2);
    EXPECT_EQ(sources(), (std::vector<std::uint32_t>{1, 3}));
    EXPECT_EQ(slotKeys(), (std::vector<std::string>{"EquipIcon_0_2001", "EquipIcon_0_2004", "", ""}));
    // Two sources are left in slots 1 and 2, so slot 4 has nothing to give back.
    tapSlot(4);
    EXPECT_EQ(sources(), (std::vector<std::uint32_t>{1, 3})) << "an empty slot does nothing";
    const auto row = std::dynamic_pointer_cast<vexar::EquipItemRenderer>(tab()->list()->rendererAt(1));
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(testsupport::childAs<platform::TextField>(row, "spr_smelt_item.txtLevel")->text(),
              GlobalString::generateString(GlobalString::SOME_LEVEL, 1));
}

TEST_F(SmeltPaneTest, GradeSPiecesAreConfirmedBeforeTheSmeltAndTheRequestNamesTheSources) {
    struct Case {
        const char* what;
        std::vector<std::int32_t> ids;
        bool confirmed;
    };
    // The cases stand on both sides of the limit: 2002 is grade 3, the highest that needs no
    // confirmation, and 2003 is grade 4. One such piece is enough, here the middle one of three.
    const Case cases[] = {
        {"two of grade 3 and below", {2002, 2001}, false},
        {"one of grade S among them", {2002, 2003, 2004}, true},
    };
    // Runs on across the cases, giving 10 and 11, then 12, 13 and 14. The first smelt gets no
    // answer here, so the second case also shows that 10 and 11 are gone from the sources by the
    // time its request is made.
    std::uint32_t dbid = 10;
    for (const Case& c : cases) {
        selfModel->lstEquips.removeAll();
        std::vector<std::int32_t> expected;
        for (const std::int32_t id : c.ids) {
            piece(dbid, id);
            expected.push_back(static_cast<std::int32_t>(dbid++));
        }
        openChamber(1);
        for (std::int32_t row = 0; row < static_cast<std::int32_t>(c.ids.size()); ++row) {
            tapRow(row);
        }
        // The alerts of earlier cases stay in the list, so a new one is recognised by the count
        // growing by one.
        const auto alertsBefore = alerts().size();
        tap(*part("btnsmelt"));
        if (c.confirmed) {
            ASSERT_EQ(alerts().size(), alertsBefore + 1) << c.what;
            EXPECT_EQ(alerts().back(), GlobalString::EQUIP_SMELT) << c.what;
            EXPECT_TRUE(tab()->touchable()) << c.what << ": nothing before OK";
            ASSERT_TRUE(confirmLast()) << c.what;
        } else {
            EXPECT_EQ(alerts().size(), alertsBefore) << c.what;
        }
        // Both branches meet here with the smelt started. This check has to come before the wait,
        // which would otherwise succeed at once on a pane that never started its animation.
        EXPECT_FALSE(tab()->touchable()) << c.what << ": the animation blocks touches";
        ASSERT_TRUE(animationDone()) << c.what;
        EXPECT_EQ(requested(), expected) << c.what;
    }
}

TEST_F(SmeltPaneTest, TheRequestGoesOutAsTheServerReadsIt) {
    piece(300, 2001);
    piece(301, 2001);
    openChamber(1);
    tapRow(0);
    tapRow(1);
    tap(*part("btnsmelt"));
    ASSERT_TRUE(animationDone());
    const auto frames = sent();
    ASSERT_EQ(frames.size(), 1u);
    // Each id has its own tag 0x08, field 1 as a varint; a packed field would have one tag and a
    // length. The numbers are zigzag coded: 300 becomes 600, which is 4 x 128 + 88 and is written
    // D8 04, and 301 becomes 602, written DA 04. A plain int32 field would give other bytes.
    EXPECT_EQ(frames[0].payload, (std::vector<std::uint8_t>{0x08, 0xD8, 0x04, 0x08, 0xDA, 0x04})) << "300 and 301, unpacked";
}

// A period has to be exceeded, not just reached, before it gives a use, and the recovery time then
// moves on by whole periods of 1800 s. At kR + 1801 one use is added, the time becomes kR + 1800
// and 1799 s remain, shown as 00:29:59. A sum above 15 is cut and sets the time to 0: 13 + 3 = 16
// does so, while 14 + 1 = 15 leaves the clock running.
TEST_F(SmeltPaneTest, TheUsesComeBackEveryHalfHourUpToFifteen) {
    struct Case {
        const char* what;
        std::int32_t uses;
        double at;
        std::int32_t usesAfter;
        double recoveryAfter;
        std::string countdown;
    };
    const Case cases[] = {
        {"before the period ends", 5, kR + 1500, 5, kR, "00:05:00"},
        {"at the period's end", 5, kR + 1800, 5, kR, ""},
        {"just past it: one use", 5, kR + 1801, 6, kR + 1800, "00:29:59"},
        {"14 reach 15 and the clock runs on", 14, kR + 1801, 15, kR + 1800, "00:29:59"},
        {"15 and one more period: it stops", 15, kR + 1801, 15, 0, ""},
        {"13 and three periods: cut to 15", 13, kR + 3 * 1800 + 1, 15, 0, ""},
    };
    // The chamber is opened once, before the cases, so the new figures have to reach the pane
    // through the tick alone. Each case writes its uses and start time straight into the player
    // first.
    openChamber(1);
    for (const Case& c : cases) {
        player->smeltCount = c.uses;
        player->smeltRecoveryTime = kR;
        tick(c.at);
        EXPECT_EQ(player->smeltCount, c.usesAfter) << c.what;
        EXPECT_EQ(player->smeltRecoveryTime, c.recoveryAfter) << c.what;
        EXPECT_EQ(text("txtcount"), GlobalString::generateString(GlobalString::SMELT_COUNT, c.usesAfter)) << c.what;
        EXPECT_EQ(visible("txttime"), !c.countdown.empty()) << c.what;
        EXPECT_EQ(visible("txtsmelt"), !c.countdown.empty()) << c.what;
        if (!c.countdown.empty()) {
            EXPECT_EQ(text("txttime"), c.countdown) << c.what;
        }
    }
}

// The clock is set without a tick, so the uses are counted by the opening. 3610 s hold two whole
// periods: 2 + 2 = 4 uses, and 10 s into the third leave 1790 s, or 00:29:50.
TEST_F(SmeltPaneTest, OpeningTheChamberCountsTheUsesRegained) {
    player->smeltCount = 2;
    player->smeltRecoveryTime = kR;
    serverTime(kR + 2 * 1800 + 10);
    openChamber(1);
    EXPECT_EQ(player->smeltCount, 4);
    EXPECT_EQ(text("txtcount"), GlobalString::generateString(GlobalString::SMELT_COUNT, 4));
    EXPECT_EQ(text("txttime"), "00:29:50");
}

TEST_F(SmeltPaneTest, ASuccessConsumesThePiecesNamesTheNewOneAndForgetsTheSources) {
    const auto first = piece(1, 2001);
    const auto second = piece(2, 2002);
    const auto kept = piece(3, 2004);
    openChamber(1);
    tapRow(0);
    tapRow(1);
    // Empties the record of events, so the exact sequence compared below holds what the answer
    // raised and nothing from the opening or the taps.
    events();

    protocol::Channel2U_ComposeComponent answer;
    answer.set_nret(0);
    answer.set_ncomponentid(2005);
    answer.add_vmeterialdbids(1);
    answer.add_vmeterialdbids(2);
    // No piece has this dbid. It stands last, after the two real ones, and must not keep them from
    // being removed.
    answer.add_vmeterialdbids(77);
    answer.set_nfallitem(3001);
    answer.set_ncomposecomponentcount(11);
    answer.set_ncomposecomponentrevtime(static_cast<std::int32_t>(kR));
    receive(4447, answer);
    EXPECT_EQ(alerts().back(), "Smelt Successfully! Congrats to obtain [Nova Hammer]and [Upgrade Stone 12-3].");
    EXPECT_TRUE(selfModel->vecSmeltSrc.empty());
    EXPECT_EQ(player->smeltCount, 11);
    EXPECT_EQ(player->smeltRecoveryTime, kR);
    // The kept piece is compared by pointer, in the ALL list, in the list of its type and among
    // the free pieces. A piece left behind in one of the three would still show up in some window.
    EXPECT_EQ(player->equipVec[vexar::EnumEquip::ALL], (std::vector<std::shared_ptr<EquipVO>>{kept}));
    EXPECT_EQ(player->equipVec[0], (std::vector<std::shared_ptr<EquipVO>>{kept}));
    ASSERT_EQ(selfModel->lstEquips.length(), 1) << "the unknown dbid 77 is skipped";
    EXPECT_EQ(*selfModel->lstEquips.itemAs<std::shared_ptr<EquipVO>>(0), kept);
    EXPECT_EQ(events(), (std::vector<std::string>{EnumEventType::REMOVE_WAIT.name(), EnumEventType::SHOW_ALERT.name(),
                                                  EnumEventType::UPDATE_SMELT.name(), EnumEventType::UPDATE_EQUIP_LIST.name()}));
    EXPECT_EQ(slotKeys(), (std::vector<std::string>{"", "", "", ""}));
    EXPECT_FALSE(part("btnsmelt")->visible());
    // The test's own pointers keep both pieces alive after the lists let them go, so they can
    // still be examined: the first has no wearer and the second keeps its dbid.
    EXPECT_TRUE(first->vexar.expired());
    EXPECT_EQ(second->dbID, 2u);
}

TEST_F(SmeltPaneTest, AnAnswerWithoutANewPieceShowsNothingAndAWornPieceLeavesItsMech) {
    const auto worn = piece(5, 2001);
    auto mech = std::make_shared<vexar::VexarVO>();
    // The mech owns the piece in its slot while the piece refers back weakly, so the two do not
    // keep each other alive. Both directions are set by hand, as the answer has to clear the
    // mech's side.
    mech->dbID = 40;
    mech->vecEquip[0] = worn;
    worn->vexar = mech;
    player->vexarVec.push_back(mech);
    openChamber(1);
    const auto alertsBefore = alerts().size();

    protocol::Channel2U_ComposeComponent answer;
    answer.set_nret(0);
    // The new piece's id is not set and reads 0, which announces nothing; the spent piece is still
    // processed.
    answer.add_vmeterialdbids(5);
    receive(4447, answer);
    EXPECT_EQ(alerts().size(), alertsBefore) << "no piece, no alert";
    EXPECT_EQ(mech->vecEquip[0], nullptr) << "a smelted piece leaves its wearer";
    EXPECT_TRUE(player->equipVec[vexar::EnumEquip::ALL].empty());
}

TEST_F(SmeltPaneTest, AnAnswerNamingRecordsTheTablesLackIsReportedAndAnnouncesOnlyWhatExists) {
    struct Case {
        std::int32_t piece;
        std::int32_t item;
        std::vector<std::string> alerts;
        std::string logged;
    };
    const Case cases[] = {
        {9999, 8888, {}, "unknown piece 9999"},
        {9999, 0, {}, "unknown piece 9999"},
        {2005, 8888, {"Smelt Successfully! Congrats to obtain [Nova Hammer]."}, "unknown item 8888"},
    };
    openChamber(1);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.logged);
        // The answer of the previous case spent dbid 1, so the same dbid can be given out again.
        piece(1, 2001);
        player->smeltCount = 3;
        const auto alertsBefore = alerts().size();
        // A new capture for each case: the first two expect the same text, and a shared one would
        // let the first warning satisfy the second case.
        testsupport::LogCapture log;
        protocol::Channel2U_ComposeComponent answer;
        answer.set_nret(0);
        answer.set_ncomponentid(c.piece);
        answer.set_nfallitem(c.item);
        answer.add_vmeterialdbids(1);
        answer.set_ncomposecomponentcount(2);
        receive(4447, answer);

        // Takes the alerts added since alertsBefore. The two iterators come from separate calls,
        // so alerts() has to return a reference to one list and not a copy.
        const std::vector<std::string> shown(alerts().begin() + static_cast<std::ptrdiff_t>(alertsBefore), alerts().end());
        EXPECT_EQ(shown, c.alerts);
        EXPECT_TRUE(log.contains(platform::LogLevel::Warning, c.logged));
        EXPECT_EQ(player->smeltCount, 2) << "the server's smelt still counts";
        EXPECT_TRUE(player->equipVec[vexar::EnumEquip::ALL].empty()) << "its sources are still spent";
    }
}

TEST_F(SmeltPaneTest, ARefusalKeepsTheSourcesAndTheUses) {
    piece(1, 2001);
    piece(2, 2002);
    player->smeltCount = 0;
    openChamber(1);
    tapRow(0);
    tapRow(1);
    events();
    protocol::Channel2U_ComposeComponent refusal;
    refusal.set_nret(9);
    // The refusal carries a count and a spent dbid on purpose. With a result other than 0 neither
    // may be applied: the uses stay 0, not 15, and dbid 1 stays among the sources and the free
    // pieces.
    refusal.set_ncomposecomponentcount(15);
    refusal.add_vmeterialdbids(1);
    receive(4447, refusal);
    EXPECT_EQ(sources(), (std::vector<std::uint32_t>{1, 2}));
    EXPECT_EQ(player->smeltCount, 0);
    EXPECT_EQ(selfModel->lstEquips.length(), 2);
    EXPECT_EQ(events(), (std::vector<std::string>{EnumEventType::REMOVE_WAIT.name(), EnumEventType::ERROR_CODE.name(),
                                                  EnumEventType::SHOW_ALERT.name()}));
}

TEST_F(SmeltPaneTest, ASourceThatLeavesTheFreePiecesLeavesTheSources) {
    piece(1, 2001);
    piece(2, 2002);
    piece(3, 2004);
    openChamber(1);
    tapRow(0);
    tapRow(1);
    tapRow(2);
    // Row 1 is dbid 2, the middle source. The list is changed behind the pane's back and the event
    // raised afterwards, so the pane has to compare its sources with the free pieces and close the
    // gap in the slots.
    selfModel->lstEquips.removeItemAt(1);
    raise(EnumEventType::UPDATE_EQUIP_LIST);
    EXPECT_EQ(sources(), (std::vector<std::uint32_t>{1, 3})) << "equipped or sold elsewhere";
    EXPECT_EQ(slotKeys(), (std::vector<std::string>{"EquipIcon_0_2001", "EquipIcon_0_2004", "", ""}));
}

} // namespace
} // namespace evolutiontest
