# The three kinds of target. Each takes every source below the folder that declares it.

# One layer of src/, known to the others as tessik::<name>. The arguments go to target_link_libraries.
function(tessik_layer name)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS *.cpp)
  list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
  add_library(tessik_${name} STATIC ${sources})
  add_library(tessik::${name} ALIAS tessik_${name})
  target_include_directories(tessik_${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(tessik_${name} ${ARGN})
endfunction()

# A test program. CTest runs each of its tests in a process of its own.
function(tessik_tests name)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS *.cpp)
  add_executable(${name}-tests ${sources})
  target_include_directories(${name}-tests PRIVATE ${PROJECT_SOURCE_DIR}/tests)
  target_compile_definitions(${name}-tests PRIVATE TESSIK_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
  target_link_libraries(${name}-tests PRIVATE ${ARGN} GTest::gmock_main)
  gtest_discover_tests(${name}-tests TEST_PREFIX ${name}. DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60
                       NO_PRETTY_VALUES PROPERTIES TIMEOUT 300)
endfunction()

# A benchmark program.
function(tessik_benchmarks name)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS *.cpp)
  add_executable(${name}-bench ${sources})
  target_compile_definitions(${name}-bench PRIVATE TESSIK_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
  target_link_libraries(${name}-bench PRIVATE ${ARGN} benchmark::benchmark_main)
endfunction()

# Adds each folder directly below the current one that has a build file.
function(tessik_add_subfolders)
  file(GLOB lists CONFIGURE_DEPENDS */CMakeLists.txt)
  foreach(list IN LISTS lists)
    cmake_path(GET list PARENT_PATH folder)
    add_subdirectory(${folder})
  endforeach()
endfunction()
