/*
 * Gathers chapters as static initialisers register them, and returns a copy sorted by first scene.
 */
#include "walkthrough/chapter.h"

#include <algorithm>

namespace walkthrough {

namespace {

std::vector<ChapterEntry>& Book() {
  // Built on the first call, so registration works whichever file initialises first.
  static std::vector<ChapterEntry> book;
  return book;
}

}  // namespace

bool AddChapter(int first_scene, std::string_view name, Chapter chapter) {
  Book().push_back({first_scene, std::string(name), chapter});
  return true;
}

std::vector<ChapterEntry> Chapters() {
  std::vector<ChapterEntry> chapters = Book();
  // Ties keep their registration order.
  std::ranges::stable_sort(chapters, {}, &ChapterEntry::first_scene);
  return chapters;
}

}  // namespace walkthrough
