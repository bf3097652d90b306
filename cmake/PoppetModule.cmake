# poppet_add_module(<folder> DEPS <targets...>)
# Builds every .cpp under <folder>/ into the library poppet_<folder>, static
# or shared as POPPET_LIBRARY_TYPE says.
# A folder with no sources yet becomes an interface library, so later
# subsystems can already link against it. Shared, a library links with
# --no-undefined, so a symbol of a folder above it fails the build.
function(poppet_add_module folder)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  set(target poppet_${folder})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS "${PROJECT_SOURCE_DIR}/${folder}/*.cpp")
  if(sources)
    add_library(${target} ${POPPET_LIBRARY_TYPE} ${sources})
    target_include_directories(${target} PUBLIC "${PROJECT_SOURCE_DIR}")
    target_link_libraries(${target} PUBLIC ${ARG_DEPS})
    # A shared library must find every symbol it uses in the libraries it
    # lists, which are the folders below it: a call against the layer order
    # fails the link.
    if(POPPET_LIBRARY_TYPE STREQUAL "SHARED")
      target_link_options(${target} PRIVATE "LINKER:--no-undefined")
    endif()
  else()
    add_library(${target} INTERFACE)
    target_include_directories(${target} INTERFACE "${PROJECT_SOURCE_DIR}")
    target_link_libraries(${target} INTERFACE ${ARG_DEPS})
  endif()
endfunction()

# poppet_add_test_dir(<dir> <libraries...>)
# One GoogleTest executable of every .cpp under a top-level folder of tests/,
# named after it (tests/engine -> test_engine). Each source finds the data
# beside it under POPPET_TEST_DATA_DIR (its own folder's data/). Each of its
# tests may run for 300 s, or for POPPET_TEST_TIMEOUT_<name> seconds when that
# is set.
function(poppet_add_test_dir dir)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS "${dir}/*.cpp")
  if(NOT sources)
    return()
  endif()
  file(RELATIVE_PATH rel "${PROJECT_SOURCE_DIR}/tests" "${dir}")
  string(REPLACE "/" "_" name "test_${rel}")
  add_executable(${name} ${sources})
  target_link_libraries(${name} PRIVATE ${ARGN} GTest::gtest GTest::gmock GTest::gtest_main)
  target_compile_definitions(${name} PRIVATE POPPET_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
  foreach(src IN LISTS sources)
    get_filename_component(src_dir "${src}" DIRECTORY)
    set_source_files_properties("${src}" PROPERTIES COMPILE_DEFINITIONS "POPPET_TEST_DATA_DIR=\"${src_dir}/data\"")
  endforeach()
  set(timeout 300)
  if(DEFINED POPPET_TEST_TIMEOUT_${name})
    set(timeout ${POPPET_TEST_TIMEOUT_${name}})
  endif()
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60 PROPERTIES TIMEOUT ${timeout})
endfunction()
