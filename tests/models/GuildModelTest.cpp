// The guild model: the member order, the event lines (text by kind, portrait and level by the
// count of parameters, times in each language, names escaped), the membership push, removals,
// the own record before and after the member list, and what leaving the guild and quitting the
// game forget.
#include "models/GuildModel.h"

#include "EnglishTexts.h"
#include "PingModelBeans.h"
#include "configs/GuildConfig.h"
#include "configs/PilotConfig.h"
#include "configs/TableTest.h"
#include "configs/VexarExpConfig.h"
#include "enums/EnumEventType.h"
#include "models/SelfModel.h"
#include "models/vo/GuildBuildVO.h"
#include "models/vo/GuildEventVO.h"
#include "models/vo/GuildInfoVO.h"
#include "models/vo/GuildMemberVO.h"
#include "models/vo/PlayerId.h"
#include "models/vo/PlayerVO.h"
#include "models/vo/UserGuildVO.h"
#include "platform/display/TextMarkup.h"
#include "platform/events/EventDispatcher.h"
#include "platform/time/Clock.h"
#include "platform/ui/ListCollection.h"
#include "protocol/guild.pb.h"

#include <gtest/gtest.h>
#include <string>
#include <utility>
#include <vector>

namespace {

using vexar::EnumEventType;
using vexar::GuildMemberVO;
using vexar::GuildModel;

// 2014-11-03 08:05:09 UTC.
constexpr std::uint32_t NOV_3_2014 = 1415001909;
// This id fits a signed 32-bit field unchanged. The test with ids above two to the thirty-first
// replaces it on the player record and clears the own record in each turn.
constexpr std::uint32_t OWN_ID = 1001;

// The markup is parsed into coloured runs and their texts are joined, so the expected strings need
// neither colours nor escapes. A name escaped in the markup comes back here as it was typed.
std::string plain(const std::string& markup) {
    std::string text;
    for (const auto& run : platform::parseColourMarkup(markup, 0)) {
        text += run.text;
    }
    return text;
}

// Each test gets a new container, model and event list from SetUp. The model is driven through its
// public calls, and what it announces is read back from the strings in events.
class GuildModelTest : public configtest::TableTest {
protected:
    void SetUp() override {
        modeltest::loadEnglishTexts();
        setLanguage("en");
        // The url here ends in p1205.png, while the portrait test expects pilot1205.png. The
        // difference matters: it shows that the picture's path is not this attribute taken as it
        // stands.
        table("pilotconf", R"(<pilots><pilot pilotId="1205" name="莉娜" url="res/pilot/p1205.png"/></pilots>)");
        table("guildconf", R"(<root><level id="3" maxMember="30"/></root>)");
        add<vexar::PilotConfig>();
        add<vexar::GuildConfig>();
        modeltest::PingModelBeans::addTo(container());
        add<vexar::VexarExpConfig>();
        self = add<vexar::SelfModel>();
        // The own id must stand before a test asks for the own record, since the model tells the
        // player's entry in a list from the others by this id.
        self->playerVO->dbID = OWN_ID;
        // The clock takes seconds and then the zone's offset in minutes. With an offset of 0,
        // event times read as UTC, so NOV_3_2014 shows as 08:05:09.
        model = std::make_shared<GuildModel>(std::make_shared<platform::ManualWallClock>(0, 0));
        container().addBean(platform::BeanAddition::of(model));
        for (const auto* key : {&EnumEventType::UPDATE_GUILDMEMBER}) {
            m_listening += container().dispatcher().addEventListener(key->name(), [this](const platform::Event& event) {
                // The payload is written after the event's name because it tells the lists apart:
                // 1 stands for the members and 0 for the applicants, the same numbers that
                // takeList and listReceived use.
                events.push_back("UPDATE_GUILDMEMBER " + std::to_string(*event.as(EnumEventType::UPDATE_GUILDMEMBER)));
            });
        }
        // These two are recorded by name alone. They share one vector with the member event, so a
        // test that compares events checks the order across all three kinds as well as their
        // number.
        for (const char* name : {"UPDATE_GUILDINFO", "UPDATE_GUILDLIST"}) {
            m_listening += container().dispatcher().addEventListener(
                name, [this](const platform::Event& event) { events.push_back(event.type); });
        }
    }

    // One event of that kind and parameters, at the end of the log; its line.
    std::shared_ptr<vexar::GuildEventVO> line(std::int32_t type, const std::string& parts,
                                              std::uint32_t time = NOV_3_2014) {
        protocol::msgGuildEvent event;
        event.set_ntype(type);
        event.set_strparam(parts);
        event.set_ntime(time);
        model->addEvent(event, true);
        const auto& log = *model->lstGuildEvent;
        // The new event is read from the end of the log, so this holds only while addEvent
        // appends. The log is null until a first event makes it and again after quitGuild.
        return *log.itemAs<std::shared_ptr<vexar::GuildEventVO>>(log.length() - 1);
    }

    // The id is the signed wire form, so an id above two to the thirty-first is passed as a
    // negative number. The same message serves for members and applicants; a role of 1 marks an
    // applicant in these tests.
    static protocol::msgGuildMember member(std::int32_t id, std::int32_t role, std::int32_t devote = 0,
                                           std::int32_t power = 0) {
        protocol::msgGuildMember message;
        message.set_nuserdbid(id);
        message.set_emembertype(role);
        message.set_nguilddevote(devote);
        message.set_nuserpower(power);
        // Everyone belongs to guild 7 unless a test sets another id on the returned message, as
        // the one about the next guild does with 9.
        message.set_nguilddbid(7);
        return message;
    }

    // The record is filled by the model's own setMemberInfo, so the wire id is converted just as
    // it is for a pushed member. Setting the fields by hand would bypass that conversion.
    std::shared_ptr<GuildMemberVO> record(const protocol::msgGuildMember& message) {
        auto made = std::make_shared<GuildMemberVO>();
        model->setMemberInfo(*made, message);
        return made;
    }

    // Each call makes a new vector with new records. Two lists built from the same messages share
    // nothing, so a change seen in one cannot have come through the other.
    std::shared_ptr<GuildModel::MemberList> list(std::initializer_list<protocol::msgGuildMember> messages) {
        auto made = std::make_shared<GuildModel::MemberList>();
        for (const auto& message : messages) {
            made->push_back(record(message));
        }
        return made;
    }

    // The membership push making the player one of the guild in that role.
    void joined(std::int32_t guild, std::int32_t role) {
        // The push holds a single entry, and its contribution is left at the protocol default of
        // 0. The role must be above 1 to make a membership: an entry with role 1 is an
        // application.
        GuildModel::Memberships entries;
        auto* entry = entries.Add();
        entry->set_nguilddbid(guild);
        entry->set_emembertype(role);
        model->updateGuildMember(entries);
    }

    static std::vector<vexar::PlayerId> ids(const GuildModel::MemberList* records) {
        std::vector<vexar::PlayerId> made;
        // The conditional yields a temporary copy that lives until the loop ends. A null list
        // reads as an empty one, so a test that must tell the two apart has to look at the pointer
        // itself.
        for (const auto& r : records ? *records : GuildModel::MemberList{}) {
            made.push_back(r->nuserdbid);
        }
        return made;
    }

    std::shared_ptr<vexar::SelfModel> self;
    std::shared_ptr<GuildModel> model;
    std::vector<std::string> events;
    // Declared last, the bag is destroyed before the events vector that the listeners write to.
    // The listeners capture this fixture, so they must not outlive it.
    platform::ConnectionBag m_listening;
};

TEST_F(GuildModelTest, MembersSortByRoleThenSpendableContributionThenPower) {
    // Members 3 and 4 tie on role 2 and contribution 80, so only power separates them: 1000 goes
    // before 900. Member 2 leads with role 4 in spite of a contribution of 0, and member 1 follows
    // with role 3.
    model->memberVec = std::make_shared<GuildModel::MemberList>(GuildModel::MemberList{
        record(member(1, 3, 50)), record(member(2, 4, 0)), record(member(3, 2, 80, 900)), record(member(4, 2, 80, 1000))});
    model->sortMembers();
    std::vector<std::int32_t> order;
    for (const auto& m : *model->memberVec) {
        order.push_back(m->nuserdbid);
    }
    EXPECT_EQ(order, (std::vector<std::int32_t>{2, 1, 4, 3}));
}

TEST_F(GuildModelTest, EachKindOfEventGetsItsTextWithTheNamesInTheirPlaces) {
    // The leader's name decides the title in the approval and removal lines. A first parameter of
    // Ann equals it and gives Corps Commander, while Cid does not and gives Vice Commander.
    model->selfGuildInfo()->strkingname = "Ann";
    // Every name stands apart from the words around it.
    const std::pair<std::int32_t, const char*> lines[][2] = {
        {{2, "Ann,Bob"}, {0, "Corps Commander Ann approved Bob to join the Corps."}},
        {{2, "Cid,Bob"}, {0, "Vice Commander Cid approved Bob to join the Corps."}},
        {{3, "Ann,Bob"}, {0, "Corps Commander Ann appointed Bob as the Vice Commander."}},
        {{5, "Ann,Bob"}, {0, "Bob was kicked out Ann by Corps Commander."}},
        {{5, "Cid,Bob"}, {0, "Bob was kicked out Cid by Vice Commander."}},
        {{1, "Ann"}, {0, "Ann created the Corps."}},
        {{7, "Ann,Bob"}, {0, "Ann transferred the Coprs Commander to Bob"}},
        {{8, "Bob"}, {0, "Bob Quit Corps"}},
    };
    for (const auto& [event, expected] : lines) {
        EXPECT_EQ(plain(line(event.first, event.second)->strContent), expected.second)
            << event.first << " " << event.second;
    }
    // The second parameter is the prosperity gained and also picks the kind of donation: 600 gives
    // the diamond line with its cost of 20 and contribution of 400, while 200 gives a silver line.
    const auto gold = line(6, "Dee,600");
    EXPECT_EQ(plain(gold->strContent), "Dee consumes 20 Diamond to increase 600 Prosperity and obtain 400 contribution");
    EXPECT_NE(plain(gold->strShort).find("Dee increased 600 points of Prosperity"), std::string::npos) << gold->strShort;
    EXPECT_EQ(gold->headID, 0) << "two parameters carry no portrait";
    EXPECT_EQ(line(6, "Dee,200")->strContent.find("Silver") != std::string::npos, true);
    // For these kinds both texts stay empty, yet the event is still stored with its time. The four
    // parameters are enough for a portrait, so the level of 30 is read from the fourth even though
    // no text uses it.
    for (const std::int32_t silent : {0, 4, 9, 10, 11, 99}) {
        const auto quiet = line(silent, "Ann,Bob,1205,30");
        EXPECT_TRUE(quiet->strContent.empty()) << silent;
        EXPECT_TRUE(quiet->strShort.empty()) << silent;
        EXPECT_EQ(quiet->level, 30) << silent << ": the portrait and level stay";
        EXPECT_EQ(quiet->strTime, "08:05:09 03-11-2014") << silent;
    }
}

TEST_F(GuildModelTest, APortraitAndLevelComeFromTheThirdAndFourthOfFourOrMoreParameters) {
    // The places count only once there are four parameters. Here the third is 30, which must not
    // be taken for a portrait; below, the x fills the second place so that 1205 and 30 land in the
    // third and fourth.
    const auto three = line(1, "Ann,1205,30");
    EXPECT_EQ(three->headID, 0);
    EXPECT_EQ(three->level, 0);
    EXPECT_TRUE(three->iconUrl.empty());
    const auto four = line(1, "Ann,x,1205,30");
    EXPECT_EQ(four->headID, 1205);
    EXPECT_EQ(four->level, 30);
    EXPECT_EQ(four->iconUrl, url("res/pilot/pilot1205.png")) << "the pilot's picture";
    const auto five = line(1, "Ann,x,1205,31,extra");
    EXPECT_EQ(five->headID, 1205);
    EXPECT_EQ(five->level, 31);
    EXPECT_TRUE(line(1, "Ann,x,999,5")->iconUrl.empty()) << "no such pilot";
}

TEST_F(GuildModelTest, AGuildWarLineTakesThePlayersOwnPortraitAndLevel) {
    model->selfInfo()->headID = 1205;
    model->selfInfo()->nuserlv = 44;
    // Five parameters would give portrait 500 and level 1 by the rule of the third and fourth
    // places. Kind 12 uses them as numbers for its text instead: rank 2, 300 points and 500
    // prosperity.
    const auto war = line(12, "2,300,500,1,2");
    EXPECT_EQ(war->headID, 1205);
    EXPECT_EQ(war->level, 44);
    EXPECT_EQ(plain(war->strContent), "Congrats! Your Corps ranked No.2 and obtained 300 Points, 500 Prosperity.");
    EXPECT_EQ(plain(war->strShort),
              "08:05:09 03-11-2014\tIn Corps Battle, No.2 would obtain 300 Points, 500 Prosperity.");
}

TEST_F(GuildModelTest, TheTimeReadsInTheOrderOfTheLanguage) {
    for (const auto& [language, text] : {std::pair{"es", "08:05:09 03-11-2014"}, {"de", "08:05:09 03-11-2014"},
                                         {"cn_s", "2014-11-03 08:05:09"}, {"cn_t", "2014-11-03 08:05:09"}}) {
        setLanguage(language);
        EXPECT_EQ(model->eventTime(NOV_3_2014), text) << language;
    }
    // The offset of 90 minutes turns 08:05:09 into 09:35:09. The language has to be set back to
    // English first, because the loop ends on cn_t, which puts the year in front.
    const GuildModel eastern(std::make_shared<platform::ManualWallClock>(0, 90));
    setLanguage("en");
    EXPECT_EQ(eastern.eventTime(NOV_3_2014), "09:35:09 03-11-2014") << "the device's zone";
}

TEST_F(GuildModelTest, ANameFromTheParametersShowsAsTyped) {
    const auto made = line(1, "<b>x");
    EXPECT_EQ(plain(made->strContent), "<b>x created the Corps.");
    // The stored text must hold the escaped form. Otherwise the typed tag would be read as markup
    // when the line is drawn instead of showing as part of the name.
    EXPECT_NE(made->strContent.find(platform::escapeMarkup("<b>x")), std::string::npos);
}

TEST_F(GuildModelTest, TheMembershipPushMakesTheMembershipAndTheApplicationsInOrder) {
    protocol::Channel2U_UserGuildMember push;
    // The order of the entries matters. Guild 7 is an application placed before the membership in
    // guild 9, and it is absent from the expected list, which holds the membership's guild 9 and
    // the later application 12.
    for (const auto& [role, guild] : {std::pair{1, 7}, {2, 9}, {1, 12}}) {
        auto* entry = push.add_vmember();
        entry->set_emembertype(role);
        entry->set_nguilddbid(guild);
        entry->set_nguilddevote(guild * 100);
    }
    model->vecGuild = std::make_shared<GuildModel::GuildList>();
    for (const std::int32_t guild : {7, 9, 12}) {
        auto row = std::make_shared<vexar::GuildInfoVO>();
        row->nguilddbid = guild;
        // Guild 7 starts out marked as applied and the other two do not, so updateGuildList has to
        // clear a mark as well as set some.
        row->bApplied = guild == 7;
        model->vecGuild->push_back(row);
    }
    model->updateGuildMember(push.vmember());
    ASSERT_NE(model->userGuildVO, nullptr);
    EXPECT_EQ(model->userGuildVO->nguilddbid, 9);
    ASSERT_EQ(model->appliedGuildVec.size(), 2u);
    EXPECT_EQ(model->appliedGuildVec[0]->nguilddbid, 9);
    EXPECT_EQ(model->appliedGuildVec[1]->nguilddbid, 12);
    EXPECT_EQ(model->selfInfo()->nguilddevote, 900);
    EXPECT_EQ(model->selfInfo()->nguilddbid, 9) << "before the member list, the membership names the guild";
    EXPECT_EQ(model->selfInfo()->emembertype, 2);
    model->updateGuildList();
    EXPECT_FALSE((*model->vecGuild)[0]->bApplied);
    EXPECT_TRUE((*model->vecGuild)[1]->bApplied);
    EXPECT_TRUE((*model->vecGuild)[2]->bApplied);
    // The single event comes from updateGuildList. The membership push before it raises none of
    // the three events that the fixture listens to.
    EXPECT_EQ(events, (std::vector<std::string>{"UPDATE_GUILDLIST"}));

    protocol::Channel2U_UserGuildMember applicationsOnly;
    // A push without a membership entry takes the old membership away, so userGuildVO goes from
    // guild 9 back to null rather than keeping its last value.
    applicationsOnly.add_vmember()->set_emembertype(1);
    model->updateGuildMember(applicationsOnly.vmember());
    EXPECT_EQ(model->userGuildVO, nullptr);
}

TEST_F(GuildModelTest, RemovingAMemberLowersTheCountAndAddingOneLeavesIt) {
    // The count is set to 12 although the list holds one member. Removal must therefore lower the
    // stored number to 11, not replace it with the size of the list.
    model->selfGuildInfo()->nmembercount = 12;
    model->memberVec = std::make_shared<GuildModel::MemberList>(GuildModel::MemberList{record(member(5, 2))});
    model->applicantVec = std::make_shared<GuildModel::MemberList>(GuildModel::MemberList{record(member(6, 1))});
    model->removeMemberOrApplicant(5);
    EXPECT_EQ(model->selfGuildInfo()->nmembercount, 11);
    EXPECT_EQ(events, (std::vector<std::string>{"UPDATE_GUILDMEMBER 1", "UPDATE_GUILDINFO"}));
    events.clear();
    model->addOrUpdateMember(member(6, 2));
    // Member 6 moves from the applicants to the members. Two events for the applicants come before
    // the one for the members, and no UPDATE_GUILDINFO follows because the count is left alone.
    EXPECT_EQ(events, (std::vector<std::string>{"UPDATE_GUILDMEMBER 0", "UPDATE_GUILDMEMBER 0", "UPDATE_GUILDMEMBER 1"}));
    EXPECT_EQ(model->selfGuildInfo()->nmembercount, 11);
    EXPECT_TRUE(model->applicantVec->empty());
    ASSERT_EQ(model->memberVec->size(), 1u);
    events.clear();
    model->removeMemberOrApplicant(77);
    EXPECT_TRUE(events.empty()) << "in neither list";
}

TEST_F(GuildModelTest, TheOwnRecordIsTheMemberListsOwnEntryAndNeverNothing) {
    const auto early = model->selfInfo();
    ASSERT_NE(early, nullptr);
    EXPECT_EQ(early->nguilddbid, 0);
    // The first call already made a stand-alone own record. Dropping it lets the next call find
    // the player's entry in the list set below; the last check compares pointers, not fields.
    model->setSelfInfo(nullptr);
    auto own = record(member(static_cast<std::int32_t>(OWN_ID), 2));
    model->memberVec = std::make_shared<GuildModel::MemberList>(GuildModel::MemberList{record(member(3, 4)), own});
    EXPECT_EQ(model->selfInfo(), own) << "the very element of the list";
}

TEST_F(GuildModelTest, AMemberSentWithANegativeIdIsThePlayerWhoseIdIsAboveTwoToTheThirtyFirst) {
    // As signed 32-bit numbers the last two ids are -2147483648 and -1. Both must come back to the
    // same unsigned id, or the player would not be recognised in his own list.
    for (const vexar::PlayerId id : {OWN_ID, 0x8000'0000u, 0xFFFF'FFFFu}) {
        self->playerVO->dbID = id;
        model->setSelfInfo(nullptr);
        const std::int32_t wire = vexar::wirePlayerId(id);
        auto own = record(member(wire, 2));
        model->memberVec = std::make_shared<GuildModel::MemberList>(GuildModel::MemberList{record(member(3, 4)), own});
        EXPECT_TRUE(model->isSelf(vexar::playerIdOf(wire))) << id;
        EXPECT_EQ(model->selfInfo(), own) << id;
        model->removeMemberOrApplicant(vexar::playerIdOf(wire));
        EXPECT_EQ(model->memberVec->size(), 1u) << "the player's own entry leaves the list: " << id;
    }
}

TEST_F(GuildModelTest, AfterLeavingTheNextGuildsListsAreNotReceivedWhateverPushesComeFirst) {
    const auto own = static_cast<std::int32_t>(OWN_ID);
    joined(7, 2);
    // Number 1 takes the member list and 0 the applicants. Both are received before the player
    // leaves, so the checks after quitGuild show that the two marks are taken back.
    model->takeList(1, list({member(own, 2), member(3, 4)}));
    model->takeList(0, list({member(4, 1)}));
    ASSERT_TRUE(model->listReceived(1));
    ASSERT_TRUE(model->listReceived(0));
    model->quitGuild();
    EXPECT_FALSE(model->listReceived(1));
    EXPECT_FALSE(model->listReceived(0));

    auto mate = member(21, 2);
    mate.set_nguilddbid(9);
    model->addOrUpdateMember(mate);
    EXPECT_EQ(model->memberVec, nullptr) << "a member of the next guild waits for its list";
    joined(9, 4);
    EXPECT_EQ(model->selfInfo()->nguilddbid, 9);
    EXPECT_EQ(model->selfInfo()->emembertype, 4) << "a leader before the member list";
    EXPECT_EQ(model->ownGuildId(), 9);

    model->quitGuild();
    // The list is assigned directly and lacks the player, so the own record has to be built from
    // the membership. The guild is 9 and the role 3, not the role 4 held before the second
    // quitGuild.
    model->memberVec = list({mate});
    joined(9, 3);
    EXPECT_EQ(model->selfInfo()->nguilddbid, 9) << "a list without the player leaves him the membership's guild";
    EXPECT_EQ(model->selfInfo()->emembertype, 3);
    EXPECT_EQ(model->selfInfo()->nuserdbid, own);
}

TEST_F(GuildModelTest, ApplicantsPushedBeforeTheirListStayBehindItUnlessAcceptedMeanwhile) {
    model->addOrUpdateApplicant(member(8, 1));
    model->addOrUpdateApplicant(member(9, 1));
    EXPECT_FALSE(model->listReceived(0)) << "pushes are not the list";
    events.clear();
    // Accepting applicant 9 takes him out of the early applicants at once, so the list that comes
    // later cannot bring him back. The member list is still missing, so no event for it is raised.
    model->addOrUpdateMember(member(9, 2));
    EXPECT_EQ(ids(model->applicantVec.get()), (std::vector<vexar::PlayerId>{8})) << "accepted before the member list";
    EXPECT_EQ(events, (std::vector<std::string>{"UPDATE_GUILDMEMBER 0"}));
    EXPECT_EQ(model->memberVec, nullptr);
    // Applicant 8 was pushed early and is also in this first list, yet he appears once. Applicant
    // 10 comes afterwards and goes to the end, giving 6, 8, 10.
    model->takeList(0, list({member(6, 1), member(8, 1)}));
    EXPECT_TRUE(model->listReceived(0));
    model->addOrUpdateApplicant(member(10, 1));
    EXPECT_EQ(ids(model->applicantVec.get()), (std::vector<vexar::PlayerId>{6, 8, 10}));
    model->takeList(0, list({member(6, 1)}));
    EXPECT_EQ(ids(model->applicantVec.get()), (std::vector<vexar::PlayerId>{6})) << "a later list is the whole truth";
    model->quitGuild();
    model->addOrUpdateApplicant(member(11, 1));
    // This is the first applicant list since leaving, so 11, pushed before it, is kept behind 12.
    // The earlier second list had dropped 8 and 10 because nothing is merged once a list was
    // received.
    model->takeList(0, list({member(12, 1)}));
    EXPECT_EQ(ids(model->applicantVec.get()), (std::vector<vexar::PlayerId>{12, 11})) << "a new membership starts again";
}

TEST_F(GuildModelTest, LeavingEmptiesTheListsInPlaceAndQuittingForgetsEveryGuildRecord) {
    // The test keeps its own pointer to the list. That lets it see that quitGuild clears this very
    // vector, which a check through the model alone could not show.
    const auto members = std::make_shared<GuildModel::MemberList>(GuildModel::MemberList{record(member(3, 4))});
    model->memberVec = members;
    model->selfInfo()->bSignup = true;
    model->bInGuild = true;
    line(1, "Ann");
    model->selfGuildInfo()->strname = "Iron Wolves";
    model->setBuild(0, std::make_shared<vexar::GuildBuildVO>());
    model->quitGuild();
    EXPECT_TRUE(members->empty()) << "a window holding the list sees it empty";
    EXPECT_FALSE(model->selfInfo()->bSignup) << "a fresh own record";
    EXPECT_EQ(model->lstGuildEvent, nullptr);
    EXPECT_FALSE(model->bInGuild);
    EXPECT_EQ(model->selfGuildInfo()->strname, "Iron Wolves") << "leaving keeps the guild's record";
    EXPECT_NE(model->build(0), nullptr);

    model->quitGame();
    EXPECT_TRUE(model->selfGuildInfo()->strname.empty()) << "the next account sees no guild of this one";
    EXPECT_EQ(model->build(0), nullptr);
    EXPECT_EQ(model->memberVec, nullptr);
    EXPECT_EQ(model->vecGuild, nullptr);
}

TEST_F(GuildModelTest, ABuildingTypeOutsideTheFiveSlotsIsDropped) {
    // The slots run from 0 to 4, so 5 and -1 lie just outside either end. The loop over the slots
    // also shows that a refused building was not put into another place.
    model->setBuild(5, std::make_shared<vexar::GuildBuildVO>());
    model->setBuild(-1, std::make_shared<vexar::GuildBuildVO>());
    EXPECT_EQ(model->build(5), nullptr);
    EXPECT_EQ(model->build(-1), nullptr);
    for (const auto& slot : model->vecBuild) {
        EXPECT_EQ(slot, nullptr);
    }
}

TEST_F(GuildModelTest, TheDayChangeOpensDonationsTheSignInAndTheDailyEntries) {
    const auto& own = model->selfInfo();
    own->arrDevote = {2};
    own->bSignup = true;
    own->arrShopRec = {{1, 2}, {2, 3}};
    // The argument lists the shop entries that are limited by day. Entry 2 is in it and falls from
    // 3 to 0, while entry 1 is not and keeps its count of 2.
    model->resetDay({2});
    EXPECT_FALSE(own->hasDonatedToday());
    EXPECT_FALSE(own->bSignup);
    EXPECT_EQ(own->boughtCount(1), 2) << "an entry limited in total keeps its count";
    EXPECT_EQ(own->boughtCount(2), 0);
}

} // namespace
