# kestrova_folder(<name> DEPS <targets...>)
# Builds every .cpp of the current folder and of its subfolders (a folder may
# show its parts as subfolders, e.g. editor/surface, editor/sheets) into the
# static library kestrova_<name>. A subfolder "main" holds an executable's
# entry and is left out.
function(kestrova_folder name)
  cmake_parse_arguments(KF "" "" "DEPS" ${ARGN})
  file(GLOB_RECURSE _src CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
  list(FILTER _src EXCLUDE REGEX "^${CMAKE_CURRENT_SOURCE_DIR}/main/")
  add_library(kestrova_${name} STATIC ${_src})
  target_include_directories(kestrova_${name} PUBLIC ${CMAKE_SOURCE_DIR})
  target_link_libraries(kestrova_${name} PUBLIC ${KF_DEPS})
endfunction()

# kestrova_textcheck_beside(<name>)
# Copies the text checker into the current binary folder, beside the programs
# built there: the loaders look for it beside the running executable.
function(kestrova_textcheck_beside name)
  add_custom_target(${name} ALL
    COMMAND ${CMAKE_COMMAND} -E copy_if_different $<TARGET_FILE:kestrova-textcheck> ${CMAKE_CURRENT_BINARY_DIR}/
    DEPENDS kestrova-textcheck
    COMMENT "The text checker beside the programs of ${CMAKE_CURRENT_BINARY_DIR}")
endfunction()
