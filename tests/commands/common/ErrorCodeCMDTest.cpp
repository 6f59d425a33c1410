/*
 * Tests the error code command from the outside: a code goes in as an ERROR_CODE event, and the
 * SHOW_ALERT events that come out are recorded and compared. The fixture puts the table file in
 * the temporary folder and binds the command, but adds no table. A test therefore calls
 * readTable(), or adds an ErrorConfig of its own, before it raises a code.
 */
#include "commands/common/ErrorCodeCMD.h"

#include "commands/common/CoreCommandsHarness.h"
#include "common/MessageVO.h"
#include "configs/ErrorConfig.h"
#include "configs/LoaderQueueTableSource.h"
#include "enums/EnumEventType.h"
#include "global/GlobalConfig.h"
#include "global/GlobalString.h"
#include "models/vo/ErrorVO.h"
#include "support/ContentFiles.h"
#include "support/EventLog.h"
#include "support/LogCapture.h"

#include <any>
#include <cmath>
#include <gtest/gtest.h>
#include <limits>
#include <memory>
#include <string>
#include <variant>

using testsupport::EventLog;
using vexar::EnumEventType;
using vexar::ErrorCodeCMD;
using vexar::GlobalConfig;
using vexar::MessageVO;

namespace {

// The command over the error table of the sample content, read the way the client reads it:
// from the loader "errorconfig" of the loader queue.
class ErrorCodeCMDTest : public ::testing::Test, public corecmdstest::CoreCommandsHarness {
protected:
    // The harness is a base class, so its container and loader queue already exist when this body
    // runs.
    ErrorCodeCMDTest() {
        files.write("config/errorconfig.bin",
                    testsupport::readBytes(testsupport::generatedContentPath("config/errorconfig.bin")));
        add(platform::BeanAddition::as<vexar::TableSource>(
            std::make_shared<vexar::LoaderQueueTableSource>(*loaders)));
        add(platform::BeanAddition::command<ErrorCodeCMD>(EnumEventType::ERROR_CODE));
    }

    // The table as a client of that language reads it at start-up.
    std::shared_ptr<vexar::ErrorConfig> readTable(const std::string& language) {
        // The language is a global that keeps its value after the test, so a test that compares
        // table texts sets it through this method.
        GlobalConfig::g_language = language;
        auto group = loaders->createGroup("commongroup");
        group->append(
            loaders->createLoader(platform::LoaderKind::Binary, "errorconfig", "config/errorconfig.bin"));
        group->load();
        // The poll finishes the load before the table is added, so the table source finds the
        // loader's bytes in the queue.
        loaders->poll();
        auto table = std::make_shared<vexar::ErrorConfig>();
        add(platform::BeanAddition::of(table));
        return table;
    }

    // Clearing first makes the count cover this code alone. Any count but one is recorded as a
    // failure and gives null, so callers check the result before they read it.
    std::shared_ptr<MessageVO> raise(std::int32_t code) {
        alerts.clear();
        dispatcher().dispatch(EnumEventType::ERROR_CODE, code);
        if (alerts.entries().size() != 1) {
            ADD_FAILURE() << alerts.entries().size() << " alerts raised";
            return nullptr;
        }
        return std::any_cast<std::shared_ptr<MessageVO>>(alerts.entries()[0].data);
    }

    EventLog alerts{dispatcher(), {EnumEventType::SHOW_ALERT.name()}};
};

TEST_F(ErrorCodeCMDTest, ACodeOfTheTableShowsItsTextInTheLanguageAsAPlainAlert) {
    readTable("en");
    testsupport::LogCapture log;

    const auto alert = raise(std::int32_t{10});

    ASSERT_NE(alert, nullptr);
    EXPECT_EQ(alert->message, "Not enough items.");
    EXPECT_TRUE(log.contains(platform::LogLevel::Info, "Not enough items."));
    // Nothing to confirm and nothing to do on OK, so a short text goes by as a toast.
    EXPECT_FALSE(alert->bConfirm);
    EXPECT_FALSE(alert->bForce);
    // std::monostate is the empty alternative: no event is attached to either button.
    EXPECT_TRUE(std::holds_alternative<std::monostate>(alert->okEvtType));
    EXPECT_TRUE(std::holds_alternative<std::monostate>(alert->cancelEvtType));
    EXPECT_EQ(alert->okText, vexar::GlobalString::BTNNAME_OK);
}

TEST_F(ErrorCodeCMDTest, TheSimplifiedChineseEditionShowsTheBaseText) {
    readTable("cn_s");
    // The same row reads "The action failed." when the language is "en".
    const auto alert = raise(std::int32_t{11});
    ASSERT_NE(alert, nullptr);
    EXPECT_EQ(alert->message, "操作失败");
}

TEST_F(ErrorCodeCMDTest, ACodeTheTableLacksShowsTheGenericTextWithItsNumber) {
    readTable("en");
    const auto alert = raise(std::int32_t{999});
    ASSERT_NE(alert, nullptr);
    EXPECT_EQ(alert->message, "Unknown Error: 999");
}

// Without the table file every code still reaches the player, by its number.
TEST_F(ErrorCodeCMDTest, WithoutTheTableEveryCodeShowsTheGenericText) {
    testsupport::LogCapture quiet;
    // The file is in the folder, but no loader named "errorconfig" is created, so the table has no
    // rows. Code 10, which has a text in the first test, falls back to its number.
    add(platform::BeanAddition::of(std::make_shared<vexar::ErrorConfig>()));
    const auto alert = raise(std::int32_t{10});
    ASSERT_NE(alert, nullptr);
    EXPECT_EQ(alert->message, "Unknown Error: 10");
}

TEST_F(ErrorCodeCMDTest, EveryCodeShowsItsOwnRowOrItsNumber) {
    readTable("en");
    struct Case {
        std::int32_t code;
        const char* shown;
    };
    // Zero, a negative code and the smallest int32 must keep their digits and sign. The last has
    // no positive counterpart in 32 bits, so printing it by negating it first would overflow.
    const Case cases[] = {
        {9, "The item does not exist."},
        {11, "The action failed."},
        {0, "Unknown Error: 0"},
        {-1, "Unknown Error: -1"},
        {std::numeric_limits<std::int32_t>::min(), "Unknown Error: -2147483648"},
    };
    for (const auto& c : cases) {
        const auto alert = raise(c.code);
        ASSERT_NE(alert, nullptr) << c.shown;
        EXPECT_EQ(alert->message, c.shown);
    }
}

// The code is an int32; other data under the event's name is refused, not read as some code.
TEST_F(ErrorCodeCMDTest, DataOfAnotherTypeShowsNothingAndIsReported) {
    readTable("en");
    testsupport::LogCapture log;
    // The first three values could pass for codes 9, 10 and 10 if they were converted; the last is
    // an empty std::any. Dispatching by name lets data of the wrong type through to the command.
    for (const std::any& data :
         {std::any{std::uint32_t{9}}, std::any{10.9}, std::any{std::string("10")}, std::any{}}) {
        dispatcher().dispatch(EnumEventType::ERROR_CODE.name(), data);
    }
    EXPECT_TRUE(alerts.entries().empty());
    EXPECT_EQ(log.count(platform::LogLevel::Error), 4u);
}

TEST_F(ErrorCodeCMDTest, ARowOfAnotherDisplayKindShowsAndLogsNothing) {
    const auto table = readTable("en");
    // The container holds this same table object, so the changed row is the one the command looks
    // up. Code 9 shows a text while its row is as loaded.
    table->getErrorByID(9)->type = 1;
    testsupport::LogCapture log;

    // Dispatched directly, since raise() would count the missing alert as a failure.
    dispatcher().dispatch(EnumEventType::ERROR_CODE, std::int32_t{9});

    EXPECT_TRUE(alerts.entries().empty());
    EXPECT_TRUE(log.lines().empty());
}

} // namespace
