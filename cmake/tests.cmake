# Each folder of tests/ is one program, <folder>_tests. CTest runs each test in a process of its own, and in release
# also each program whole, as Whole.<folder>_tests.

find_package(GTest REQUIRED)
include(GoogleTest)

set(testRoot ${PROJECT_SOURCE_DIR}/tests)

ravok_find_sources(supportSources ${testRoot}/support)
list(FILTER supportSources EXCLUDE REGEX "/test_main\\.cpp$")
add_library(ravok_test_support STATIC ${supportSources} ${testRoot}/support/test_paths.h)
set_target_properties(ravok_test_support PROPERTIES LINKER_LANGUAGE CXX)
target_include_directories(ravok_test_support PUBLIC ${testRoot})
target_link_libraries(ravok_test_support PUBLIC ravok_game PkgConfig::Gles PkgConfig::Sdl GTest::gtest)
# Only one file learns where the checkout is, so that the rest compiles to the same objects in every checkout.
set_source_files_properties(${testRoot}/support/test_paths.cpp PROPERTIES COMPILE_DEFINITIONS
    "RAVOK_SOURCE_DIR=\"${PROJECT_SOURCE_DIR}\";RAVOK_BINARY_DIR=\"${PROJECT_BINARY_DIR}\"")

# Test bodies are large and run once: optimising them costs far more time than it saves.
add_library(ravok_test_options INTERFACE)
target_compile_options(ravok_test_options INTERFACE -O0)
target_link_libraries(ravok_test_options INTERFACE GTest::gmock)

ravok_add_precompiled_headers(ravok_test_headers ${RAVOK_STANDARD_HEADERS} <gtest/gtest.h>)
target_link_libraries(ravok_test_headers PRIVATE ravok_test_options)

# The main function of the test programs, which resets the process after each test.
add_library(ravok_test_main STATIC ${testRoot}/support/test_main.cpp)
target_link_libraries(ravok_test_main PRIVATE ravok_test_support GTest::gmock)

# Makes `target` a program of GoogleTest tests.
function(ravok_add_tests target)
    add_executable(${target} ${ARGN})
    target_link_libraries(${target} PRIVATE ravok_test_support ravok_test_options ravok_test_main)
    target_precompile_headers(${target} REUSE_FROM ravok_test_headers)
    gtest_discover_tests(${target} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES)
    # Once more all in one process, as a developer runs them, so that no test leans on what another left behind. The
    # longest of these decides how long the whole run takes, so they start first.
    if(NOT RAVOK_SANITIZERS)
        add_test(NAME Whole.${target} COMMAND ${target})
        set_tests_properties(Whole.${target} PROPERTIES COST 100000 TIMEOUT 900)
    endif()
endfunction()

# The player that autoplay and the tests share. An object library, since its tactics register themselves.
ravok_find_sources(playerSources ${testRoot}/play)
list(FILTER playerSources EXCLUDE REGEX "_(test|main)\\.cpp$")
add_library(ravok_player OBJECT ${playerSources})
target_link_libraries(ravok_player PUBLIC ravok_test_support)
target_precompile_headers(ravok_player REUSE_FROM ravok_standard_headers)

add_executable(autoplay ${testRoot}/play/autoplay_main.cpp)
target_compile_options(autoplay PRIVATE -O0)
target_link_libraries(autoplay PRIVATE ravok_player CLI11::CLI11)

ravok_find_folders(suites ${testRoot})
list(REMOVE_ITEM suites support fixtures java)
foreach(suite IN LISTS suites)
    ravok_find_sources(sources ${testRoot}/${suite})
    list(FILTER sources EXCLUDE REGEX "_main\\.cpp$")
    list(REMOVE_ITEM sources ${playerSources})
    if(NOT sources)
        continue()
    endif()
    ravok_add_tests(${suite}_tests ${sources})
    if(suite MATCHES "^(play|salon|games)$")
        target_link_libraries(${suite}_tests PRIVATE ravok_player)
    endif()
endforeach()

if(TARGET host_tests)
    target_link_libraries(host_tests PRIVATE ravok_desktop)
    add_dependencies(host_tests ravok)
endif()

# A sanitized library cannot be loaded into an ordinary virtual machine.
if(NOT RAVOK_SANITIZERS)
    find_package(Java REQUIRED COMPONENTS Runtime Development)
    include(UseJava)
    set(CMAKE_JAVA_COMPILE_FLAGS -encoding UTF-8 -Xlint:all,-path -Werror)
    file(GLOB javaSources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/host/java/kz/utils/*.java ${testRoot}/java/*.java)
    add_jar(java_tests ${javaSources})

    add_library(ravok_java_probe SHARED ${testRoot}/java/probe.cpp)
    target_include_directories(ravok_java_probe PRIVATE $<TARGET_PROPERTY:ravok_jni,INTERFACE_INCLUDE_DIRECTORIES>)
    target_link_libraries(ravok_java_probe PRIVATE ravok_test_support)

    add_test(NAME JavaBridge COMMAND ${Java_JAVA_EXECUTABLE} -Xcheck:jni -Djava.library.path=${PROJECT_BINARY_DIR}
        -cp java_tests.jar BridgeTest ${RAVOK_ASSETS_DIR} ${PROJECT_BINARY_DIR}/java_tests_data)
    set_tests_properties(JavaBridge PROPERTIES FAIL_REGULAR_EXPRESSION "WARNING|Warning|FATAL")
endif()

if(RAVOK_SANITIZERS MATCHES "fuzzer")
    add_executable(fuzz_readers ${testRoot}/fuzz/fuzz_main.cpp ${testRoot}/fuzz/readers.cpp)
    target_link_libraries(fuzz_readers PRIVATE ravok_test_support)
    target_link_options(fuzz_readers PRIVATE -fsanitize=fuzzer)
endif()
