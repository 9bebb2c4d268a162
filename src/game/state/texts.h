#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace framework {
class CSV;
}

namespace state {

/// The rows of one table in one language, in file order.
class TextTable {
 public:
  struct Row {
    std::string id;
    std::string text;
  };

  /// Reads "text/chat" or "text/UI" in a language. When that is missing, English stands in for it.
  static TextTable Load(std::string_view table, int language);

  const std::vector<Row>& Rows() const { return rows_; }
  /// The text of the first or the last row with that id, or `otherwise`.
  std::string First(std::string_view id, std::string_view otherwise = {}) const;
  std::string Last(std::string_view id, std::string_view otherwise = {}) const;

 private:
  std::vector<Row> rows_;
};

inline constexpr std::string_view kChatTable = "text/chat";
inline constexpr std::string_view kUiTable = "text/UI";

/// Hands the table at a resource path to the callback, or logs that there is none.
void ReadCSV(const std::string& path, const std::function<void(const framework::CSV&)>& callback);

/// Throws a SceneError unless the table has that id. An empty id is one that code fills in later.
void CheckTextId(std::string_view table, std::string_view id);

}  // namespace state
