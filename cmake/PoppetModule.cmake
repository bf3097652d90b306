# poppet_add_module(<folder> DEPS <targets...>)
# Builds every .cpp under <folder>/ into the library poppet_<folder>, static
# or shared as POPPET_LIBRARY_TYPE says.
# A folder with no sources yet becomes an interface library, so later
# subsystems can already link against it.
function(poppet_add_module folder)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  set(target poppet_${folder})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS "${PROJECT_SOURCE_DIR}/${folder}/*.cpp")
  if(sources)
    add_library(${target} ${POPPET_LIBRARY_TYPE} ${sources})
    target_include_directories(${target} PUBLIC "${PROJECT_SOURCE_DIR}")
    target_link_libraries(${target} PUBLIC ${ARG_DEPS})
  else()
    add_library(${target} INTERFACE)
    target_include_directories(${target} INTERFACE "${PROJECT_SOURCE_DIR}")
    target_link_libraries(${target} INTERFACE ${ARG_DEPS})
  endif()
endfunction()

# poppet_add_test_dir(<dir> <libraries...>)
# One GoogleTest executable per folder of tests/ that holds .cpp files,
# named after its path (tests/engine/signal -> test_engine_signal). Each of
# its tests may run for 300 s, or for POPPET_TEST_TIMEOUT_<name> seconds when
# that is set.
function(poppet_add_test_dir dir)
  file(GLOB sources CONFIGURE_DEPENDS "${dir}/*.cpp")
  if(NOT sources)
    return()
  endif()
  file(RELATIVE_PATH rel "${PROJECT_SOURCE_DIR}/tests" "${dir}")
  string(REPLACE "/" "_" name "test_${rel}")
  add_executable(${name} ${sources})
  target_link_libraries(${name} PRIVATE ${ARGN} GTest::gtest GTest::gmock GTest::gtest_main)
  target_compile_definitions(${name} PRIVATE
    POPPET_SOURCE_DIR="${PROJECT_SOURCE_DIR}"
    POPPET_TEST_DATA_DIR="${dir}/data")
  set(timeout 300)
  if(DEFINED POPPET_TEST_TIMEOUT_${name})
    set(timeout ${POPPET_TEST_TIMEOUT_${name}})
  endif()
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60 PROPERTIES TIMEOUT ${timeout})
endfunction()
