#pragma once

#include "framework/base/framework.h"

// Small examples of writing a record to a file, for a scene to place. They let their errors pass.

namespace framework {

struct Save {
  std::vector<int> _list;
  int _int1 = 0;
  int _int2 = 0;
  int _int3 = 0;

  template <class Archive>
  void serialize(Archive& archive) {
    archive(_list, _int1, _int2, _int3);
  }
};

/// Writes a team of three students as XML.
struct saveXml : Component {
  std::string path = "E:/my.xml";
  FIELDS(path)

  /// Leaves a file that exists alone.
  void CreateXML();
  ACTIONS(&saveXml::CreateXML)
};

/// Writes a Save into the data folder, as XML and in binary, and reads the XML back.
struct useSave : Component {
  static Save CreateSave() { return {._int1 = 10, ._int2 = 20, ._int3 = 30}; }

  void SaveByXml();
  /// Logs the first number, and shows it on the label beside this component.
  void LoadByXml();
  void _saveByBin();
  /// Writes and reads once a second, for good.
  Routine _IE();
  ACTIONS(&useSave::SaveByXml, &useSave::LoadByXml, &useSave::_saveByBin, &useSave::_IE)
};

}  // namespace framework
