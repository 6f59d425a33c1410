#include "services/HTTPLoader.h"

#include "platform/http/HttpClient.h"
#include "platform/time/Clock.h"
#include "support/ContentServer.h"
#include "support/LogCapture.h"
#include "support/PollUntil.h"

#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

using testsupport::ContentServer;
using vexar::HTTPLoader;
using Variables = HTTPLoader::Variables;

namespace {

class HTTPLoaderTest : public ::testing::Test {
protected:
    HTTPLoaderTest() {
        server.addFile("login", "{\"ret\":0}");
        server.addFile("a", "answer a");
        server.addFile("b", "answer b");
        server.addFile("c", "answer c");
        server.addStatus("missing", 404);
    }

    // Polls the way the frame loop does until the callbacks have been called count times in all.
    bool pollUntilCalled(std::size_t count) {
        return testsupport::pollUntil([&] { return answers.size() + errors.size() >= count; },
                                      [&] {
                                          http.waitForActivity(10);
                                          http.poll();
                                      });
    }
    bool pollUntilReceived(std::string_view path, std::size_t count = 1) {
        return testsupport::pollUntil([&] { return server.requestCount(path) >= count; },
                                      [&] {
                                          http.waitForActivity(10);
                                          http.poll();
                                      });
    }

    const HTTPLoader::ResultRecord& single(std::size_t index = 0) const {
        return std::get<HTTPLoader::ResultRecord>(answers.at(index));
    }
    const std::vector<HTTPLoader::ResultRecord>& batch(std::size_t index = 0) const {
        return std::get<std::vector<HTTPLoader::ResultRecord>>(answers.at(index));
    }
    static std::string text(const HTTPLoader::ResultRecord& record) {
        return std::get<std::string>(record.resultData);
    }
    ContentServer::Request onlyRequest(std::string_view path) const {
        for (const auto& request : server.requests()) {
            if (request.path == path) {
                return request;
            }
        }
        ADD_FAILURE() << "no request for " << path;
        return {};
    }

    // The server goes last, after the client has closed its connections to it.
    ContentServer server;
    platform::ManualClock clock;
    platform::HttpClient http{clock};
    std::vector<HTTPLoader::Answer> answers;
    std::vector<HTTPLoader::ErrorRecord> errors;
    // What a test does inside the callbacks, after they have been recorded.
    std::function<void()> whenDone;
    std::function<void()> whenFailed;
    std::unique_ptr<HTTPLoader> loader = std::make_unique<HTTPLoader>(
        http,
        [this](const HTTPLoader::Answer& answer) {
            answers.push_back(answer);
            if (whenDone) {
                whenDone();
            }
        },
        [this](const HTTPLoader::ErrorRecord& error) {
            errors.push_back(error);
            if (whenFailed) {
                whenFailed();
            }
        });
};

TEST_F(HTTPLoaderTest, APostSendsItsVariablesAsAFormAndEndsTheLoadBeforeTheAnswerArrives) {
    loader->method(platform::HttpMethod::Post);
    loader->addVariable("sign", "abc");
    loader->addVariable("ver", "1");
    bool loadingInCallback = true;
    std::string urlInCallback;
    whenDone = [&] {
        loadingInCallback = loader->loading();
        urlInCallback = loader->curUrl();
    };

    loader->load(server.url("login"), Variables{{"user", "pilot one"}, {"ver", "2"}});
    EXPECT_TRUE(loader->loading());
    ASSERT_TRUE(pollUntilCalled(1));

    const auto request = onlyRequest("login");
    EXPECT_EQ(request.method, "POST");
    EXPECT_EQ(request.header("Content-Type"), "application/x-www-form-urlencoded");
    EXPECT_EQ(request.body, "sign=abc&ver=2&user=pilot%20one") << "the request's own value wins";
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_EQ(text(single()), "{\"ret\":0}");
    EXPECT_EQ(single().url, server.url("login"));
    EXPECT_FALSE(single().returnData.has_value());
    EXPECT_FALSE(loadingInCallback);
    EXPECT_EQ(urlInCallback, server.url("login"));
    EXPECT_EQ(loader->curUrl(), server.url("login"));

    // The added variables lived until the end of that load.
    loader->load(server.url("a"));
    ASSERT_TRUE(pollUntilCalled(2));
    EXPECT_EQ(onlyRequest("a").body, "");
}

TEST_F(HTTPLoaderTest, AGetCarriesItsVariablesInTheQuery) {
    loader->load(server.url("a"), Variables{{"phone", "+49 151"}, {"code", "7"}});
    ASSERT_TRUE(pollUntilCalled(1));
    const auto request = onlyRequest("a");
    EXPECT_EQ(request.method, "GET");
    EXPECT_EQ(request.query, "phone=%2B49%20151&code=7");
    EXPECT_EQ(text(single()), "answer a");
}

TEST_F(HTTPLoaderTest, NoAnswerWithinFiveSecondsTimesOutAndALateAnswerIsNotDelivered) {
    server.addHeld("slow", "late answer");
    EXPECT_EQ(loader->timeout(), 5000u);
    loader->load(server.url("slow"));
    ASSERT_TRUE(pollUntilReceived("slow"));

    clock.advance(4999);
    http.poll();
    EXPECT_TRUE(errors.empty());
    clock.advance(1);
    http.poll();

    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0].type, HTTPLoader::ERROR_TIMEROUT);
    EXPECT_EQ(errors[0].message, "载入【" + server.url("slow") + "】超时！");
    EXPECT_FALSE(loader->loading());

    server.releaseHeld();
    loader->load(server.url("a"));
    ASSERT_TRUE(pollUntilCalled(2));
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_EQ(text(single()), "answer a");
}

TEST_F(HTTPLoaderTest, ABatchReportsEachFailureAndThenTheAnswersThatArrivedInTheOrderSent) {
    loader->load({server.url("a"), server.url("missing"), server.url("c")},
                 {Variables{{"n", "1"}}, Variables{{"n", "2"}}, Variables{{"n", "3"}}});
    EXPECT_EQ(loader->requestNum(), 2u);
    ASSERT_TRUE(pollUntilCalled(2));

    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0].type, HTTPLoader::ERROR_IO);
    EXPECT_EQ(errors[0].returnData, (Variables{{"n", "2"}}));
    EXPECT_EQ(errors[0].message, "载入【" + server.url("missing") + "】失败，错误信息：HTTP status 404");
    ASSERT_EQ(answers.size(), 1u);
    const auto& records = batch();
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(text(records[0]), "answer a");
    EXPECT_EQ(records[0].returnData, (Variables{{"n", "1"}}));
    EXPECT_EQ(text(records[1]), "answer c");
    EXPECT_EQ(records[1].returnData, (Variables{{"n", "3"}}));
    EXPECT_EQ(records[1].url, server.url("c"));
    EXPECT_EQ(onlyRequest("c").query, "n=3");
    EXPECT_FALSE(loader->loading());
    EXPECT_EQ(loader->requestNum(), 0u);
}

// A load asked for while a single request runs turns the load into a batch; each queued URL goes
// out with its own variables only.
TEST_F(HTTPLoaderTest, LoadsQueuedWhileASingleRequestRunsAreAnsweredTogether) {
    server.addHeld("slow", "first answer");
    loader->load(server.url("slow"));
    ASSERT_TRUE(pollUntilReceived("slow"));
    loader->load(server.url("a"));
    loader->load(server.url("b"), Variables{{"id", "9"}});
    EXPECT_EQ(loader->requestNum(), 2u);
    server.releaseHeld();

    ASSERT_TRUE(pollUntilCalled(1));
    ASSERT_EQ(answers.size(), 1u);
    const auto& records = batch();
    ASSERT_EQ(records.size(), 3u);
    EXPECT_EQ(text(records[0]), "first answer");
    EXPECT_FALSE(records[0].returnData.has_value());
    EXPECT_FALSE(records[1].returnData.has_value());
    EXPECT_EQ(records[2].returnData, (Variables{{"id", "9"}}));
    EXPECT_EQ(onlyRequest("a").query, "");
    EXPECT_EQ(onlyRequest("b").query, "id=9");
    EXPECT_TRUE(errors.empty());
}

TEST_F(HTTPLoaderTest, MissingUrlsAreRefusedAndNothingIsSent) {
    try {
        loader->load(std::string());
        FAIL() << "an empty URL was taken";
    } catch (const std::invalid_argument& error) {
        EXPECT_STREQ(error.what(), "必须提供URL参数!");
    }
    try {
        loader->load(std::vector<std::string>{});
        FAIL() << "an empty list was taken";
    } catch (const std::invalid_argument& error) {
        EXPECT_STREQ(error.what(), "提供的URL数组元素数量为0!");
    }
    EXPECT_FALSE(loader->loading());
    EXPECT_EQ(http.activeCount(), 0u);
}

// Asking again from the failure callback is how a caller retries; the retry must go out.
TEST_F(HTTPLoaderTest, ALoadAskedForInsideAFailureCallbackIsSent) {
    whenFailed = [&] {
        whenFailed = nullptr;
        loader->load(server.url("a"));
    };
    loader->load(server.url("missing"));
    ASSERT_TRUE(pollUntilCalled(2));
    ASSERT_EQ(errors.size(), 1u);
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_EQ(text(single()), "answer a") << "the retry is a request of its own";

    // Inside a batch the request joins the waiting URLs.
    answers.clear();
    errors.clear();
    whenFailed = [&] {
        whenFailed = nullptr;
        loader->load(server.url("c"));
    };
    loader->load({server.url("missing"), server.url("b")});
    ASSERT_TRUE(pollUntilCalled(2));
    ASSERT_EQ(answers.size(), 1u);
    const auto& records = batch();
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(text(records[0]), "answer b");
    EXPECT_EQ(text(records[1]), "answer c");
}

TEST_F(HTTPLoaderTest, TheAnswerComesInTheChosenForm) {
    server.addFile("vars", "ret=0&name=Pilot+One&note=50%25&flag&bad=%zz");
    loader->dataFormat(HTTPLoader::DataFormat::Variables);
    loader->load(server.url("vars"));
    ASSERT_TRUE(pollUntilCalled(1));
    EXPECT_EQ(
        std::get<Variables>(single().resultData),
        (Variables{{"ret", "0"}, {"name", "Pilot One"}, {"note", "50%"}, {"flag", ""}, {"bad", "%zz"}}));

    server.addFile("bytes", std::vector<std::uint8_t>{0x00, 0xFF, 0x10});
    loader->dataFormat(HTTPLoader::DataFormat::Binary);
    loader->load(server.url("bytes"));
    ASSERT_TRUE(pollUntilCalled(2));
    EXPECT_EQ(std::get<std::vector<std::uint8_t>>(single(1).resultData),
              (std::vector<std::uint8_t>{0x00, 0xFF, 0x10}));
}

TEST_F(HTTPLoaderTest, DestroyStopsTheRequestWithoutCallingBackAndRefusesLaterLoads) {
    server.addHeld("slow", "late");
    loader->load(server.url("slow"));
    loader->load(server.url("a"));
    ASSERT_TRUE(pollUntilReceived("slow"));

    loader->destroy();
    EXPECT_FALSE(loader->loading());
    EXPECT_EQ(loader->requestNum(), 0u);
    EXPECT_EQ(http.activeCount(), 0u);
    testsupport::LogCapture log;
    loader->load(server.url("b"));
    EXPECT_TRUE(log.contains(platform::LogLevel::Error, "load after destroy"));

    server.releaseHeld();
    clock.advance(10'000);
    http.poll();
    EXPECT_TRUE(answers.empty());
    EXPECT_TRUE(errors.empty());
    EXPECT_EQ(server.requestCount("a") + server.requestCount("b"), 0u);
}

TEST_F(HTTPLoaderTest, ACallbackMayDropItsLoaderAndAThrowingOneDoesNotStallTheBatch) {
    testsupport::LogCapture log;
    whenFailed = [] { throw std::runtime_error("bad answer handling"); };
    loader->load({server.url("missing"), server.url("a")});
    ASSERT_TRUE(pollUntilCalled(2));
    EXPECT_TRUE(log.contains(platform::LogLevel::Error, "bad answer handling"));
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_EQ(batch().size(), 1u);

    whenFailed = [&] { loader.reset(); };
    loader->load({server.url("missing"), server.url("b")});
    ASSERT_TRUE(pollUntilCalled(3));
    EXPECT_EQ(loader, nullptr);
    for (int i = 0; i < 5; ++i) {
        http.poll();
    }
    EXPECT_EQ(server.requestCount("b"), 0u) << "nothing goes out for a loader that is gone";
}

} // namespace
