#pragma once

#include <chrono>
#include <string>
#include <string_view>

namespace translate {

/// A TCP connection to a port of this machine. Every failure, a missed deadline too, is a TranslateError.
class LoopbackSocket {
 public:
  using Deadline = std::chrono::steady_clock::time_point;

  explicit LoopbackSocket(int port);
  LoopbackSocket(const LoopbackSocket&) = delete;
  LoopbackSocket& operator=(const LoopbackSocket&) = delete;
  ~LoopbackSocket();

  /// Throws away whatever has come in unasked, and says whether the other side is still there.
  bool Drain();
  void Send(std::string_view bytes, Deadline deadline);
  /// Waits for at least one byte.
  std::string Receive(Deadline deadline);

 private:
  void Await(short event, Deadline deadline) const;

  int descriptor_;
};

}  // namespace translate
