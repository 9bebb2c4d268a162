#include "translate/local_client.h"

#include <arpa/inet.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <nlohmann/json.hpp>
#include <thread>

#include "batches.h"
#include "support/engine/stage.h"

namespace translate {
namespace {

using namespace testing;
using namespace std::chrono_literals;

/// Stands in for the local translator, and points the client at itself.
class LocalTranslator {
 public:
  using Answer = std::function<std::string(const std::string& request)>;

  explicit LocalTranslator(Answer answer, bool hangs_up = false) {
    sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    socklen_t length = sizeof address;
    EXPECT_EQ(bind(listener_, reinterpret_cast<sockaddr*>(&address), length), 0);
    // Binding to port 0 lets the system pick a free one; getsockname reads back which.
    getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length);
    listen(listener_, 1);
    Shared<LocalTranslateConfig>().port = ntohs(address.sin_port);
    thread_ = std::thread([this, answer = std::move(answer), hangs_up] {
      while ((client_ = accept(listener_, nullptr, nullptr)) >= 0) {
        ++connections;
        while (Serve(answer) && !hangs_up) continue;
        close(client_.exchange(-1));
      }
    });
  }

  ~LocalTranslator() {
    // Shutting down both sockets wakes a thread blocked in accept or recv, which join would
    // otherwise wait for without end. The listener is closed only after the join, as the thread
    // still uses it.
    shutdown(listener_, SHUT_RDWR);
    shutdown(client_, SHUT_RDWR);
    thread_.join();
    close(listener_);
  }

  std::atomic<int> connections = 0;

 private:
  bool Serve(const Answer& answer) {
    std::string request;
    // Nothing marks a request's length, so it ends once the bytes parse as JSON.
    while (!nlohmann::json::accept(request)) {
      char bytes[1 << 16];
      const ssize_t count = recv(client_, bytes, sizeof bytes, 0);
      if (count <= 0) return false;
      request.append(bytes, count);
    }
    const std::string reply = answer(request);
    send(client_, reply.data(), reply.size(), MSG_NOSIGNAL);
    return true;
  }

  int listener_ = socket(AF_INET, SOCK_STREAM, 0);
  std::atomic<int> client_ = -1;
  std::thread thread_;
};

std::string InCapitals(const std::string& request) {
  EXPECT_THAT(request, AllOf(StartsWith(R"({"q":[)"), EndsWith(R"(],"from":"zh","to":"en"})")));
  const auto json = nlohmann::json::parse(request);
  nlohmann::json results = nlohmann::json::array();
  for (const auto& text : json["q"]) results.push_back({{"src", text}, {"dst", Capitals(text)}});
  return nlohmann::json{{"from", "zh"}, {"to", "en"}, {"trans_result", results}}.dump() + '\n';
}

LocalTranslator::Answer Always(std::string reply) {
  return [reply = std::move(reply)](const std::string&) { return reply; };
}

TEST(LocalClient, ReadsWholeRepliesOverOneConnection) {
  const testing_support::Stage stage;
  const LocalTranslator translator(InCapitals);

  EXPECT_THAT(
      Translated<GoogleTranslate>({{"a\nb", "", "\"}}\\", "<i>魔王</i> wins"}, {{"魔王", "Demon Lord"}}}),
      ElementsAre("A\nB", "", "\"}}\\", "<i>Demon Lord</i> WINS"));
  // Longer than the 65,536 bytes that one recv takes here, so the request arrives in parts.
  // EXPECT_TRUE keeps a failure from printing both strings.
  EXPECT_TRUE(Translated<GoogleTranslate>({{std::string(100'000, 'x')}}).at(0) == std::string(100'000, 'X'));
  EXPECT_EQ(translator.connections, 1);
}

TEST(LocalClient, SaysWhatWentWrongAndConnectsAgain) {
  const testing_support::Stage stage;
  for (const auto& [reply, complaint] : kBadReplies) {
    const LocalTranslator translator(Always(reply));
    EXPECT_THAT(Refusal<GoogleTranslate>(), HasSubstr(complaint));
  }
  EXPECT_THAT(Refusal<GoogleTranslate>(), HasSubstr("cannot reach"));
  {
    const LocalTranslator translator(Always(R"({"trans_result": [)"), true);
    EXPECT_THAT(Refusal<GoogleTranslate>(), HasSubstr("hung up"));
  }
  {
    // These braces never close, so the size limit has to end the reading: 2000 bytes against 1000.
    const LocalTranslator translator(Always(std::string(2000, '{')));
    Shared<LocalTranslateConfig>().max_reply_bytes = 1000;
    EXPECT_THAT(Refusal<GoogleTranslate>(), HasSubstr("longer than 1000"));
  }
  // Sends no byte but keeps the connection open, which leaves the timeout to end the wait.
  const LocalTranslator translator(Always(""));
  Shared<LocalTranslateConfig>().timeout = 50ms;
  EXPECT_THAT(Refusal<GoogleTranslate>(), HasSubstr("took too long"));
}

}  // namespace
}  // namespace translate
