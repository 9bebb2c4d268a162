/*
 * Runs a small HTTP or HTTPS server on the loopback address, with its own listening thread. Each
 * GET or POST is recorded under its path and then given to the handler set for that path, or
 * answered with 404 if there is none. Handlers may be set or replaced while the server runs, since
 * one mutex guards both the handlers and the records. Destruction first releases stalled requests,
 * then stops the server and joins the thread.
 */
#include "support/servers/loopback_server.h"

#include <httplib.h>
#include <openssl/x509.h>

#include <future>
#include <mutex>
#include <thread>

namespace testing_support {
namespace {

constexpr const char* kHost = "127.0.0.1";

// Subject and issuer are the same name, so a client accepts the certificate only if it trusts this
// very one or skips the check. It is valid from an hour before now to an hour after.
std::unique_ptr<httplib::Server> SelfSignedServer() {
  const std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key(EVP_EC_gen("P-256"), EVP_PKEY_free);
  const std::unique_ptr<X509, decltype(&X509_free)> owned(X509_new(), X509_free);
  X509* const certificate = owned.get();
  X509_NAME* const name = X509_get_subject_name(certificate);
  X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>(kHost), -1, -1,
                             0);
  X509_set_issuer_name(certificate, name);
  X509_gmtime_adj(X509_getm_notBefore(certificate), -3600);
  X509_gmtime_adj(X509_getm_notAfter(certificate), 3600);
  X509_set_pubkey(certificate, key.get());
  // Signing comes last, because the signature covers the fields set above.
  X509_sign(certificate, key.get(), EVP_sha256());
  return std::make_unique<httplib::SSLServer>(certificate, key.get());
}

}  // namespace

struct LoopbackServer::State {
  void Serve(const httplib::Request& in, httplib::Response& out) {
    const Request request{in.method,
                          in.target,
                          in.path,
                          {in.params.begin(), in.params.end()},
                          {in.headers.begin(), in.headers.end()},
                          in.body};
    Handler handler;
    {
      // The request is recorded before it is answered, so stalled and unknown paths show up in
      // Requests too. The handler is copied out and called without the lock; otherwise one stalled
      // handler would block every other request.
      const std::scoped_lock lock(mutex);
      requests[in.path].push_back(request);
      handler = handlers[in.path];
    }
    const Response response = handler ? handler(request) : Response{.status = 404};
    out.status = response.status;
    out.set_content(response.body, "text/plain; charset=utf-8");
    if (!response.location.empty()) out.set_header("Location", response.location);
  }

  std::mutex mutex;
  std::map<std::string, Handler> handlers;
  std::map<std::string, std::vector<Request>> requests;
  std::promise<void> stop;
  // Must be declared after the promise that it is made from, as members are initialised in order
  // of declaration.
  std::shared_future<void> stopped = stop.get_future();
  std::string url;
  std::unique_ptr<httplib::Server> server;
  std::jthread listener;
};

LoopbackServer::LoopbackServer(Options options) : state_(std::make_unique<State>()) {
  state_->server = options.self_signed ? SelfSignedServer() : std::make_unique<httplib::Server>();
  httplib::Server& server = *state_->server;
  const auto serve = [this](const httplib::Request& in, httplib::Response& out) { state_->Serve(in, out); };
  // One request to a connection, so that stopping never waits for an idle client.
  server.Get(".*", serve).Post(".*", serve).set_keep_alive_max_count(1);
  // The library's default would let two servers share a port.
  server.set_socket_options([](int socket) {
    const int yes = 1;
    setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
  });

  // Port 0 asks for any free port, and that call already binds it. A given port is bound in the
  // condition below.
  const int port = options.port ? options.port : server.bind_to_any_port(kHost);
  if (port < 0 || (options.port && !server.bind_to_port(kHost, port))) {
    throw std::runtime_error("cannot listen on port " + std::to_string(options.port));
  }
  state_->url =
      std::string(options.self_signed ? "https://" : "http://") + kHost + ':' + std::to_string(port);
  // The constructor returns only once the server is running, so that clients can connect at once
  // and a later stop takes effect.
  state_->listener = std::jthread([&server] { server.listen_after_bind(); });
  while (!server.is_running()) std::this_thread::yield();
}

LoopbackServer::~LoopbackServer() {
  // This must come before the join, because the listening thread ends only after its workers do,
  // and a stalled worker waits for this signal.
  state_->stop.set_value();
  state_->server->stop();
  state_->listener.join();
}

const std::string& LoopbackServer::Url() const { return state_->url; }

void LoopbackServer::On(const std::string& path, Handler handler) {
  const std::scoped_lock lock(state_->mutex);
  state_->handlers[path] = std::move(handler);
}

void LoopbackServer::Answer(const std::string& path, std::string body, int status) {
  On(path, [response = Response{std::move(body), status}](const Request&) { return response; });
}

void LoopbackServer::Stall(const std::string& path) {
  On(path, [stopped = state_->stopped](const Request&) {
    stopped.wait();
    return Response{.status = 503};
  });
}

std::vector<LoopbackServer::Request> LoopbackServer::Requests(const std::string& path) const {
  const std::scoped_lock lock(state_->mutex);
  // Returns a copy made under the lock, so later requests do not change it. An unknown path gives
  // an empty list.
  return state_->requests[path];
}

}  // namespace testing_support
