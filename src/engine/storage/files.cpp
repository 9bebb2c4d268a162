#include "engine/storage/files.h"

#include <fcntl.h>
#include <signal.h>  // NOLINT(modernize-deprecated-headers): kill is POSIX, not C++
#include <unistd.h>

#include <array>
#include <cerrno>
#include <charconv>
#include <filesystem>
#include <system_error>

namespace engine {
namespace {

namespace fs = std::filesystem;

/// An open file or folder. Streams will not do here: they can neither sync nor say why they failed.
class Descriptor {
 public:
  Descriptor(std::string path, int flags) : path_(std::move(path)) {
    number_ = Retry([&] { return open(path_.c_str(), flags | O_CLOEXEC, 0666); });
  }
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  ~Descriptor() { close(number_); }

  std::string ReadAll() const {
    std::string bytes;
    std::array<char, 1 << 16> block{};
    while (const ssize_t count = Retry([&] { return read(number_, block.data(), block.size()); })) {
      bytes.append(block.data(), count);
    }
    return bytes;
  }

  void WriteAll(std::string_view bytes) const {
    while (!bytes.empty()) {
      bytes.remove_prefix(Retry([&] { return write(number_, bytes.data(), bytes.size()); }));
    }
  }

  void Sync() const {
    // EINVAL: this file system has nothing to sync for such a thing, as some have not for folders.
    Retry([&] { return fsync(number_) == 0 || errno == EINVAL ? 0 : -1; });
  }

 private:
  /// Repeats a system call that a signal interrupted, and throws when it fails.
  template <class Call>
  std::invoke_result_t<Call> Retry(Call call) const {
    for (;;) {
      if (const auto result = call(); result >= 0) return result;
      if (errno != EINTR) throw std::system_error(errno, std::generic_category(), path_);
    }
  }

  std::string path_;
  int number_;
};

int OpenFlags(FileMode mode) {
  switch (mode) {
    case FileMode::kCreate:
      return O_CREAT | O_TRUNC;
    case FileMode::kCreateNew:
      return O_CREAT | O_EXCL;
    case FileMode::kAppend:
      return O_CREAT | O_APPEND;
    case FileMode::kOpenOrCreate:
      return O_CREAT;
    case FileMode::kTruncate:
      return O_TRUNC;
    case FileMode::kOpen:
      break;
  }
  return 0;
}

/// The temporary file that process `pid` writes on its way to replacing `path`.
std::string TemporaryOf(const std::string& path, pid_t pid) {
  return path + '.' + std::to_string(pid) + ".tmp";
}

/// Removes what a copy of the game that was killed while it wrote left beside the file.
void RemoveOrphans(const fs::path& path) {
  const std::string prefix = path.filename().string() + '.';
  std::error_code ignored;
  for (const auto& entry : fs::directory_iterator(path.parent_path(), ignored)) {
    const std::string name = entry.path().filename().string();
    if (!name.starts_with(prefix) || !name.ends_with(".tmp")) continue;
    const std::string digits = name.substr(prefix.size(), name.size() - prefix.size() - 4);
    if (digits.empty() || digits.find_first_not_of("0123456789") != std::string::npos) continue;
    pid_t pid = 0;
    // A number too big for a process is no writer's.
    if (std::from_chars(digits.data(), digits.data() + digits.size(), pid).ec != std::errc()) continue;
    if (kill(pid, 0) != 0 && errno == ESRCH) fs::remove(entry.path(), ignored);
  }
}

}  // namespace

std::optional<std::string> ReadFile(const std::string& path) {
  if (!fs::exists(path)) return std::nullopt;
  return Descriptor(path, O_RDONLY).ReadAll();
}

void ReplaceFile(const std::string& path, std::string_view bytes) {
  const fs::path folder = fs::absolute(path).parent_path();
  fs::create_directories(folder);
  const Descriptor open_folder(folder, O_RDONLY | O_DIRECTORY);

  // Two copies of the game may share a data folder; each writes a temporary file of its own.
  const std::string temporary = TemporaryOf(path, getpid());
  try {
    const Descriptor file(temporary, O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW);
    file.WriteAll(bytes);
    file.Sync();
    fs::rename(temporary, path);
  } catch (...) {
    unlink(temporary.c_str());
    throw;
  }
  open_folder.Sync();
  RemoveOrphans(fs::absolute(path));
}

void WriteInPlace(const std::string& path, std::string_view bytes, FileMode mode) {
  Descriptor(path, O_WRONLY | OpenFlags(mode)).WriteAll(bytes);
}

bool FileExists(const std::string& path) {
  std::error_code unreachable;
  return fs::is_regular_file(path, unreachable);
}

void RemoveFile(const std::string& path) {
  if (unlink(path.c_str()) != 0 && errno != ENOENT) {
    throw std::system_error(errno, std::generic_category(), path);
  }
}

}  // namespace engine
