/*
 * Runs HTTP requests against servers on this machine, both through the blocking Fetch and through
 * a Transfer that a routine awaits. Caller is the routine's side: its reply stays empty until the
 * transfer is done, so AwaitNetwork can wait for it to be filled. The two tables of cases send
 * each request both ways and expect the same outcome. Each stage is declared after its servers and
 * so is torn down before them.
 */
#include "engine/net/http.h"

#include "engine/net/url.h"
#include "support/engine/stage.h"
#include "support/servers/await_network.h"
#include "support/servers/loopback_server.h"

namespace engine {
namespace {

using namespace std::chrono_literals;
using namespace testing_support;
using testing::HasSubstr;

struct Caller : Component {
  std::optional<HttpReply> reply;

  // The request is taken by value because the routine outlives the call that started it.
  Routine Call(HttpRequest request) {
    const Transfer transfer(std::move(request));
    co_await transfer.Done();
    reply = transfer.Reply();
  }
};

Caller& StartCall(HttpRequest request) {
  Caller& caller = NewObject("caller").Add<Caller>();
  caller.Start(&Caller::Call, std::move(request));
  return caller;
}

TEST(Http, ARoutineWaitsForItsReplyWhileAnotherRequestHangs) {
  LoopbackServer server;
  server.Stall("/slow");
  // Echoes the content type along with the body, so one reply shows that both arrived.
  server.On("/echo", [](const LoopbackServer::Request& request) {
    return LoopbackServer::Response{request.headers.at("Content-Type") + ' ' + request.body};
  });
  Stage stage;
  // The length is given because the text holds a zero byte, at which a plain C string would end: 3
  // + 1 + 3 bytes.
  const std::string body("灯\0塔", 7);

  Caller& slow = StartCall(HttpRequest::Get(server.Url() + "/slow"));
  Caller& quick = StartCall(HttpRequest::Post(server.Url() + "/echo", "text/x-lamp", body));
  // Also waits until the server has seen the slow request, or it might not have been under way at
  // all.
  ASSERT_TRUE(AwaitNetwork([&] { return quick.reply && !server.Requests("/slow").empty(); }));
  EXPECT_EQ(quick.reply->error, "");
  EXPECT_EQ(quick.reply->body, "text/x-lamp " + body);
  EXPECT_FALSE(slow.reply);

  // The object goes while its routine still waits for a reply, and the frames after it must run
  // without trouble.
  slow.Self().Destroy();
  stage.Frames(3);
  StartCall(HttpRequest::Get(server.Url() + "/slow"));  // Still under way when the application ends.
}

TEST(Http, FailsOnWhatItMustNotAcceptOrWaitFor) {
  LoopbackServer server;
  const LoopbackServer untrusted({.self_signed = true});
  server.Stall("/slow");
  server.Answer("/big", std::string(2000, 'x'));
  server.On("/away", [](auto&) { return LoopbackServer::Response{"", 302, "file:///etc/passwd"}; });
  Stage stage;

  // Each cause is a piece of the error text. The big reply is one byte over its limit, and the
  // redirect is refused for the scheme it leads to.
  const std::pair<HttpRequest, const char*> kCases[] = {
      {{.url = server.Url() + "/missing"}, "404"},
      {{.url = server.Url() + "/slow", .timeout = 50ms}, "timed out"},
      {{.url = server.Url() + "/big", .max_reply_bytes = 1999}, "longer than 1999"},
      {{.url = server.Url() + "/away"}, "\"file\""},
      {{.url = "file:///etc/passwd"}, "\"file\""},
      {{.url = "http://127.0.0.1:1/"}, "connect"},
      {{.url = untrusted.Url()}, "certificate"},
      {{.url = ""}, "URL"},
  };
  for (const auto& [request, cause] : kCases) {
    SCOPED_TRACE(request.url);
    EXPECT_THAT(Fetch(request).error, HasSubstr(cause));

    const Caller& caller = StartCall(request);
    ASSERT_TRUE(AwaitNetwork([&] { return caller.reply.has_value(); }));
    EXPECT_THAT(caller.reply->error, HasSubstr(cause));
    // What had already arrived, such as part of the big reply, must not be handed on with an
    // error.
    EXPECT_EQ(caller.reply->body, "");
  }
  // The certificate is checked before the request is sent, so the server never saw one.
  EXPECT_TRUE(untrusted.Requests("/").empty());
}

TEST(Http, SendsWhatIsConfidentialOverHttpsOrToThisMachineAlone) {
  LoopbackServer server;
  server.Answer("/name", "ok");
  // A 307 has the client repeat the POST with its body, so following it would send the name on
  // over plain HTTP.
  server.On("/away", [](auto&) { return LoopbackServer::Response{"", 307, "http://backend.invalid/name"}; });
  const LoopbackServer secure({.self_signed = true});
  Stage stage;
  // The last colon is the one before the port, and it is kept.
  const std::string port = server.Url().substr(server.Url().rfind(':'));

  // Text before an @ is user information, so the host of the fifth address is backend.invalid. The
  // sixth is allowed and fails only because it cannot connect.
  const std::pair<std::string, const char*> kCases[] = {
      {server.Url() + "/name", ""},
      {"http://localhost" + port + "/name", ""},
      {"HTTP://LocalHost" + port + "/name", ""},
      {"http://backend.invalid/name", "refused"},
      {"http://127.0.0.1@backend.invalid" + port + "/name", "refused"},
      {"https://127.0.0.1:1/name", "connect"},
      {secure.Url() + "/name", "certificate"},
      {server.Url() + "/away", "\"http\""},
  };
  for (const auto& [url, cause] : kCases) {
    SCOPED_TRACE(url);
    HttpRequest request = HttpRequest::Post(url, "application/json", R"({"name": "测试甲"})");
    request.confidential = true;
    const HttpReply reply = Fetch(request);
    // An empty cause is a substring of any error, so success needs a check of its own. The
    // routine's reply gets the same check by comparison with this one.
    if (*cause) {
      EXPECT_THAT(reply.error, HasSubstr(cause));
    } else {
      EXPECT_EQ(reply.error, "");
    }

    const Caller& caller = StartCall(request);
    ASSERT_TRUE(AwaitNetwork([&] { return caller.reply.has_value(); }));
    EXPECT_THAT(caller.reply->error, HasSubstr(cause));
    EXPECT_EQ(caller.reply->error.empty(), reply.error.empty());
  }
  EXPECT_EQ(server.Requests("/name").size(), 6u) << "the three ways to this machine, each asked twice";
}

TEST(Url, EncodesInFormStyle) {
  // Works on UTF-8 bytes, three for each Chinese character, with lower-case hex digits. A space
  // becomes a plus, so a real plus has to be escaped.
  EXPECT_EQ(UrlEncode("你好 a-Z_9.\n&q=+%#"), "%e4%bd%a0%e5%a5%bd+a-Z_9.%0a%26q%3d%2b%25%23");
}

}  // namespace
}  // namespace engine
