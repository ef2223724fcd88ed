# Shared build settings and the helpers every folder uses to declare its library, tests and benchmarks.

find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(GTest REQUIRED)
find_package(benchmark QUIET)
find_package(nlohmann_json REQUIRED)
# Messages are {fmt} format strings with numbered places, as the game writes them.
find_package(fmt REQUIRED)

# Table rows leave trailing fields at their defaults on purpose, so missing initialisers are not flagged.
set(TR_WARNINGS -Wall -Wextra -Wpedantic -Wshadow=local -Wno-unused-parameter -Wno-missing-field-initializers)
if(CMAKE_CXX_COMPILER_ID MATCHES "Clang")
  # -Wshadow=local is GCC's spelling; clang would warn about it on every file.
  list(APPEND TR_WARNINGS -Wno-unknown-warning-option)
endif()
if(TR_WERROR)
  list(APPEND TR_WARNINGS -Werror)
endif()

# Debug information is stored compressed, in the objects and in what links them: every test program links the
# whole game, and uncompressed they fill a small build machine's disk.
if(CMAKE_BUILD_TYPE MATCHES "RelWithDebInfo|Debug")
  add_compile_options(-gz)
  add_link_options(-gz)
endif()

# Archives list their objects instead of copying them: every object would otherwise sit on disk twice.
foreach(lang C CXX)
  set(CMAKE_${lang}_ARCHIVE_CREATE "<CMAKE_AR> qcT <TARGET> <LINK_FLAGS> <OBJECTS>")
  set(CMAKE_${lang}_ARCHIVE_APPEND "<CMAKE_AR> qT <TARGET> <LINK_FLAGS> <OBJECTS>")
endforeach()

if(TR_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  # GCC gives every global, the undefined-behaviour checker's own record of each check among them, a guard
  # zone of its own: three quarters of each program that links the whole game. Without it the address checker
  # still guards the heap and the stack, but no longer globals.
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    add_compile_options(--param=asan-globals=0)
  endif()
  # Position-dependent programs need no dynamic relocations for the sanitizers' per-check data, which is
  # a third of each program that links the whole game.
  add_link_options(-fsanitize=address,undefined -no-pie)
endif()

# The fuzz build: every library carries libFuzzer's coverage hooks and both sanitizers; only the targets in
# fuzz/ link libFuzzer's main.
if(TR_FUZZ)
  if(NOT CMAKE_CXX_COMPILER_ID MATCHES "Clang")
    message(FATAL_ERROR "TR_FUZZ needs clang (-DCMAKE_CXX_COMPILER=clang++ -DCMAKE_C_COMPILER=clang); scripts/fuzz.sh sets it up")
  endif()
  # Clang 14 cannot assemble coroutine bodies that carry both the coverage hooks and the indirect-call type
  # check ("Cannot represent a difference across sections"), so that one check is left out of this build.
  add_compile_options(-fsanitize=fuzzer-no-link,address,undefined -fno-sanitize=function -fno-omit-frame-pointer
                      -fno-sanitize-recover=undefined)
  add_link_options(-fsanitize=address,undefined -fno-sanitize=function -no-pie)
endif()

# The package folder the content tool builds; the engine reads it at run time.
set(TR_PACKAGE_DIR ${CMAKE_BINARY_DIR}/package)

# tr_library(NAME <target> [SOURCES <globs...>] [EXCLUDE <regexes...>] [DEPS <targets...>])
# Builds one layer's sources into one static library: every .cpp below the calling folder, or those the SOURCES
# globs (relative to the calling folder) name, less those EXCLUDE matches. A folder of headers alone is an
# interface library. Includes are written from src/. DEPS names what the layer's code uses, the highest first:
# only layers below it or its own (tests/layout/library_order_test.cpp holds every library to the layers'
# order and fails on a cycle), so each library comes once on a link line and none needs repeating.
function(tr_library)
  cmake_parse_arguments(ARG "" "NAME" "SOURCES;DEPS;EXCLUDE" ${ARGN})
  if(ARG_SOURCES)
    list(TRANSFORM ARG_SOURCES PREPEND ${CMAKE_CURRENT_SOURCE_DIR}/)
    file(GLOB sources CONFIGURE_DEPENDS ${ARG_SOURCES})
  else()
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  endif()
  foreach(ex IN LISTS ARG_EXCLUDE)
    list(FILTER sources EXCLUDE REGEX "${ex}")
  endforeach()
  if(sources)
    add_library(${ARG_NAME} STATIC ${sources})
    target_include_directories(${ARG_NAME} PUBLIC ${CMAKE_SOURCE_DIR}/src)
    target_compile_options(${ARG_NAME} PRIVATE ${TR_WARNINGS})
    target_link_libraries(${ARG_NAME} PUBLIC ${ARG_DEPS})
  else()
    add_library(${ARG_NAME} INTERFACE)
    target_include_directories(${ARG_NAME} INTERFACE ${CMAKE_SOURCE_DIR}/src)
    target_link_libraries(${ARG_NAME} INTERFACE ${ARG_DEPS})
  endif()
  set_property(GLOBAL APPEND PROPERTY TR_LIBRARIES ${ARG_NAME})
endfunction()

# tr_write_libraries(<file>)
# Writes every library tr_library declared, one a line: its name, its sources under src/ (an interface
# library: its folder) and the libraries it declares, the three tab-separated and each a ;-list. The layout
# tests read it against the layers' order. Called once every folder has declared its libraries.
function(tr_write_libraries file)
  get_property(libraries GLOBAL PROPERTY TR_LIBRARIES)
  set(text "")
  foreach(lib IN LISTS libraries)
    get_target_property(type ${lib} TYPE)
    if(type STREQUAL "INTERFACE_LIBRARY")
      get_target_property(sources ${lib} SOURCE_DIR)
      get_target_property(deps ${lib} INTERFACE_LINK_LIBRARIES)
    else()
      get_target_property(sources ${lib} SOURCES)
      get_target_property(deps ${lib} LINK_LIBRARIES)
    endif()
    set(where "")
    foreach(source IN LISTS sources)
      file(RELATIVE_PATH source ${CMAKE_SOURCE_DIR}/src ${source})
      list(APPEND where ${source})
    endforeach()
    if(NOT deps)
      set(deps "")
    endif()
    string(APPEND text "${lib}\t${where}\t${deps}\n")
  endforeach()
  # Written only when it changes, so a configure that changes nothing leaves it as it was.
  set(old "")
  if(EXISTS ${file})
    file(READ ${file} old)
  endif()
  if(NOT old STREQUAL text)
    file(WRITE ${file} "${text}")
  endif()
endfunction()

# tr_tests(NAME <target> DEPS <targets...>)
# Builds every *_test.cpp below the calling folder into one GoogleTest program and registers its cases.
function(tr_tests)
  cmake_parse_arguments(ARG "" "NAME" "DEPS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  if(NOT sources)
    return()
  endif()
  add_executable(${ARG_NAME} ${sources})
  target_include_directories(${ARG_NAME} PRIVATE ${CMAKE_SOURCE_DIR}/src ${CMAKE_SOURCE_DIR}/tests)
  target_compile_options(${ARG_NAME} PRIVATE ${TR_WARNINGS})
  target_link_libraries(${ARG_NAME} PRIVATE ${ARG_DEPS} GTest::gtest GTest::gmock GTest::gtest_main)
  target_compile_definitions(${ARG_NAME} PRIVATE
    TR_PACKAGE_DIR="${TR_PACKAGE_DIR}" TR_SOURCE_DIR="${CMAKE_SOURCE_DIR}" TR_BINARY_DIR="${CMAKE_BINARY_DIR}")
  if(TARGET package)
    add_dependencies(${ARG_NAME} package)
  endif()
  include(GoogleTest)
  # Every parameterised suite names its cases, so the raw byte dumps of their values stay out of the names.
  gtest_discover_tests(${ARG_NAME} DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES PROPERTIES TIMEOUT 120
                       ENVIRONMENT "LSAN_OPTIONS=suppressions=${CMAKE_SOURCE_DIR}/fuzz/lsan.supp")
endfunction()

# tr_bench(NAME <target> SOURCES <files...> DEPS <targets...>)
function(tr_bench)
  cmake_parse_arguments(ARG "" "NAME" "SOURCES;DEPS" ${ARGN})
  if(NOT benchmark_FOUND)
    return()
  endif()
  # Timings under the sanitizers mean nothing, and each benchmark program links the whole game: that build
  # only compiles them, so they stay in step with the code, and scripts/bench.sh links and runs them on Release.
  if(TR_SANITIZE)
    add_library(${ARG_NAME} OBJECT ${ARG_SOURCES})
  else()
    add_executable(${ARG_NAME} ${ARG_SOURCES})
  endif()
  target_include_directories(${ARG_NAME} PRIVATE ${CMAKE_SOURCE_DIR}/src)
  # The `benchmarks` target (bench/CMakeLists.txt) builds every program, and nothing else, for scripts/bench.sh.
  set_property(GLOBAL APPEND PROPERTY TR_BENCH_TARGETS ${ARG_NAME})
  # bench_support (bench/support/) holds the main: it fails a benchmark that logs an error, and keeps the held figures.
  # It stands on the engine, so it comes first: the libraries a benchmark names then bring the engine after it.
  target_link_libraries(${ARG_NAME} PRIVATE bench_support ${ARG_DEPS} benchmark::benchmark)
  target_compile_definitions(${ARG_NAME} PRIVATE TR_PACKAGE_DIR="${TR_PACKAGE_DIR}")
endfunction()
