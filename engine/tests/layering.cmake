# The build refuses an include that goes up. Each probe is a file of one layer that includes a
# header of a layer above it, and its test passes only when the compiler cannot find that
# header. The probes compile only when their tests run (ctest).
set(upward_includes
    "geometry base/error.h"
    "scene text/font_library.h"
    "render model/figure.h"
    "scale layout/tick_room.h"
    "model pipeline/figure_scene.h"
    "resolve layout/geometry.h"
    "layout draw/marks.h")
foreach(probe IN LISTS upward_includes)
  separate_arguments(probe)
  list(GET probe 0 layer)
  list(GET probe 1 header)
  string(MAKE_C_IDENTIFIER "${layer}_includes_${header}" id)
  set(source ${CMAKE_CURRENT_BINARY_DIR}/layering/${id}.cpp)
  file(CONFIGURE OUTPUT ${source} CONTENT "#include \"${header}\"\n")
  add_library(probe_${id} OBJECT EXCLUDE_FROM_ALL ${source})
  target_link_libraries(probe_${id} PRIVATE lodra_${layer})
  add_test(NAME upward_include_refused.${id}
           COMMAND ${CMAKE_COMMAND} --build ${CMAKE_BINARY_DIR} --target probe_${id})
  string(REPLACE "." "\\." pattern ${header})
  # Builds of one tree run one at a time.
  set_tests_properties(upward_include_refused.${id} PROPERTIES
      PASS_REGULAR_EXPRESSION "${pattern}: No such file|'${pattern}' file not found"
      RESOURCE_LOCK build_tree)
endforeach()

# Layout's headers name the font library without defining it, so HarfBuzz stays in text/: this
# file, built with the tests, includes every header of layout/ and fails if HarfBuzz came along.
file(GLOB layout_headers CONFIGURE_DEPENDS RELATIVE ${CMAKE_CURRENT_SOURCE_DIR}/src
     ${CMAKE_CURRENT_SOURCE_DIR}/src/layout/*.h)
set(content "")
foreach(header IN LISTS layout_headers)
  string(APPEND content "#include \"${header}\"\n")
endforeach()
string(APPEND content "#ifdef HB_COMMON_H\n#error \"a header of layout/ includes HarfBuzz\"\n#endif\n")
set(source ${CMAKE_CURRENT_BINARY_DIR}/layering/layout_headers_without_harfbuzz.cpp)
file(CONFIGURE OUTPUT ${source} CONTENT "${content}")
add_library(layout_headers_without_harfbuzz OBJECT ${source})
target_link_libraries(layout_headers_without_harfbuzz PRIVATE lodra_layout)
