#pragma once

#include <optional>
#include <string>
#include <string_view>

// Whole files, read and written in one go. A failure is a std::system_error that names the path.

namespace engine {

/// The file's bytes, or nothing when there is no such file.
std::optional<std::string> ReadFile(const std::string& path);

/// Gives a file new contents, making its folder if need be. Whatever happens meanwhile, a power cut
/// included, the file holds either all of the old bytes or all of the new ones.
void ReplaceFile(const std::string& path, std::string_view bytes);

enum class FileMode {
  /// Replaces the file if there is one.
  kCreate,
  /// Fails if there is one.
  kCreateNew,
  kAppend,
  /// Writes over the beginning of a file that must exist.
  kOpen,
  kOpenOrCreate,
  /// Replaces a file that must exist.
  kTruncate,
};

/// Writes straight into the file, which a failure may leave half written. Not for anything that must last.
void WriteInPlace(const std::string& path, std::string_view bytes, FileMode mode);

bool FileExists(const std::string& path);

/// A file that is not there counts as removed.
void RemoveFile(const std::string& path);

}  // namespace engine
