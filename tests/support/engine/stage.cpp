/*
 * Runs the application frame by frame in a temporary folder, and gathers its log so that errors
 * left untaken fail the test. Time passes only through `Frames`, on which `Run` and `RunUntil`
 * rest.
 */
#include "support/engine/stage.h"

#include <cmath>
#include <cstdlib>
#include <filesystem>

#include "engine/core/assets.h"
#include "engine/scene/scenes.h"

namespace testing_support {

using namespace engine;

namespace {

std::string MakeFolder() {
  // `mkdtemp` writes over the six X in place, so the string must be its own and changeable.
  std::string path = std::filesystem::temp_directory_path() / "lantern-pier-test-XXXXXX";
  if (!mkdtemp(path.data())) throw std::runtime_error("cannot make " + path);
  return path;
}

int FramesIn(float seconds) { return static_cast<int>(std::lround(seconds / kFixedStep)); }

}  // namespace

Stage::Stage(const std::function<void(Environment&)>& adjust)
    : folder_(MakeFolder()),
      environment_{.data_folder = folder_,
                   .asset_folders = {PIER_SOURCE_DIR "/assets", PIER_BUILD_DIR "/baked",
                                     PIER_SOURCE_DIR "/tests/assets", PIER_BUILD_DIR "/baked-tests"}},
      listener_([this](log::Level level, std::string_view line) {
        lines_.emplace_back(line);
        if (level == log::Level::kError) errors_.emplace_back(line);
      }) {
  if (adjust) adjust(environment_);
  application_.emplace(environment_);
}

Stage::~Stage() {
  // The application goes first, so that errors logged as it quits still count and its folder is no
  // longer in use.
  application_.reset();
  errors_.resize(std::min<size_t>(errors_.size(), 10));
  for (const std::string& error : errors_) ADD_FAILURE() << "unexpected error in the log: " << error;
  std::error_code ignored;
  std::filesystem::remove_all(folder_, ignored);
}

void Stage::Put(const std::string& name, std::string content) {
  Shared<Assets>().Put(name, std::move(content));
}

void Stage::Open(std::string yaml) {
  // A new name each time, `test1`, then `test2`, keeps an earlier scene's text from being
  // replaced.
  const std::string name = fmt::format("test{}", ++scenes_opened_);
  Put("scenes/" + name + ".yaml", std::move(yaml));
  Shared<Scenes>().Open(name);
}

void Stage::Frames(int count, float seconds) {
  for (int i = 0; i < count; ++i) application_->RunFrame(seconds);
}

void Stage::Run(float seconds) { Frames(FramesIn(seconds)); }

bool Stage::RunUntil(const std::function<bool()>& condition, float seconds) {
  // The condition is tested before each frame and once after the last: three frames allow four
  // tests.
  for (int left = FramesIn(seconds); !condition(); --left) {
    if (left == 0) return false;
    Frames();
  }
  return true;
}

Object& Stage::operator[](std::string_view path) {
  Object* found = SceneRoot().TryChild(path);
  return found ? *found : PersistentRoot().Child(path);
}

void Stage::Restart() {
  // The environment is copied out before `emplace` destroys the old application and builds the
  // next.
  environment_ = Env();
  application_.emplace(environment_);
}

}  // namespace testing_support
