# Each folder of tests/ is one program, <folder>_tests, and CTest runs each test in a process of its own.

find_package(GTest REQUIRED)
include(GoogleTest)

set(testRoot ${PROJECT_SOURCE_DIR}/tests)

ravok_find_sources(supportSources ${testRoot}/support)
add_library(ravok_test_support STATIC ${supportSources} ${testRoot}/support/test_paths.h)
set_target_properties(ravok_test_support PROPERTIES LINKER_LANGUAGE CXX)
target_include_directories(ravok_test_support PUBLIC ${testRoot})
target_link_libraries(ravok_test_support PUBLIC ravok_game PkgConfig::Gles PkgConfig::Sdl GTest::gtest)
# Only one file learns where the checkout is, so that the rest compiles to the same objects in every checkout.
set_source_files_properties(${testRoot}/support/test_paths.cpp PROPERTIES COMPILE_DEFINITIONS
    "RAVOK_SOURCE_DIR=\"${PROJECT_SOURCE_DIR}\";RAVOK_BINARY_DIR=\"${PROJECT_BINARY_DIR}\"")

ravok_find_folders(suites ${testRoot})
list(REMOVE_ITEM suites support fixtures play)
foreach(suite IN LISTS suites)
    ravok_find_sources(sources ${testRoot}/${suite})
    if(sources)
        add_executable(${suite}_tests ${sources})
        # Test bodies are large and run once: optimising them costs far more time than it saves.
        target_compile_options(${suite}_tests PRIVATE -O0)
        target_link_libraries(${suite}_tests PRIVATE ravok_test_support GTest::gmock GTest::gtest_main)
        gtest_discover_tests(${suite}_tests DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES)
    endif()
endforeach()

if(TARGET host_tests)
    target_link_libraries(host_tests PRIVATE ravok_desktop)
    add_dependencies(host_tests ravok)
endif()
