#include "engine/host/virtual_display.h"

#include <arpa/inet.h>
#include <fmt/core.h>
#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <fstream>

namespace engine {

VirtualDisplay::VirtualDisplay() : folder_(testing::TempDir() + "lantern-pier-display-XXXXXX") {
  if (!mkdtemp(folder_.data())) throw std::runtime_error("cannot make " + folder_);
  // The server picks a free display, prints its number once it is ready, and keeps the screen in a file.
  const std::string command = fmt::format(
      "echo $$; exec timeout 300 Xvfb -displayfd 1 -noreset -screen 0 1280x720x24 -fbdir '{}'", folder_);
  output_ = popen(command.c_str(), "re");
  int number = 0;
  // NOLINTNEXTLINE(cert-err34-c): Xvfb prints the two numbers, and the count says whether both came.
  if (!output_ || std::fscanf(output_, "%d %d", &process_, &number) != 2) throw std::runtime_error("no Xvfb");
  setenv("DISPLAY", fmt::format(":{}", number).c_str(), true);
  setenv("SDL_VIDEODRIVER", "x11", true);
  setenv("SDL_AUDIODRIVER", "dummy", true);
}

VirtualDisplay::~VirtualDisplay() {
  unsetenv("DISPLAY");
  kill(process_, SIGTERM);
  pclose(output_);
  std::filesystem::remove_all(folder_);
}

void VirtualDisplay::Drive(const std::string& arguments) const {
  EXPECT_EQ(std::system(("xdotool " + arguments).c_str()), 0) << arguments;
}

Picture VirtualDisplay::Look() const {
  std::ifstream file(folder_ + "/Xvfb_screen0", std::ios::binary);
  // An XWD file: a header of big-endian words, a colour table, and then rows of BGRX.
  std::uint32_t header[20];
  file.read(reinterpret_cast<char*>(header), sizeof header);
  const std::uint32_t header_size = ntohl(header[0]), colors = ntohl(header[19]);
  Picture picture{Size(ntohl(header[4]), ntohl(header[5]))};
  picture.pixels.resize(4 * static_cast<size_t>(picture.size.x) * picture.size.y);
  file.seekg(header_size + 12 * colors);
  file.read(reinterpret_cast<char*>(picture.pixels.data()), std::ssize(picture.pixels));
  for (size_t i = 0; i < picture.pixels.size(); i += 4) {
    std::swap(picture.pixels[i], picture.pixels[i + 2]);
    picture.pixels[i + 3] = 255;
  }
  return picture;
}

}  // namespace engine
