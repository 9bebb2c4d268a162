/*
 * Builds XML trees or a binary record in memory, then hands the finished text or bytes to
 * WriteInPlace in one call. SaveByXml and LoadByXml share one path, so a load finds what the last
 * save wrote, and _IE runs the two in that order. The team file of saveXml stands apart from them.
 */
#include "framework/files/samples.h"

#include <cereal/archives/binary.hpp>
#include <cereal/types/vector.hpp>
#include <pugixml.hpp>
#include <sstream>

#include "engine/storage/files.h"
#include "engine/text/label.h"

namespace framework {
namespace {

struct Student {
  const char* name;
  int age;
  int id;
};

constexpr Student kStudents[] = {{"Ada", 19, 20240101}, {"Bram", 20, 20240102}, {"Cleo", 21, 20240103}};

std::string XmlPath() { return Env().data_folder + "/saveByXml.txt"; }

void WriteXml(const pugi::xml_document& document, const std::string& path) {
  std::ostringstream text;
  document.save(text);
  WriteInPlace(path, text.str(), FileMode::kCreate);
}

}  // namespace

void saveXml::CreateXML() {
  if (FileExists(path)) return;
  pugi::xml_document document;
  pugi::xml_node team = document.append_child("team");
  team.append_attribute("name") = "Rowing";
  for (const Student& student : kStudents) {
    pugi::xml_node element = team.append_child("student");
    element.append_child("name").text() = student.name;
    element.append_child("age").text() = student.age;
    element.append_child("id").text() = student.id;
  }
  WriteXml(document, path);
}

void useSave::SaveByXml() {
  const Save save = CreateSave();
  pugi::xml_document document;
  pugi::xml_node root = document.append_child("save");
  root.append_attribute("num") = "1";
  pugi::xml_node items = root.append_child("items");
  items.append_attribute("tapy") = "items";
  items.append_child("int1").text() = save._int1;
  items.append_child("int2").text() = save._int2;
  items.append_child("int3").text() = save._int3;
  WriteXml(document, XmlPath());
}

void useSave::LoadByXml() {
  const std::optional<std::string> bytes = ReadFile(XmlPath());
  // A missing file is no error here: before the first save the label simply keeps its text.
  if (!bytes) return;
  pugi::xml_document document;
  const pugi::xml_parse_result result = document.load_buffer(bytes->data(), bytes->size());
  if (!result) throw SceneError("{}: {}", XmlPath(), result.description());
  // find_node searches the whole tree, so it reaches int1 beneath save and items. The string_view
  // makes the test compare characters, where two bare const char* would compare addresses. With
  // the values of CreateSave the label then shows "10".
  const pugi::xml_node first =
      document.find_node([](auto node) { return node.name() == std::string_view("int1"); });
  if (!first) throw SceneError("{}: there is no int1", XmlPath());
  log::Info("{}", first.child_value());
  Self().Get<Label>().text = first.child_value();
}

void useSave::_saveByBin() {
  std::ostringstream bytes;
  cereal::BinaryOutputArchive archive(bytes);
  // The binary form holds no member names, so a reader has to take the members in the order
  // Save::serialize lists them.
  archive(Save());
  WriteInPlace(Env().data_folder + "/saveByBin.txt", bytes.str(), FileMode::kCreate);
}

Routine useSave::_IE() {
  while (true) {
    co_await Seconds(1);
    SaveByXml();
    LoadByXml();
  }
}

COMPONENTS(saveXml, useSave)

}  // namespace framework
