find_package(PNG REQUIRED)

file(GLOB baker_sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/tools/baker/*.cpp)
add_executable(baker ${baker_sources})
target_link_libraries(baker PRIVATE PkgConfig::rsvg PNG::PNG pugixml::pugixml fmt::fmt)
# It is a tool of the build, and the libraries below it keep their memory until it exits.
target_compile_options(baker PRIVATE -O2 -fno-sanitize=all)
target_link_options(baker PRIVATE -fno-sanitize=all)

# add_art(NAME FOLDER BAKED): a target that bakes each sheet below FOLDER into BAKED, when it has changed.
function(add_art target folder baked)
  file(GLOB_RECURSE sheets CONFIGURE_DEPENDS RELATIVE ${folder} ${folder}/*.svg)
  set(indexes)
  foreach(sheet ${sheets})
    string(REGEX REPLACE "\\.svg$" "" name ${sheet})
    set(index ${baked}/${name}.sprites/index.yaml)
    add_custom_command(OUTPUT ${index} COMMAND $<TARGET_FILE:baker> ${folder}/${sheet} ${baked} ${name}
                       DEPENDS baker ${folder}/${sheet} DEPFILE ${baked}/${name}.sprites/sources.d
                       COMMENT "Baking ${sheet}" VERBATIM)
    list(APPEND indexes ${index})
  endforeach()
  add_custom_target(${target} ALL DEPENDS ${indexes})

  # The sprites of a sheet that is gone must not go on answering to their names.
  file(GLOB_RECURSE stale ${baked}/index.yaml)
  foreach(index ${stale})
    if(NOT index IN_LIST indexes)
      cmake_path(GET index PARENT_PATH sprites)
      file(REMOVE_RECURSE ${sprites})
    endif()
  endforeach()
endfunction()
