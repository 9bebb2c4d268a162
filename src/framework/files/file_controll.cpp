/*
 * Offers text, file and folder operations over the engine's file calls and std::filesystem. Lines
 * are joined and split here, and whole texts go to the engine. Errors take two ways: WriteFile,
 * LoadFile and CopyFile log a system_error and return, while CreatFile, CreateFile and
 * CreateFolder let it through to the caller.
 */
#include "framework/files/file_controll.h"

#include <filesystem>
#include <system_error>

#include "engine/core/log.h"

namespace framework {
namespace {

namespace fs = std::filesystem;
namespace log = engine::log;
using FileMode = FileControll::FileMode;

std::string Join(const FileControll::Lines& lines) {
  std::string text;
  // The last line gets its line end too, so that lines appended later start on their own.
  for (const std::string& line : lines) text.append(line).push_back('\n');
  return text;
}

FileControll::Lines Split(std::string_view text) {
  constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
  if (text.starts_with(kByteOrderMark)) text.remove_prefix(kByteOrderMark.size());
  FileControll::Lines lines;
  while (!text.empty()) {
    // Cuts off as much as the new line has taken. "a\r\n\r\nb" gives "a", an empty line and "b"; a
    // line end that closes the text adds no empty line after it.
    text.remove_prefix(lines.emplace_back(text.substr(0, text.find_first_of("\r\n"))).size());
    if (text.starts_with('\r')) text.remove_prefix(1);
    if (text.starts_with('\n')) text.remove_prefix(1);
  }
  return lines;
}

FileMode ModeForLines(bool append) { return append ? FileMode::kAppend : FileMode::kCreate; }

}  // namespace

void FileControll::CreatFile(const std::string& path, bool append, const Lines& lines) {
  engine::WriteInPlace(path, Join(lines), ModeForLines(append));
}

void FileControll::WriteFile(const std::string& path, bool append, const Lines& lines) {
  WriteFile(path, Join(lines), ModeForLines(append));
}

void FileControll::WriteFile(const std::string& path, std::string_view bytes, FileMode mode) {
  try {
    engine::WriteInPlace(path, bytes, mode);
  } catch (const std::system_error& error) {
    log::Error("文件写入失败{}:{}", path, error.what());
  }
}

std::optional<FileControll::Lines> FileControll::LoadFile(const std::string& path) {
  try {
    if (const std::optional<std::string> text = ReadFile(path)) return Split(*text);
    // Sends a missing file down the same logged path as a failed read.
    throw std::system_error(std::make_error_code(std::errc::no_such_file_or_directory), path);
  } catch (const std::system_error& error) {
    log::Info("文件未能读取{}", error.what());
    return std::nullopt;
  }
}

std::optional<std::string> FileControll::ReadFile(const std::string& path) { return engine::ReadFile(path); }

bool FileControll::CreateFile(const std::string& path) {
  if (FileExist(path)) return false;
  engine::WriteInPlace(path, {}, FileMode::kOpenOrCreate);
  // True only if the file was not there before and is now.
  return FileExist(path);
}

bool FileControll::CreateFolder(const std::string& path) {
  if (FolderExist(path)) return false;
  fs::create_directories(path);
  return FolderExist(path);
}

bool FileControll::FileExist(const std::string& path) { return engine::FileExists(path); }

bool FileControll::FolderExist(const std::string& path) {
  std::error_code unreachable;
  // With an error code the call does not throw, and a path that cannot be examined counts as no
  // folder.
  return fs::is_directory(path, unreachable);
}

void FileControll::DeleteFile(const std::string& path) {
  if (FileExist(path)) engine::RemoveFile(path);
}

void FileControll::CopyFile(const std::string& path, const std::string& to_path, bool overwrite) {
  try {
    fs::copy_file(path, to_path, overwrite ? fs::copy_options::overwrite_existing : fs::copy_options::none);
  } catch (const std::system_error& error) {
    log::Error("拷贝文件失败：{}", error.what());
  }
}

void FileControll::CopyFolder(const std::string& from, const std::string& to) {
  // Listed in full before the target is made, so that a target newly made inside the source is not
  // copied into itself.
  const std::vector<fs::directory_entry> entries(fs::directory_iterator(from), {});
  CreateFolder(to);
  for (const fs::directory_entry& entry : entries) {
    // Nothing is put between the two, so `to` has to end in a separator: "out/" gives "out/a.txt",
    // but "out" gives "outa.txt". The recursion adds its own.
    const std::string copy = to + entry.path().filename().string();
    std::error_code error;
    if (entry.is_directory()) {
      CopyFolder(entry.path(), copy + '/');
    } else if (!fs::copy_file(entry, copy, fs::copy_options::overwrite_existing, error)) {
      // One file that fails is logged, and the rest are still copied.
      log::Warning("拷贝失败:{}: {}", entry.path().string(), error.message());
    }
  }
}

}  // namespace framework
