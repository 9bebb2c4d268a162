/*
 * Reads a material from YAML, either as a map of fields or as text that names an asset file. Both
 * ways end in `ReadFields`, so a file and a map written in place take the same keys.
 */
#include "engine/graphics/material.h"

#include "engine/core/assets.h"

namespace engine {
namespace {

void ReadFields(Material& material, const Node& map, Reader& reader) {
  FieldList fields;
  fields.Add("tint, wash, additive", material.tint, material.wash, material.additive);
  fields.Read(map, reader, "Material");
}

}  // namespace

Material Material::Named(std::string_view name) {
  const std::string file = fmt::format("{}.yaml", name);
  if (!Shared<Assets>().Has(file)) throw SceneError("there is no material \"{}\"", name);
  Material material;
  std::vector<Fault> faults;
  Reader reader{faults};
  // Faults in the file gather in a reader of their own, and only the first is thrown.
  ReadFields(material, Shared<Assets>().Document(file), reader);
  if (!faults.empty()) throw DataError(faults.front());
  return material;
}

void FieldCodec<Material>::Read(Material& material, const Node& node, Reader& reader) {
  if (!node.IsText()) return ReadFields(material, node, reader);
  reader.Try(node, [&] { material = Material::Named(node.text); });
}

}  // namespace engine
