#pragma once

#include <sys/resource.h>

#include <string>

// Disks that refuse to be written, for tests of what the game does then.

namespace testing_support {

/// While it lives, no file can grow past a size, as on a disk that is nearly full.
class FullDisk {
 public:
  explicit FullDisk(rlim_t bytes);
  FullDisk(const FullDisk&) = delete;
  FullDisk& operator=(const FullDisk&) = delete;
  ~FullDisk();

 private:
  void (*handler_)(int);
  rlimit before_{};
};

/// While it lives, a folder cannot be written, as on a read-only disk. The superuser writes through file
/// permissions, so for it the folder is mounted read-only over itself, in a mount namespace of this process
/// alone. `works()` is false where neither can be done.
class ReadOnlyFolder {
 public:
  explicit ReadOnlyFolder(std::string folder);
  ReadOnlyFolder(const ReadOnlyFolder&) = delete;
  ReadOnlyFolder& operator=(const ReadOnlyFolder&) = delete;
  ~ReadOnlyFolder();

  bool works() const { return works_; }

 private:
  std::string folder_;
  bool mounted_ = false;
  bool works_ = false;
};

}  // namespace testing_support
