find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(box2d REQUIRED)
find_package(CLI11 REQUIRED)
find_package(fmt REQUIRED)
find_package(glm REQUIRED)
find_package(nlohmann_json REQUIRED)
find_package(OpenSSL REQUIRED)
find_package(pugixml REQUIRED)
find_package(spdlog REQUIRED)
pkg_check_modules(platform REQUIRED IMPORTED_TARGET
  sdl2 SDL2_image vorbisfile glesv2 egl pangocairo kissfft-float polyclipping yaml-0.1 libcurl)
pkg_check_modules(rsvg REQUIRED IMPORTED_TARGET librsvg-2.0)

# What only the engine may see.
add_library(engine_libraries INTERFACE)
target_link_libraries(engine_libraries INTERFACE
  PkgConfig::platform box2d::box2d CLI11::CLI11 nlohmann_json::nlohmann_json spdlog::spdlog Threads::Threads)
