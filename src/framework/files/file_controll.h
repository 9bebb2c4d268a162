#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/storage/files.h"

namespace framework {

/// Everyday operations on files and folders. Those that say so log their errors; the others throw.
class FileControll {
 public:
  using Lines = std::vector<std::string>;
  using FileMode = engine::FileMode;

  /// Writes each line with a line end after it.
  static void CreatFile(const std::string& path, bool append, const Lines& lines);
  /// These two log their errors.
  static void WriteFile(const std::string& path, bool append, const Lines& lines);
  static void WriteFile(const std::string& path, std::string_view bytes, FileMode mode = FileMode::kCreate);

  /// The lines of a text file. Any error is logged, and gives nothing.
  static std::optional<Lines> LoadFile(const std::string& path);
  static std::optional<Lines> ReadTxtFile(const std::string& path) { return LoadFile(path); }
  /// Nothing when there is no such file.
  static std::optional<std::string> ReadFile(const std::string& path);

  /// False when it was there already.
  static bool CreateFile(const std::string& path);
  static bool CreateFolder(const std::string& path);
  static bool FileExist(const std::string& path);
  static bool FolderExist(const std::string& path);
  static void DeleteFile(const std::string& path);

  /// Logs its errors.
  static void CopyFile(const std::string& path, const std::string& to_path, bool overwrite);
  /// Copies a tree, replacing files that exist. A file that cannot be copied is logged and left out.
  /// The names are appended to `to` as it stands, so it has to end in a slash.
  static void CopyFolder(const std::string& from, const std::string& to);
};

}  // namespace framework
