// The sandbox's servers on loopback: the content server over HTTP, the game server's frames.
#include "sandbox/Sandbox.h"

#include "SandboxContent.h"
#include "launcher/Md5.h"
#include "platform/time/Clock.h"
#include "protocol/ProtoCodec.h"
#include "protocol/common.pb.h"
#include "sandbox/SandboxLog.h"
#include "support/PollUntil.h"
#include "support/ScriptedPeer.h"

#include <asio.hpp>
#include <fstream>
#include <gtest/gtest.h>
#include <httplib.h>
#include <nlohmann/json.hpp>
#include <pugixml.hpp>

namespace {

using asio::ip::tcp;
using sandboxtest::SandboxContent;
using vexar::sandbox::Sandbox;
using vexar::sandbox::SandboxLog;

// Ids of the real protocol catalogue, which SandboxContent's settings name; they are unrelated to
// the small numbers of SandboxCatalogue.
constexpr std::uint16_t SERVER_TIME = 20486;
constexpr std::uint16_t PING = 4104;

// The encoded body alone, without the frame's length and id; serverTimeFrame() adds those.
std::vector<std::uint8_t> serverTime(std::uint32_t seconds) {
    protocol::Channel2U_ServerTime message;
    message.set_nservertime(seconds);
    return vexar::ProtoCodec::encode(message);
}

std::string md5Of(const std::string& text) {
    return vexar::Md5::hex(std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
}

std::string upper(std::string text) {
    for (char& c : text) {
        // The cast to unsigned char is needed because toupper is undefined for negative values
        // other than EOF, and a plain char may be negative.
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    }
    return text;
}

bool hasLine(const SandboxLog& log, const std::string& line) {
    // Kept in a local so that begin and end surely belong to the same list. The line must match in
    // full.
    const auto lines = log.lines();
    return std::find(lines.begin(), lines.end(), line) != lines.end();
}

// Counts by prefix, for lines whose tail varies or for how often something was sent: "game ->
// 20486" counts each such frame whatever its fields.
std::size_t linesStartingWith(const SandboxLog& log, const std::string& start) {
    const auto lines = log.lines();
    return static_cast<std::size_t>(std::count_if(
        lines.begin(), lines.end(), [&](const std::string& line) { return line.starts_with(start); }));
}

std::vector<std::uint8_t> serverTimeFrame(std::uint32_t seconds) {
    return testsupport::frameBytes(SERVER_TIME, serverTime(seconds));
}

// A client of the game server, driven together with the sandbox.
class GameClient {
public:
    // The connect succeeds before the sandbox is polled, because the system completes the
    // handshake for a listening socket. The server deals with the connection only once something
    // polls it.
    GameClient(Sandbox& sandbox, std::uint16_t port) : m_sandbox(sandbox), m_socket(m_io) {
        m_socket.connect(tcp::endpoint(asio::ip::address_v4::loopback(), port));
    }

    void send(const std::vector<std::uint8_t>& bytes) { asio::write(m_socket, asio::buffer(bytes)); }

    // What arrives until count bytes are there or the server ends the connection.
    std::vector<std::uint8_t> receive(std::size_t count) {
        std::vector<std::uint8_t> received;
        // Client and sandbox share this thread, so the sandbox has to be polled between the reads
        // or no answer would ever be sent. The wait's own result is dropped: the caller sees a
        // shortfall by comparing the bytes. More than count bytes can come back, as a read takes
        // whatever has arrived.
        testsupport::pollUntil([&] { return received.size() >= count || m_ended; },
                               [&] {
                                   m_sandbox.poll();
                                   readAvailable(received);
                               });
        return received;
    }

    bool ended() const { return m_ended; }
    void close() { m_socket.close(); }

    // Reads, without polling the sandbox, until the server has ended the connection.
    bool waitForEnd() {
        std::vector<std::uint8_t> ignored;
        // Leaving the sandbox alone makes this usable after it has been destroyed, when m_sandbox
        // no longer refers to anything; receive() must not be called then.
        return testsupport::pollUntil([&] { return m_ended; }, [&] { readAvailable(ignored); });
    }

private:
    void readAvailable(std::vector<std::uint8_t>& received) {
        // Without this the read would block while no data is there, and the sandbox, polled on the
        // same thread, could never produce any.
        m_socket.non_blocking(true);
        std::array<std::uint8_t, 4096> buffer{};
        asio::error_code error;
        const std::size_t count = m_socket.read_some(asio::buffer(buffer), error);
        // On an error, including the usual one that no data is waiting, count is 0 and nothing is
        // added.
        received.insert(received.end(), buffer.begin(), buffer.begin() + static_cast<std::ptrdiff_t>(count));
        // A server that closes with unread input may cause a reset instead of an orderly end, so
        // both count. Once set the flag stays set, since later reads may report something else.
        m_ended = m_ended || error == asio::error::eof || error == asio::error::connection_reset;
    }

    Sandbox& m_sandbox;
    // Must stay declared before the socket, which is built from it and has to be destroyed first.
    asio::io_context m_io;
    tcp::socket m_socket;
    bool m_ended = false;
};

// GoogleTest builds a new fixture for each test, so every test has its own tree and log. Sandboxes
// are locals of the test bodies and therefore end before the tree and the log they were started
// with.
class SandboxTest : public testing::Test {
protected:
    SandboxTest() {
        // A request 20486 gets two frames back: an echo of its own time and then an empty 4104.
        // Tests that need another script write this file again before they start a sandbox.
        tree.writeScript("game", "20486.txt",
                         "reply 20486 { nservertime: $REQUEST.nservertime }\nreply 4104 {}\n");
    }

    // The site of the edition with that platform key; the sandbox's own default without one.
    std::unique_ptr<Sandbox> start(const std::string& platformKey = "") {
        auto settings = tree.settings();
        if (!platformKey.empty()) {
            settings.platformKey = platformKey;
        }
        auto sandbox = Sandbox::start(settings, log);
        // The fatal assertions work only in functions returning void, so this one merely records
        // the failure and callers check the pointer again before they use it.
        EXPECT_NE(sandbox, nullptr) << testing::PrintToString(log.lines());
        return sandbox;
    }

    SandboxContent tree;
    SandboxLog log;
};

TEST_F(SandboxTest, ServesTheSiteBelowTheBasePathWhateverTheQuery) {
    const auto sandbox = start("and_eur");
    ASSERT_NE(sandbox, nullptr);
    httplib::Client client(sandbox->contentUrl());

    const auto version = client.Get("/android/and_eur/version.txt?ver=1");
    ASSERT_TRUE(version);
    EXPECT_EQ(version->status, 200);
    // The placeholder of version.txt is filled in and its line end is gone: 10 + 1 + 10 + 1 + 1 =
    // 23 bytes, the size the log line below names.
    EXPECT_EQ(version->body, "2016061302,2016061301,0");
    const auto library =
        client.Get("/android/and_eur/lib/vxrClient.swf?sig=20110f5aff20981e8061dc49a2dafb82_14");
    ASSERT_TRUE(library);
    EXPECT_EQ(library->body, "client library");
    // The second path names a file that exists, but outside the edition's base path; the third
    // tries to climb out of it. Both get the same 404 as a name that does not exist.
    for (const char* path :
         {"/android/and_eur/nothing", "/lib/vxrClient.swf", "/android/and_eur/../../etc/passwd"}) {
        const auto missing = client.Get(path);
        ASSERT_TRUE(missing) << path;
        EXPECT_EQ(missing->status, 404) << path;
    }
    client.stop();
    EXPECT_TRUE(hasLine(log, "content GET /android/and_eur/version.txt?ver=1 -> 200, 23 bytes"));
    EXPECT_TRUE(hasLine(log, "content GET /android/and_eur/nothing -> 404"));
}

// The account service's phone registration at the content server's root: each number once, its
// digest checked, and neither the number nor the digest in the log.
TEST_F(SandboxTest, RegistersAPhoneNumberOnceAndLogsOnlyTheOutcome) {
    // The content server answers without the sandbox being polled, unlike the game server, so the
    // plain blocking client is enough here.
    const auto sandbox = start();
    ASSERT_NE(sandbox, nullptr);
    httplib::Client client(sandbox->contentUrl());
    const std::string number = "13800138000";
    const auto post = [&](const std::string& phone, const std::string& hash, const std::string& appId = "233336") {
        const httplib::Params fields{{"appid", appId}, {"username", phone}, {"password", hash}, {"channelinfo", "7"}};
        const auto answer = client.Post("/channelreg", fields);
        EXPECT_TRUE(answer);
        EXPECT_EQ(answer ? answer->status : 0, 200);
        // Parsing without exceptions gives a discarded value for a body that is not JSON, which
        // the is_object() check in the loop then reports.
        return answer ? nlohmann::json::parse(answer->body, nullptr, false) : nlohmann::json();
    };
    // The digests as the client writes them (lower case), once in upper case.
    const struct {
        std::string phone;
        std::string hash;
        std::string appId;
        int code;
    } cases[] = {
        {number, md5Of(number), "233336", 0},
        {number, md5Of(number), "233336", 410},
        {"13900139000", upper(md5Of("13900139000")), "233336", 0},
        {"1380013800", md5Of("1380013800"), "233336", 400},
        {"1380013800a", md5Of("1380013800a"), "233336", 400},
        {"02345678901", md5Of("02345678901"), "233336", 400},
        {"13700137000", md5Of("13800138000"), "233336", 400},
        {"13700137000", md5Of("13700137000"), "", 400},
    };
    for (const auto& c : cases) {
        const auto reply = post(c.phone, c.hash, c.appId);
        ASSERT_TRUE(reply.is_object()) << c.phone;
        EXPECT_EQ(reply.value("errorCode", -1), c.code) << c.phone;
        if (c.code == 400) {
            EXPECT_EQ(reply.value("errorMessage", ""), "<b>Not</b> a phone number & digest");
        }
    }
    EXPECT_EQ(client.Get("/channelreg")->status, 404) << "only posted";
    client.stop();
    // Two registrations succeed, the first row's and the upper-case one; the repeated number is
    // the single 410.
    EXPECT_EQ(linesStartingWith(log, "content POST /channelreg -> errorCode 0"), 2u);
    EXPECT_EQ(linesStartingWith(log, "content POST /channelreg -> errorCode 410"), 1u);
    for (const auto& line : log.lines()) {
        // These are the first ten digits of the registered number, so the search finds that number
        // as well as the two malformed ones derived from it.
        EXPECT_EQ(line.find("1380013800"), std::string::npos) << line;
        EXPECT_EQ(line.find(md5Of(number)), std::string::npos) << line;
    }
}

TEST_F(SandboxTest, ByDefaultTheSiteIsTheOwnEditionsWithItsLoaderConfiguration) {
    const auto sandbox = start();
    ASSERT_NE(sandbox, nullptr);
    httplib::Client client(sandbox->contentUrl());

    // The tree holds only the and_eur configuration as XML; it is served packed and under the name
    // of the edition in use. If the body were not a zlib stream, inflated() would give an empty
    // text and the search would fail.
    const auto config = client.Get("/android/tolque/config/LoaderConfig_tolque.bin?sig=x");
    ASSERT_TRUE(config);
    EXPECT_EQ(config->status, 200);
    EXPECT_NE(sandboxtest::inflated(std::vector<std::uint8_t>(config->body.begin(), config->body.end()))
                  .find("<loaders>"),
              std::string::npos);
    const auto otherEdition = client.Get("/android/and_eur/version.txt");
    ASSERT_TRUE(otherEdition);
    EXPECT_EQ(otherEdition->status, 404);
    client.stop();
    EXPECT_TRUE(hasLine(log, "sandbox: content server " + sandbox->contentUrl() +
                                 "/android/tolque/ (8 files, resource version 2016061302)"))
        << testing::PrintToString(log.lines());
}

TEST_F(SandboxTest, TheServedServerListNamesTheLoginServerOfThisStart) {
    const auto sandbox = start("and_eur");
    ASSERT_NE(sandbox, nullptr);
    httplib::Client client(sandbox->contentUrl());
    const auto answer = client.Get("/android/and_eur/servers/serverconfig.bin");
    ASSERT_TRUE(answer);
    client.stop();

    pugi::xml_document list;
    // The temporary text lives until the end of this statement, which is enough because
    // load_string parses a copy of it.
    ASSERT_TRUE(list.load_string(
        sandboxtest::inflated(std::vector<std::uint8_t>(answer->body.begin(), answer->body.end())).c_str()));
    // The tree's own list has 10.0.0.x addresses with ports 7001 to 7003. Each has to be replaced
    // by loopback and the port this start was given, which is not known before the server listens.
    for (const auto& address : list.select_nodes("//addr")) {
        EXPECT_STREQ(address.node().attribute("ip").value(), "127.0.0.1");
        EXPECT_EQ(address.node().attribute("port").as_int(), sandbox->loginPort());
    }
}

TEST_F(SandboxTest, AnswersEachWholeFrameOnItsConnectionInOrder) {
    const auto sandbox = start();
    ASSERT_NE(sandbox, nullptr);
    GameClient client(*sandbox, sandbox->gamePort());
    const auto first = testsupport::frameBytes(SERVER_TIME, serverTime(7));
    const auto second = testsupport::frameBytes(SERVER_TIME, serverTime(300));
    const auto ping = testsupport::frameBytes(PING);

    // Half a frame first: it is answered once whole, and only then.
    client.send({first.begin(), first.begin() + 3});
    client.send({first.begin() + 3, first.end()});
    std::vector<std::uint8_t> both(second);
    both.insert(both.end(), ping.begin(), ping.end());
    client.send(both);

    std::vector<std::uint8_t> expected;
    // The script echoes the time, so each request frame is also its expected answer, followed by
    // an empty 4104. The client's own ping comes last and adds nothing, as no script exists for
    // it.
    for (const auto& frame : {first, ping, second, ping}) {
        expected.insert(expected.end(), frame.begin(), frame.end());
    }
    EXPECT_EQ(client.receive(expected.size()), expected);
    EXPECT_TRUE(hasLine(log, "game <- 20486 Channel2U_ServerTime { nservertime: 300 }"));
    EXPECT_TRUE(hasLine(log, "game -> 20486 { nservertime: 300 }"));
    EXPECT_TRUE(hasLine(log, "game -> 4104"));
    EXPECT_TRUE(hasLine(log, "game <- 4104 (0 bytes), no reply script"));
}

TEST_F(SandboxTest, AFrameTooShortForAnIdEndsItsConnection) {
    const auto sandbox = start();
    ASSERT_NE(sandbox, nullptr);
    GameClient client(*sandbox, sandbox->gamePort());
    // The first two bytes are the length, 1 in little-endian order, so the frame holds the single
    // byte FF, too little for an id.
    client.send({0x01, 0x00, 0xFF});

    // The wait ends when the server closes the connection, not when a byte arrives, so this call
    // must come before ended() is checked.
    EXPECT_TRUE(client.receive(1).empty());
    EXPECT_TRUE(client.ended());
    const auto lines = log.lines();
    EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [](const std::string& line) {
        // The client's port lies between the two compared parts and differs from run to run.
        return line.starts_with("game: a frame of 1 bytes from 127.0.0.1:") &&
               line.ends_with(" holds no message id; connection closed");
    })) << testing::PrintToString(lines);
}

TEST_F(SandboxTest, PushesOnConnectionAfterADelayAndOnATimerUntilTheConnectionCloses) {
    tree.writeScript("game", "connect.txt",
                     "push 20486 { nservertime: 1 }\n"
                     "push 20486 after 5s { nservertime: 2 }\n"
                     "push 20486 every 10s { nservertime: 3 }\n");
    // Time moves only through advance(), in milliseconds, so the pushes fall due at exact moments
    // however slowly the test runs.
    platform::ManualClock clock(1000);
    const auto sandbox = Sandbox::start(tree.settings(), log, clock);
    ASSERT_NE(sandbox, nullptr) << testing::PrintToString(log.lines());
    EXPECT_TRUE(hasLine(log, "sandbox: game server 127.0.0.1:" + std::to_string(sandbox->gamePort()) +
                                 ", replies to 20486, pushes on connection"));
    GameClient client(*sandbox, sandbox->gamePort());
    // Receiving the first push also makes sure the server has accepted the connection, so both
    // timers count from the clock's present time.
    EXPECT_EQ(client.receive(serverTimeFrame(1).size()), serverTimeFrame(1));

    // Counted from the connection: nothing new at 4999 ms, the delayed push at 5000, the repeating
    // one at 10000 and again at 20000.
    clock.advance(4999);
    sandbox->poll();
    EXPECT_EQ(linesStartingWith(log, "game -> 20486"), 1u) << "not before its time";
    clock.advance(1);
    EXPECT_EQ(client.receive(serverTimeFrame(2).size()), serverTimeFrame(2));
    clock.advance(5000);
    EXPECT_EQ(client.receive(serverTimeFrame(3).size()), serverTimeFrame(3));
    clock.advance(10000);
    EXPECT_EQ(client.receive(serverTimeFrame(3).size()), serverTimeFrame(3));

    client.close();
    // The server must have noticed the close before the clock moves on; otherwise the push due by
    // then could still be sent and counted.
    ASSERT_TRUE(testsupport::pollUntil(
        [&] {
            const auto lines = log.lines();
            return std::any_of(lines.begin(), lines.end(), [](const std::string& line) {
                return line.ends_with(" closed the connection");
            });
        },
        [&] { sandbox->poll(); }));
    clock.advance(60000);
    sandbox->poll();
    // Four in all: one on connection, one delayed and two repeated. The 60 seconds after the close
    // would have brought six more.
    EXPECT_EQ(linesStartingWith(log, "game -> 20486"), 4u) << testing::PrintToString(log.lines());
}

TEST_F(SandboxTest, ARequestsRepeatingPushRestartsWithTheNextRequestAndStopsWithTheServer) {
    tree.writeScript("game", "20486.txt", "push 20486 every 1s { nservertime: $REQUEST.nservertime }\n");
    platform::ManualClock clock;
    auto sandbox = Sandbox::start(tree.settings(), log, clock);
    ASSERT_NE(sandbox, nullptr) << testing::PrintToString(log.lines());
    GameClient client(*sandbox, sandbox->gamePort());

    client.send(serverTimeFrame(7));
    // Waits until the request is handled, because its timer starts from the clock's time at that
    // moment. Advancing earlier would shift the due time.
    ASSERT_TRUE(testsupport::pollUntil(
        [&] { return hasLine(log, "game <- 20486 Channel2U_ServerTime { nservertime: 7 }"); },
        [&] { sandbox->poll(); }));
    clock.advance(500);
    client.send(serverTimeFrame(8));
    ASSERT_TRUE(testsupport::pollUntil(
        [&] { return hasLine(log, "game <- 20486 Channel2U_ServerTime { nservertime: 8 }"); },
        [&] { sandbox->poll(); }));
    // The first request's push would be due now, at 1000 ms. The second request came at 500 ms and
    // moved it to 1500, so nothing may be sent yet; the next step reaches that time and brings the
    // second request's value.
    clock.advance(500);
    sandbox->poll();
    EXPECT_EQ(linesStartingWith(log, "game -> 20486"), 0u) << "the first timer was restarted";
    clock.advance(500);
    EXPECT_EQ(client.receive(serverTimeFrame(8).size()), serverTimeFrame(8));

    // Destroying the sandbox has to end the open connection. From here on the client's reference
    // is dangling, so only waitForEnd() may be used.
    sandbox.reset();
    EXPECT_TRUE(client.waitForEnd());
}

TEST_F(SandboxTest, WritesTheContentServersAddressOnceEveryServerListens) {
    auto settings = tree.settings();
    settings.urlFile = tree.content() / "url.txt";
    const auto sandbox = Sandbox::start(settings, log);
    ASSERT_NE(sandbox, nullptr);

    std::ifstream file(settings.urlFile);
    std::string url;
    std::getline(file, url);
    EXPECT_EQ(url, sandbox->contentUrl());
    // Searching backwards from position 0 can match only at the start, so this is a test for the
    // prefix.
    EXPECT_EQ(url.rfind("http://127.0.0.1:", 0), 0u);
    EXPECT_TRUE(hasLine(log, "sandbox: game server 127.0.0.1:" + std::to_string(sandbox->gamePort()) +
                                 ", replies to 20486"));
}

TEST_F(SandboxTest, KeepsTheLastStartsResourceVersionOnlyInTheRecordItIsGiven) {
    auto settings = tree.settings();
    // With a version given in the settings none would be worked out, so it is cleared to make the
    // start choose one itself.
    settings.resourceVersion.clear();
    settings.versionRecord.clear();
    // The sandbox is a temporary that ends with this statement, so the second start below runs
    // after it has gone.
    ASSERT_NE(Sandbox::start(settings, log), nullptr);
    EXPECT_FALSE(std::filesystem::exists(tree.generated() / vexar::sandbox::SandboxSettings::VERSION_RECORD))
        << "nothing written into the packed content";

    settings.versionRecord = tree.content() / "record";
    ASSERT_NE(Sandbox::start(settings, log), nullptr);
    std::string kept;
    std::ifstream(settings.versionRecord) >> kept;
    EXPECT_EQ(kept.size(), 10u);
    EXPECT_FALSE(std::filesystem::exists(tree.generated() / vexar::sandbox::SandboxSettings::VERSION_RECORD));
}

TEST_F(SandboxTest, DoesNotStartWithoutItsCatalogueContentOrPorts) {
    // Stays alive to the end of the test so that its game port is occupied for the last case.
    const auto taken = start();
    ASSERT_NE(taken, nullptr);
    const std::vector<std::pair<std::function<void(vexar::sandbox::SandboxSettings&)>, std::string>> cases = {
        {[](auto& s) { s.catalogue = "/nowhere/messages.json"; }, "is not the protocol catalogue"},
        {[](auto& s) { s.contentFolder = "/nowhere"; },
         "cannot read /nowhere/config/LoaderConfig_and_eur.xml"},
        {[&](auto& s) { s.gamePort = taken->gamePort(); }, "the game server cannot listen on 127.0.0.1:"},
    };
    for (const auto& [change, reason] : cases) {
        auto settings = tree.settings();
        change(settings);
        // A log of its own for each case, so that its last line comes from this start and not from
        // the fixture's running sandbox.
        SandboxLog refused;
        EXPECT_EQ(Sandbox::start(settings, refused), nullptr) << reason;
        const auto lines = refused.lines();
        ASSERT_FALSE(lines.empty()) << reason;
        EXPECT_EQ(lines.back().rfind("sandbox: cannot start: ", 0), 0u) << lines.back();
        EXPECT_NE(lines.back().find(reason), std::string::npos) << lines.back();
    }
}

} // namespace

namespace {

TEST_F(SandboxTest, EachConnectionKeepsItsOwnTallies) {
    tree.writeScript("game", "20486.txt", "reply 20486 { nservertime: $TALLY.asked+=$REQUEST.nservertime }\n");
    const auto sandbox = start();
    ASSERT_NE(sandbox, nullptr);
    GameClient first(*sandbox, sandbox->gamePort());
    GameClient second(*sandbox, sandbox->gamePort());
    const auto frame = [](std::uint32_t seconds) { return serverTimeFrame(seconds); };

    // The assignment adds the request's value to the tally and yields the new sum: 5, then 5 + 2 =
    // 7 on the first connection. The second was open all along and still begins at 0, so its 2
    // gives 2.
    first.send(frame(5));
    EXPECT_EQ(first.receive(frame(5).size()), frame(5));
    first.send(frame(2));
    EXPECT_EQ(first.receive(frame(7).size()), frame(7)) << "the first connection's tally goes on";
    second.send(frame(2));
    EXPECT_EQ(second.receive(frame(2).size()), frame(2)) << "a new connection starts its own";
}

// A claim made at one login is still made at the next: kept tallies outlive their connection.
TEST_F(SandboxTest, KeptTalliesCarryOverToTheNextConnections) {
    // The only difference from the script of the test before is the kept_ prefix of the tally's
    // name, which makes the sandbox hold it beyond a single connection.
    tree.writeScript("game", "20486.txt",
                     "reply 20486 { nservertime: $TALLY.kept_asked+=$REQUEST.nservertime }\n");
    const auto sandbox = start();
    ASSERT_NE(sandbox, nullptr);
    const auto frame = [](std::uint32_t seconds) { return serverTimeFrame(seconds); };
    {
        GameClient first(*sandbox, sandbox->gamePort());
        first.send(frame(5));
        EXPECT_EQ(first.receive(frame(5).size()), frame(5));
    }
    GameClient second(*sandbox, sandbox->gamePort());
    second.send(frame(2));
    EXPECT_EQ(second.receive(frame(7).size()), frame(7)) << "the next login goes on from the first's";
    // The third joins while the second is still open and sees its addition at once: 5 + 2 + 1 = 8.
    GameClient third(*sandbox, sandbox->gamePort());
    third.send(frame(1));
    EXPECT_EQ(third.receive(frame(8).size()), frame(8));
}

} // namespace
