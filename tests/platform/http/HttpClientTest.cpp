/*
 * Runs the HTTP client against a local server and checks what its callbacks receive. A test
 * prepares paths on the server, sends a request with handlers that record into an Outcome, and
 * then alternates waiting and polling until something was recorded. Callbacks are expected only
 * from poll(), so nothing may be recorded between send() and the first poll. Timeouts follow a
 * manual clock that the tests advance by hand, while held answers let a test choose when the
 * server replies.
 */
#include "platform/http/HttpClient.h"

#include "platform/time/Clock.h"
#include "support/ContentServer.h"
#include "support/LogCapture.h"
#include "support/PollUntil.h"
#include "support/UncaughtErrorCapture.h"

#include <chrono>
#include <gtest/gtest.h>
#include <memory>
#include <stdexcept>
#include <thread>
#include <utility>
#include <vector>

using platform::HttpClient;
using platform::HttpError;
using platform::HttpErrorKind;
using platform::HttpHandlers;
using platform::HttpMethod;
using platform::HttpRequest;
using platform::HttpResponse;
using testsupport::ContentServer;

namespace {

// Counts what one request hands to its callbacks.
struct Outcome {
    std::vector<HttpResponse> answers;
    std::vector<HttpError> failures;
    // Pairs of bytes loaded so far and total bytes, in the order they were reported.
    std::vector<std::pair<std::int64_t, std::int64_t>> progress;
    bool progressBeforeAnswer = false;

    // The handlers keep a pointer to this object, so it has to outlive the request or the client
    // that runs it, and must not be moved in between.
    HttpHandlers handlers() {
        return HttpHandlers{
            [this](const HttpResponse& response) {
                // Looked at when the answer arrives: progress reported later would leave this
                // false.
                progressBeforeAnswer = !progress.empty();
                answers.push_back(response);
            },
            [this](const HttpError& error) { failures.push_back(error); },
            [this](std::int64_t loaded, std::int64_t total) { progress.emplace_back(loaded, total); },
        };
    }
    // True after either kind of ending, so a test that waits on it must still check which of the
    // two it got.
    bool settled() const { return answers.size() + failures.size() > 0; }
};

HttpRequest get(std::string url) {
    HttpRequest request;
    request.url = std::move(url);
    return request;
}

class HttpClientTest : public ::testing::Test {
protected:
    // Shorthand for the fixture's own client. Tests with another client use the overload below,
    // because only the client that is polled makes progress.
    bool pollUntil(const std::function<bool()>& done) { return pollUntil(http, done); }
    // Polls the way the frame loop would, waiting on the network between rounds.
    static bool pollUntil(HttpClient& client, const std::function<bool()>& done) {
        return testsupport::pollUntil(done, [&client] {
            // Waits at most 10 ms for the network, so the condition is looked at again soon even
            // when nothing arrives.
            client.waitForActivity(10);
            client.poll();
        });
    }
    bool pollUntilSettled(const Outcome& outcome) {
        return pollUntil([&] { return outcome.settled(); });
    }

    // The server goes last, after the client has closed its connections to it.
    ContentServer server;
    // Declared before the client, which is constructed from it and so must also be destroyed
    // first.
    platform::ManualClock clock;
    HttpClient http{clock};
};

} // namespace

TEST_F(HttpClientTest, TextAnswerArrivesFromPollNeverFromSend) {
    server.addFile("version.txt", "2016061301,2016061301,0");
    Outcome outcome;
    const auto id = http.send(get(server.url("version.txt")), outcome.handlers());

    // No poll has run yet, so even an answer that is already there must not have been delivered.
    EXPECT_FALSE(outcome.settled());
    EXPECT_TRUE(http.isActive(id));
    ASSERT_TRUE(pollUntilSettled(outcome));
    ASSERT_EQ(outcome.answers.size(), 1u);
    EXPECT_TRUE(outcome.failures.empty());
    EXPECT_EQ(outcome.answers[0].status, 200);
    EXPECT_EQ(outcome.answers[0].text(), "2016061301,2016061301,0");
    EXPECT_EQ(outcome.answers[0].url, server.url("version.txt"));
    EXPECT_FALSE(http.isActive(id));
    EXPECT_EQ(http.activeCount(), 0u);
}

TEST_F(HttpClientTest, BinaryAnswerKeepsEveryByteAndReportsItsFinalSizeFirst) {
    std::vector<std::uint8_t> bytes;
    for (int i = 0; i < 300'000; ++i) {
        // The term i / 256 shifts the pattern by one for each block of 256 bytes: byte 0 is 0 and
        // byte 256 is 1. With i * 7 alone all blocks would be equal, and a lost or swapped block
        // could go unnoticed.
        bytes.push_back(static_cast<std::uint8_t>((i * 7 + i / 256) & 0xFF));
    }
    // A zero, a carriage return and a line feed are the bytes that handling the body as text would
    // cut short or change.
    bytes[10] = 0;
    bytes[11] = '\r';
    bytes[12] = '\n';
    server.addFile("res/blob.bin", bytes);
    Outcome outcome;
    http.send(get(server.url("res/blob.bin")), outcome.handlers());

    ASSERT_TRUE(pollUntilSettled(outcome));
    ASSERT_EQ(outcome.answers.size(), 1u);
    EXPECT_EQ(outcome.answers[0].body, bytes);
    EXPECT_TRUE(outcome.progressBeforeAnswer);
    const auto size = static_cast<std::int64_t>(bytes.size());
    // The last report has to show the full size as both loaded and total, which here is 300000
    // twice.
    EXPECT_EQ(outcome.progress.back(), std::make_pair(size, size));
    // Starts at 1 because each report is compared with the one before it: the loaded count may
    // stand still but not fall.
    for (std::size_t i = 1; i < outcome.progress.size(); ++i) {
        EXPECT_GE(outcome.progress[i].first, outcome.progress[i - 1].first);
    }
}

TEST_F(HttpClientTest, ErrorStatusesFailWithTheirCode) {
    server.addStatus("missing", 404);
    server.addStatus("broken", 500, "oops");
    server.addStatus("busy", 503);
    // A redirect status without any target to go to, so it has to end as a failure like the 4xx
    // and 5xx codes.
    server.addStatus("moved", 301);
    const std::pair<const char*, int> cases[] = {
        {"missing", 404}, {"broken", 500}, {"busy", 503}, {"moved", 301}};
    for (const auto& [path, status] : cases) {
        Outcome outcome;
        http.send(get(server.url(path)), outcome.handlers());
        ASSERT_TRUE(pollUntilSettled(outcome)) << path;
        EXPECT_TRUE(outcome.answers.empty()) << path;
        ASSERT_EQ(outcome.failures.size(), 1u) << path;
        EXPECT_EQ(outcome.failures[0].kind, HttpErrorKind::Io) << path;
        EXPECT_EQ(outcome.failures[0].status, status) << path;
        EXPECT_EQ(outcome.failures[0].url, server.url(path)) << path;
        // The message has to name the code as well, so that a log line alone tells a 404 from a
        // 503.
        EXPECT_NE(outcome.failures[0].message.find(std::to_string(status)), std::string::npos) << path;
    }
}

TEST_F(HttpClientTest, UnreachableServerAndForeignSchemesFailAsIoWithoutStatus) {
    std::string closedUrl;
    {
        // The server lives only inside this block. Its address outlives it in closedUrl and then
        // points to a port where this server no longer listens.
        ContentServer gone;
        closedUrl = gone.url("x");
    }
    for (const std::string& url :
         {closedUrl, std::string("file:///etc/hostname"), std::string("not a url")}) {
        Outcome outcome;
        http.send(get(url), outcome.handlers());
        ASSERT_TRUE(pollUntilSettled(outcome)) << url;
        ASSERT_EQ(outcome.failures.size(), 1u) << url;
        EXPECT_EQ(outcome.failures[0].kind, HttpErrorKind::Io) << url;
        // No HTTP answer was received in any of the three cases, and 0 stands for that.
        EXPECT_EQ(outcome.failures[0].status, 0) << url;
        EXPECT_FALSE(outcome.failures[0].message.empty()) << url;
    }
}

TEST_F(HttpClientTest, PostSendsTheFormAsAnUrlEncodedBody) {
    server.addFile("account/login", "{\"ret\":0}");
    HttpRequest request = get(server.url("account/login"));
    request.method = HttpMethod::Post;
    // The second value contains both separators of a form. Sent as it is, it would read as two
    // fields, so "&" must become %26 and "=" must become %3D.
    request.form = {{"uname", "pilot one"}, {"sign", "a&b=c"}};
    Outcome outcome;
    http.send(request, outcome.handlers());

    ASSERT_TRUE(pollUntilSettled(outcome));
    ASSERT_EQ(outcome.answers.size(), 1u);
    EXPECT_EQ(outcome.answers[0].text(), "{\"ret\":0}");
    const auto seen = server.requests();
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].method, "POST");
    // The fields travel in the body only. In the query they would show up wherever addresses are
    // written down.
    EXPECT_EQ(seen[0].query, "");
    EXPECT_EQ(seen[0].body, "uname=pilot%20one&sign=a%26b%3Dc");
    EXPECT_EQ(seen[0].header("Content-Type"), "application/x-www-form-urlencoded");
}

TEST_F(HttpClientTest, AFormIsNeverSentAgainInTheClearWhateverRedirectTheServerAnswers) {
    server.addFile("elsewhere", "{\"ret\":0}");
    // By the HTTP standard 307 and 308 ask for the same method and body again, while clients
    // commonly follow the other three with a GET. A form must not be carried on by any of them.
    for (const int status : {301, 302, 303, 307, 308}) {
        server.addRedirect("account/login", status, server.url("elsewhere"));
        HttpRequest request = get(server.url("account/login"));
        request.method = HttpMethod::Post;
        request.form = {{"token", "tok-secret"}, {"password", "e14fcd72fc01736928c70c08a0328de5"}};
        Outcome outcome;
        http.send(request, outcome.handlers());

        ASSERT_TRUE(pollUntilSettled(outcome)) << status;
        EXPECT_TRUE(outcome.answers.empty()) << status;
        ASSERT_EQ(outcome.failures.size(), 1u) << status;
        EXPECT_EQ(outcome.failures[0].kind, HttpErrorKind::Security) << status;
    }
    // One request for each of the five statuses, which also rules out a silent retry at the first
    // address.
    EXPECT_EQ(server.requestCount("account/login"), 5u);
    EXPECT_EQ(server.requestCount("elsewhere"), 0u) << "the redirect to plain http is not followed";
}

TEST_F(HttpClientTest, AFetchFollowsARedirectBetweenPlainAddresses) {
    server.addFile("res/moved.txt", "here");
    // The counterpart to the test above: a GET without form fields is free to go where the server
    // sends it.
    server.addRedirect("res/old.txt", 302, server.url("res/moved.txt"));
    Outcome outcome;
    http.send(get(server.url("res/old.txt")), outcome.handlers());

    ASSERT_TRUE(pollUntilSettled(outcome));
    ASSERT_EQ(outcome.answers.size(), 1u);
    EXPECT_EQ(outcome.answers[0].text(), "here");
}

TEST_F(HttpClientTest, GetSendsTheFormInTheQuery) {
    server.addFile("gift", "ok");
    // The address already has a query, so the field has to be joined with "&" and not with a
    // second "?".
    HttpRequest request = get(server.url("gift?v=1"));
    request.form = {{"phone", "123"}};
    Outcome outcome;
    http.send(request, outcome.handlers());

    ASSERT_TRUE(pollUntilSettled(outcome));
    const auto seen = server.requests();
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].method, "GET");
    EXPECT_EQ(seen[0].query, "v=1&phone=123");
    EXPECT_EQ(seen[0].body, "");
}

TEST_F(HttpClientTest, BypassingTheCacheAsksEveryCacheForAFreshAnswer) {
    server.addFile("version.txt", "2016061301");
    HttpRequest fresh = get(server.url("version.txt"));
    fresh.bypassCache = true;
    Outcome first;
    Outcome second;
    http.send(fresh, first.handlers());
    http.send(get(server.url("version.txt")), second.handlers());

    // Both requests are under way at once, so the wait is for the two of them and not for
    // whichever ends first.
    ASSERT_TRUE(pollUntil([&] { return first.settled() && second.settled(); }));
    auto seen = server.requests();
    ASSERT_EQ(seen.size(), 2u);
    // The two may reach the server in either order.
    if (seen[0].header("Cache-Control").empty()) {
        // From here on the first entry is the request that bypasses the cache.
        std::swap(seen[0], seen[1]);
    }
    EXPECT_EQ(seen[0].header("Cache-Control"), "no-cache");
    EXPECT_EQ(seen[0].header("Pragma"), "no-cache");
    EXPECT_EQ(seen[1].header("Cache-Control"), "");
    EXPECT_EQ(seen[1].header("Pragma"), "");
}

TEST_F(HttpClientTest, TimeOutFailsOnTheClockAndTheLateAnswerIsNeverDelivered) {
    server.addHeld("slow", "late");
    server.addFile("fast", "fast");
    HttpRequest request = get(server.url("slow"));
    request.timeoutMs = 5000;
    Outcome slow;
    http.send(request, slow.handlers());
    // Polls until the server has the request, so that the timeout strikes one that is really
    // waiting for its answer.
    ASSERT_TRUE(pollUntil([&] { return server.requestCount("slow") == 1; }));

    // The limit is 5000 ms on the manual clock. At 4999 the request is still alive and one more
    // millisecond ends it. The real time spent polling before this does not count.
    clock.advance(4999);
    http.poll();
    EXPECT_FALSE(slow.settled());
    clock.advance(1);
    http.poll();
    ASSERT_EQ(slow.failures.size(), 1u);
    EXPECT_EQ(slow.failures[0].kind, HttpErrorKind::Timeout);
    EXPECT_EQ(slow.failures[0].status, 0);
    EXPECT_EQ(slow.failures[0].url, server.url("slow"));

    // The held answer is let go only after the timeout. The second request then keeps the client
    // polling, which gives the late answer its chance to turn up wrongly.
    server.releaseHeld();
    Outcome fast;
    http.send(get(server.url("fast")), fast.handlers());
    ASSERT_TRUE(pollUntilSettled(fast));
    EXPECT_EQ(fast.answers.size(), 1u);
    EXPECT_TRUE(slow.answers.empty());
    EXPECT_EQ(slow.failures.size(), 1u);
}

TEST_F(HttpClientTest, AbortDropsTheRequestWithoutAnyCallback) {
    server.addHeld("slow", "late");
    server.addFile("fast", "fast");
    Outcome aborted;
    const auto id = http.send(get(server.url("slow")), aborted.handlers());
    ASSERT_TRUE(pollUntil([&] { return server.requestCount("slow") == 1; }));

    EXPECT_TRUE(http.abort(id));
    // The first abort already removed the request, so a second one finds nothing and reports
    // false.
    EXPECT_FALSE(http.abort(id));
    EXPECT_FALSE(http.isActive(id));
    server.releaseHeld();
    // Another request is carried through to its end so that the client is polled after the
    // release, when an answer to the aborted request could still come in.
    Outcome fast;
    http.send(get(server.url("fast")), fast.handlers());
    ASSERT_TRUE(pollUntilSettled(fast));
    EXPECT_FALSE(aborted.settled());
    EXPECT_TRUE(aborted.progress.empty());
}

TEST_F(HttpClientTest, RequestsStartedInsideCallbacksAreSent) {
    server.addStatus("missing", 404);
    server.addFile("fallback", "from the failure callback");
    server.addFile("next", "from the answer callback");
    Outcome fromFailure;
    Outcome fromAnswer;
    HttpHandlers first;
    // The new request is sent while the client is busy reporting the failed one, so the client's
    // list of requests changes in the middle of its own poll.
    first.onFail = [&](const HttpError&) { http.send(get(server.url("fallback")), fromFailure.handlers()); };
    http.send(get(server.url("missing")), first);
    ASSERT_TRUE(pollUntilSettled(fromFailure));
    ASSERT_EQ(fromFailure.answers.size(), 1u);
    EXPECT_EQ(fromFailure.answers[0].text(), "from the failure callback");

    // The same again from the success callback, which the client reaches with a finished answer in
    // hand.
    HttpHandlers second;
    second.onComplete = [&](const HttpResponse&) {
        http.send(get(server.url("next")), fromAnswer.handlers());
    };
    http.send(get(server.url("fallback")), second);
    ASSERT_TRUE(pollUntilSettled(fromAnswer));
    ASSERT_EQ(fromAnswer.answers.size(), 1u);
    EXPECT_EQ(fromAnswer.answers[0].text(), "from the answer callback");
}

// So that a queue can ask for its next file before it works on the one that arrived: the server
// has the request while the callback that sent it still runs, and its answer still comes from
// a later poll().
TEST_F(HttpClientTest, ARequestSentFromACallbackIsOnItsWayBeforeTheCallbackReturns) {
    server.addFile("first", "one");
    server.addFile("next", "two");
    Outcome next;
    bool seenWhileHandling = false;
    HttpHandlers first;
    first.onComplete = [&](const HttpResponse&) {
        http.send(get(server.url("next")), next.handlers());
        // Bounds the wait to five seconds, so that a request which is never sent fails the test
        // instead of hanging it.
        const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (!seenWhileHandling && std::chrono::steady_clock::now() < giveUp) {
            // Only the server is asked here and the client is not polled, so the request must have
            // left within send() itself or without the help of poll().
            seenWhileHandling = server.requestCount("next") == 1;
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        // The server may have answered by now, but the outcome must stay empty until the callback
        // has returned and poll() runs again.
        EXPECT_FALSE(next.settled());
    };
    http.send(get(server.url("first")), first);
    ASSERT_TRUE(pollUntilSettled(next));
    EXPECT_TRUE(seenWhileHandling);
    ASSERT_EQ(next.answers.size(), 1u);
    EXPECT_EQ(next.answers[0].text(), "two");
}

// A request can end while it is being sent (here a scheme curl refuses at once; on a fast server
// the answer itself). The wait between frames then has nothing on the network to wait for: it
// returns at once instead of sleeping its whole time (a minute here) before poll() delivers.
TEST_F(HttpClientTest, AWaitReturnsAtOnceWhenARequestEndedAsItWasSent) {
    Outcome outcome;
    http.send(get("file:///etc/hostname"), outcome.handlers());
    // Even a request that is refused at once may not call its handler from within send().
    EXPECT_FALSE(outcome.settled());
    // If this slept its full time the test would still pass, but only after a minute.
    http.waitForActivity(60'000);
    http.poll();
    ASSERT_EQ(outcome.failures.size(), 1u);
    EXPECT_EQ(outcome.failures[0].kind, HttpErrorKind::Io);
}

TEST_F(HttpClientTest, ACallbackThatThrowsIsLoggedAndTheClientGoesOn) {
    testsupport::LogCapture log;
    // Collects what is reported as an uncaught error, which is checked separately from the log
    // because the exception has to reach both.
    testsupport::UncaughtErrorCapture errors;
    server.addFile("a", "a");
    // The throwing handlers record nothing in an Outcome, so this flag tells the wait below that
    // the exception has happened.
    bool thrown = false;
    HttpHandlers throwing;
    throwing.onComplete = [&](const HttpResponse&) {
        thrown = true;
        throw std::runtime_error("bad handler");
    };
    http.send(get(server.url("a")), throwing);
    Outcome after;
    http.send(get(server.url("a")), after.handlers());

    ASSERT_TRUE(pollUntil([&] { return thrown && after.settled(); }));
    EXPECT_EQ(after.answers.size(), 1u);
    EXPECT_TRUE(log.contains(platform::LogLevel::Error, "bad handler"));
    EXPECT_EQ(errors.messages(), std::vector<std::string>{"bad handler"});
    // The request whose handler threw must be gone as well and not linger as active.
    EXPECT_EQ(http.activeCount(), 0u);
}

TEST_F(HttpClientTest, PollingFromInsideACallbackIsRefusedWithAWarning) {
    testsupport::LogCapture log;
    server.addFile("a", "a");
    Outcome outcome;
    // Only the success handler is replaced. Failures and progress still go to the outcome, so a
    // failed request would end the wait too.
    HttpHandlers handlers = outcome.handlers();
    handlers.onComplete = [&](const HttpResponse& response) {
        // The nested call must do nothing but warn. If it delivered, the same answer could be
        // handed out twice, and the single answer expected below would not hold.
        http.poll();
        outcome.answers.push_back(response);
    };
    http.send(get(server.url("a")), handlers);

    ASSERT_TRUE(pollUntilSettled(outcome));
    EXPECT_EQ(outcome.answers.size(), 1u);
    EXPECT_TRUE(log.contains(platform::LogLevel::Warning, "poll()"));
}

TEST_F(HttpClientTest, DestroyingTheClientWithRequestsRunningCallsNothing) {
    server.addHeld("slow", "late");
    Outcome outcome;
    {
        // Destroyed at the end of the block while the server still holds its answer. The outcome
        // is declared outside, so a callback made during destruction would be recorded and
        // noticed.
        HttpClient shortLived(clock);
        shortLived.send(get(server.url("slow")), outcome.handlers());
        // Polls the short-lived client, since polling the fixture's own would not move this
        // request.
        ASSERT_TRUE(pollUntil(shortLived, [&] { return server.requestCount("slow") == 1; }));
    }
    server.releaseHeld();
    EXPECT_FALSE(outcome.settled());
}
