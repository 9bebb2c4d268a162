/*
 * Carries bytes to and from the local translator over a TCP connection on the loopback address.
 * Send and Receive wait in Await until the descriptor is ready, make one call that does not block,
 * and go round again if it moved nothing, so the deadline bounds them as a whole. The connect in
 * the constructor has no deadline.
 */
#include "translate/socket.h"

#include <arpa/inet.h>
#include <fmt/core.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <array>
#include <cstring>

#include "translate/error.h"

namespace translate {
namespace {

using Buffer = std::array<char, 40960>;

// The default is read where Fail is called, so errno must still be that of the failed call. The
// constructor calls close in between and therefore passes a saved value.
[[noreturn]] void Fail(std::string_view what, int cause = errno) {
  throw TranslateError(fmt::format("{}: {}", what, std::strerror(cause)));
}

bool ShouldTryAgain() { return errno == EAGAIN || errno == EINTR; }

}  // namespace

LoopbackSocket::LoopbackSocket(int port) : descriptor_(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
  if (descriptor_ < 0) Fail("cannot make a socket");
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_port = htons(port);
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  if (connect(descriptor_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
    const int cause = errno;
    // The destructor does not run for an object whose constructor throws, so the descriptor is
    // closed here.
    close(descriptor_);
    Fail(fmt::format("cannot reach the local translator at 127.0.0.1:{}", port), cause);
  }
}

LoopbackSocket::~LoopbackSocket() { close(descriptor_); }

bool LoopbackSocket::Drain() {
  Buffer buffer;
  ssize_t count = 0;
  do {
    count = recv(descriptor_, buffer.data(), buffer.size(), MSG_DONTWAIT);
  } while (count > 0);
  // A count of 0 means that the other side has closed the connection; "nothing to read for now"
  // means that it is still open.
  return count < 0 && ShouldTryAgain();
}

void LoopbackSocket::Send(std::string_view bytes, Deadline deadline) {
  while (!bytes.empty()) {
    Await(POLLOUT, deadline);
    // MSG_NOSIGNAL turns a write to a closed connection into an error instead of a SIGPIPE, which
    // would end the process. The call may take only part of the bytes; the rest goes in the next
    // round.
    const ssize_t count = send(descriptor_, bytes.data(), bytes.size(), MSG_DONTWAIT | MSG_NOSIGNAL);
    if (count < 0 && !ShouldTryAgain()) Fail("cannot write to the local translator");
    if (count > 0) bytes.remove_prefix(count);
  }
}

std::string LoopbackSocket::Receive(Deadline deadline) {
  Buffer buffer;
  while (true) {
    Await(POLLIN, deadline);
    const ssize_t count = recv(descriptor_, buffer.data(), buffer.size(), MSG_DONTWAIT);
    if (count > 0) return {buffer.data(), static_cast<size_t>(count)};
    if (count == 0) throw TranslateError("the local translator hung up before its reply was complete");
    if (!ShouldTryAgain()) Fail("cannot read from the local translator");
  }
}

void LoopbackSocket::Await(short event, Deadline deadline) const {
  // Rounded up, so that a last 0.4 ms waits 1 ms and does not count as none. If poll itself fails
  // it gives -1, which passes here, and the caller's send or recv then shows what is wrong.
  const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
  pollfd wanted{descriptor_, event, 0};
  if (left.count() <= 0 || poll(&wanted, 1, static_cast<int>(left.count())) == 0) {
    throw TranslateError("the local translator took too long");
  }
}

}  // namespace translate
