/*
 * Makes writing fail through the operating system itself, by a file size limit or an unwritable
 * folder, and undoes it when the object goes.
 */
#include "support/engine/faulty_disk.h"

#include <fcntl.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>

namespace testing_support {

// By default this signal ends the process; ignored, it lets the write fail with an error instead.
FullDisk::FullDisk(rlim_t bytes) : handler_(std::signal(SIGXFSZ, SIG_IGN)) {
  getrlimit(RLIMIT_FSIZE, &before_);
  // Only the soft limit drops, so raising it again needs no privilege.
  const rlimit limit{bytes, before_.rlim_max};
  setrlimit(RLIMIT_FSIZE, &limit);
}

FullDisk::~FullDisk() {
  setrlimit(RLIMIT_FSIZE, &before_);
  (void)std::signal(SIGXFSZ, handler_);
}

ReadOnlyFolder::ReadOnlyFolder(std::string folder) : folder_(std::move(folder)) {
  const char* path = folder_.c_str();
  if (geteuid() == 0) {
    // Mounts made here must not reach the rest of the machine.
    mounted_ = unshare(CLONE_NEWNS) == 0 && mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0 &&
               mount(path, path, nullptr, MS_BIND, nullptr) == 0;
    if (mounted_) mount(nullptr, path, nullptr, MS_REMOUNT | MS_BIND | MS_RDONLY, nullptr);
  } else {
    chmod(path, 0555);
  }
  // Creating a file is tried for real, whichever way was taken.
  const std::string probe = folder_ + "/probe";
  const int file = open(probe.c_str(), O_WRONLY | O_CREAT | O_EXCL, 0666);
  works_ = file < 0;
  if (file >= 0) {
    close(file);
    unlink(probe.c_str());
  }
}

ReadOnlyFolder::~ReadOnlyFolder() {
  if (mounted_) umount2(folder_.c_str(), MNT_DETACH);
  chmod(folder_.c_str(), 0755);
}

}  // namespace testing_support
