# Shared compile settings and the helpers that declare engine modules and test programs.

add_library(stomp_options INTERFACE)
target_compile_options(stomp_options INTERFACE -Wall -Wextra -Wpedantic -Wsuggest-override
                                               -Woverloaded-virtual)
if(STOMP_WERROR)
  target_compile_options(stomp_options INTERFACE -Werror)
endif()
if(CMAKE_UNITY_BUILD)
  # In a unity batch every source but the first counts as a header to GCC, which then warns on
  # any of its classes holding a file-local type. Inlining across a batch also shows GCC's flow
  # warnings paths that no source has alone: they stay warnings here, and errors in the build
  # of single sources.
  target_compile_options(stomp_options INTERFACE -Wno-subobject-linkage
                                                 -Wno-error=maybe-uninitialized)
endif()
if(STOMP_SANITIZE)
  target_compile_options(stomp_options INTERFACE -fsanitize=address,undefined -fno-omit-frame-pointer
                                                 -fno-sanitize-recover=undefined)
  target_link_options(stomp_options INTERFACE -fsanitize=address,undefined)
endif()
if(STOMP_TSAN)
  target_compile_options(stomp_options INTERFACE -fsanitize=thread -fno-omit-frame-pointer)
  target_link_options(stomp_options INTERFACE -fsanitize=thread)
endif()

# stomp_test(NAME DIR LIBS...): one GoogleTest program from every .cpp in DIR. Every program
# shares one main, which resets every static field before each test.
function(stomp_test name dir)
  if(NOT STOMP_TESTS)
    return()
  endif()
  file(GLOB sources CONFIGURE_DEPENDS ${dir}/*.cpp)
  if(NOT sources)
    return()
  endif()
  add_executable(${name} ${sources})
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/tests)
  target_compile_definitions(${name} PRIVATE STOMP_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
  target_link_libraries(${name} PRIVATE ${ARGN} stomp_test_main GTest::gtest GTest::gmock
                        stomp_options)
  set(environment "")
  # Mesa's GL driver is unloaded before LeakSanitizer looks, so its own leaks show up as
  # unattributable frames; programs that open a GL context run without leak checks.
  if(STOMP_SANITIZE AND name MATCHES "render|platform|scene|content|app")
    set(environment "ASAN_OPTIONS=detect_leaks=0")
  endif()
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60 PROPERTIES TIMEOUT 300
                       ENVIRONMENT "${environment}")
endfunction()

# stomp_engine_module(NAME [DEPENDS module...] [LIBS target...]): the library engine_NAME from
# every .cpp below src/engine/NAME, and its tests from tests/engine/NAME.
function(stomp_engine_module name)
  cmake_parse_arguments(M "" "" "DEPENDS;LIBS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  if(NOT sources)
    message(STATUS "engine module ${name}: no sources yet")
    return()
  endif()
  add_library(engine_${name} STATIC ${sources})
  # The module's include root holds only its own folder; the roots of the modules it declares
  # come with linking them. Including a game header, or a module it does not declare, fails to
  # compile.
  set(root ${CMAKE_BINARY_DIR}/include/${name})
  file(MAKE_DIRECTORY ${root}/engine)
  file(CREATE_LINK ${CMAKE_CURRENT_SOURCE_DIR} ${root}/engine/${name} SYMBOLIC)
  target_include_directories(engine_${name} PUBLIC ${root})
  set(deps "")
  foreach(dep ${M_DEPENDS})
    list(APPEND deps engine_${dep})
  endforeach()
  target_link_libraries(engine_${name} PUBLIC ${deps} ${M_LIBS} stomp_options)
  target_link_libraries(engine INTERFACE engine_${name})
  stomp_test(test_engine_${name} ${PROJECT_SOURCE_DIR}/tests/engine/${name} engine_${name})
endfunction()
