/*
 * Checks the order of steps that the base class WaitedAnswerCMD imposes on the commands built on
 * it: injection, removal of the wait, then either the body or the error code and the refusal hook.
 * Small commands and two event listeners write into one shared journal, so calls and events appear
 * in a single sequence. Each run creates a command, injects it and executes it with an answer,
 * after which the whole journal is compared. The last test selects different result fields to show
 * that only the chosen one decides.
 */
#include "commands/service/cs/WaitedAnswerCMDImpl.h"

#include "enums/EnumEventType.h"
#include "platform/container/Container.h"
#include "platform/container/Injector.h"
#include "platform/events/EventDispatcher.h"
#include "platform/signal/Connection.h"
#include "protocol/arena.pb.h"
#include "protocol/bosswar.pb.h"
#include "protocol/floorbattle.pb.h"
#include "protocol/lottery.pb.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace vexar {
namespace {

// Writes down, in order, the events it hears and the calls the base makes into it.
std::vector<std::string>& journal() {
    // Created on first use and alive until the program ends, so entries outlast a test. SetUp()
    // clears it, and a test that runs several commands clears it in between.
    static std::vector<std::string> entries;
    return entries;
}

// Code picks the answer's result field at compile time, with nret as the default. The overrides
// can be private because the base calls them as virtual functions.
template <typename M, AnswerCode Code = AnswerCode::NRET>
class JournalAnswerCMD : public WaitedAnswerCMD<M, Code> {
private:
    void injectRest(platform::Injector&) override { journal().push_back("injectRest"); }
    void answered(const M&) override { journal().push_back("answered"); }
    void refused(const M&) override { journal().push_back("refused"); }
};

// Takes nothing beyond the dispatcher and keeps the default refusal.
class PlainAnswerCMD : public WaitedAnswerCMD<protocol::Channel2U_AwardHello> {
private:
    // The only override, so a journal entry from injectRest or refused cannot come from this
    // command.
    void answered(const protocol::Channel2U_AwardHello&) override { journal().push_back("answered"); }
};

class WaitedAnswerCMDTest : public ::testing::Test {
protected:
    void SetUp() override {
        journal().clear();
        m_listening += dispatcher.addEventListener(EnumEventType::REMOVE_WAIT.name(), [](const platform::Event&) {
            journal().push_back("REMOVE_WAIT");
        });
        m_listening += dispatcher.addEventListener(EnumEventType::ERROR_CODE.name(), [](const platform::Event& event) {
            // Writes the code next to the name, so a comparison also catches an error raised with
            // the wrong number.
            journal().push_back("ERROR_CODE " + std::to_string(*event.as(EnumEventType::ERROR_CODE)));
        });
    }

    // Follows the life of a command: a new object, injection, then one execution. C has to be
    // named by the caller, while M is deduced from the answer.
    template <typename C, typename M> void run(const M& answer) {
        C command;
        platform::Injector injector(container, dispatcher, typeid(C));
        command.inject(injector);
        command.execute(answer);
    }

    // Declared before the container, which is constructed with it. Members are destroyed in
    // reverse, so m_listening goes first and the dispatcher last.
    platform::EventDispatcher dispatcher;
    platform::Container container{dispatcher, {}};

private:
    platform::ConnectionBag m_listening;
};

TEST_F(WaitedAnswerCMDTest, AGoodAnswerRemovesTheWaitThenRunsTheBody) {
    protocol::Channel2U_AwardHello answer;
    answer.set_nret(0);
    run<JournalAnswerCMD<protocol::Channel2U_AwardHello>>(answer);
    EXPECT_EQ(journal(), (std::vector<std::string>{"injectRest", "REMOVE_WAIT", "answered"}));
}

TEST_F(WaitedAnswerCMDTest, ARefusalRaisesItsCodeAfterTheWaitAndSkipsTheBody) {
    protocol::Channel2U_AwardHello answer;
    // A negative code counts as a refusal just as 12 or 5 does in the tests below; only 0 is a
    // good answer.
    answer.set_nret(-3);
    run<JournalAnswerCMD<protocol::Channel2U_AwardHello>>(answer);
    EXPECT_EQ(journal(), (std::vector<std::string>{"injectRest", "REMOVE_WAIT", "ERROR_CODE -3", "refused"}));
}

TEST_F(WaitedAnswerCMDTest, ACommandWithoutItsOwnInjectionOrRefusalStillRaisesTheError) {
    protocol::Channel2U_AwardHello refusal;
    refusal.set_nret(12);
    run<PlainAnswerCMD>(refusal);
    // The error is raised by the base itself and does not depend on the command overriding the
    // refusal hook.
    EXPECT_EQ(journal(), (std::vector<std::string>{"REMOVE_WAIT", "ERROR_CODE 12"}));

    journal().clear();
    protocol::Channel2U_AwardHello good;
    good.set_nret(0);
    run<PlainAnswerCMD>(good);
    EXPECT_EQ(journal(), (std::vector<std::string>{"REMOVE_WAIT", "answered"}));
}

// The named field decides, not another result field of the same answer: a boss attack carries
// its refusal in ncode and the fight's outcome in nret.
TEST_F(WaitedAnswerCMDTest, TheCodeIsReadFromTheNamedField) {
    protocol::Channel2U_AttackBossWar lostFight;
    // The two fields disagree on purpose: reading nret would report ERROR_CODE 1 for a fight that
    // was merely lost.
    lostFight.set_ncode(0);
    lostFight.set_nret(1);
    run<JournalAnswerCMD<protocol::Channel2U_AttackBossWar, AnswerCode::NCODE>>(lostFight);
    EXPECT_EQ(journal(), (std::vector<std::string>{"injectRest", "REMOVE_WAIT", "answered"}));

    journal().clear();
    protocol::Channel2U_AttackBossWar refused;
    refused.set_ncode(5);
    // The opposite mix: reading nret here would take the refusal for a good answer and run the
    // body.
    refused.set_nret(0);
    run<JournalAnswerCMD<protocol::Channel2U_AttackBossWar, AnswerCode::NCODE>>(refused);
    EXPECT_EQ(journal(), (std::vector<std::string>{"injectRest", "REMOVE_WAIT", "ERROR_CODE 5", "refused"}));

    journal().clear();
    protocol::Channel2U_UpTitle title;
    title.set_eret(9);
    run<JournalAnswerCMD<protocol::Channel2U_UpTitle, AnswerCode::ERET>>(title);
    EXPECT_EQ(journal(), (std::vector<std::string>{"injectRest", "REMOVE_WAIT", "ERROR_CODE 9", "refused"}));

    journal().clear();
    protocol::Channel2U_ClimbFloor climb;
    climb.set_nenterret(4);
    // The fight's result is 0, so only the entry code of 4 can lead to this refusal.
    climb.set_nfightret(0);
    run<JournalAnswerCMD<protocol::Channel2U_ClimbFloor, AnswerCode::NENTERRET>>(climb);
    EXPECT_EQ(journal(), (std::vector<std::string>{"injectRest", "REMOVE_WAIT", "ERROR_CODE 4", "refused"}));
}

} // namespace
} // namespace vexar
