# kestrova_folder(<name> DEPS <targets...>)
# Builds every .cpp of the current folder into the static library kestrova_<name>.
function(kestrova_folder name)
  cmake_parse_arguments(KF "" "" "DEPS" ${ARGN})
  file(GLOB _src CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
  add_library(kestrova_${name} STATIC ${_src})
  target_include_directories(kestrova_${name} PUBLIC ${CMAKE_SOURCE_DIR})
  target_link_libraries(kestrova_${name} PUBLIC ${KF_DEPS})
endfunction()
