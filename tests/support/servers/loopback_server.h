#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace testing_support {

/// A web server on this machine, on threads of its own, which stands in for one far away.
class LoopbackServer {
 public:
  struct Request {
    std::string method;
    /// The path and the query, as they were sent.
    std::string target;
    std::string path;
    std::map<std::string, std::string> query;
    std::map<std::string, std::string> headers;
    std::string body;
  };

  struct Response {
    std::string body;
    int status = 200;
    /// Where a redirect leads.
    std::string location;
  };

  using Handler = std::function<Response(const Request&)>;

  struct Options {
    /// 0 for any that is free.
    int port = 0;
    /// Speaks HTTPS, with a certificate that is in order except that it signed it itself.
    bool self_signed = false;
  };

  LoopbackServer() : LoopbackServer(Options{}) {}
  explicit LoopbackServer(Options options);
  ~LoopbackServer();

  /// Scheme, host and port.
  const std::string& Url() const;

  /// Says how a path is answered from now on. Any other path is a 404.
  void On(const std::string& path, Handler handler);
  void Answer(const std::string& path, std::string body, int status = 200);
  /// Takes requests for a path, and answers none for as long as the server lives.
  void Stall(const std::string& path);

  /// What has come in for a path so far.
  std::vector<Request> Requests(const std::string& path) const;

 private:
  struct State;
  std::unique_ptr<State> state_;
};

}  // namespace testing_support
