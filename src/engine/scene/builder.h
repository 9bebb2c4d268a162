#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/object.h"

namespace engine {

/// Loose objects made from a file: whole, with their links resolved, and with no hook run yet.
/// Whatever could not be made is left out and listed.
struct Built {
  std::unique_ptr<Object> root;
  std::vector<Fault> faults;

  /// Logs the faults as errors and hands the objects over.
  std::unique_ptr<Object> Take() &&;
};

/// Whether building also asks every component to Check itself.
enum class Checking { kOff, kOn };

/// The scene's top-level objects are the children of the root.
Built BuildScene(std::string_view name, Checking checking = Checking::kOff);

/// The template's object, with the default arguments, is the root. A SceneError if there is no such template.
Built BuildTemplate(std::string_view name, Checking checking = Checking::kOff);

bool HasTemplate(std::string_view name);

/// The scene that BuildScene is building, for a component's Check; empty outside it.
const std::string& SceneBeingBuilt();

/// While one stands, the builds that check share what their components' checks have found: a fault is given
/// the first time that a step of a kind of component finds one at its place, so that the copies that `each`
/// and the uses of a template make of one mistake are one fault. Without one, a build is on its own.
class OneFaultEachPlace {
 public:
  OneFaultEachPlace();
  OneFaultEachPlace(const OneFaultEachPlace&) = delete;
  OneFaultEachPlace& operator=(const OneFaultEachPlace&) = delete;
  ~OneFaultEachPlace();

  struct Places;

 private:
  std::unique_ptr<Places> places_;
  Places* outer_;
};

/// Builds a template and makes it the last child of `parent`, at the local place that the template gives.
Object& Instantiate(std::string_view name, Object& parent = SceneRoot());

}  // namespace engine
