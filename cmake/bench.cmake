# The benchmark, and the two small programs with which it measures a launch. See bench/README.md.

set(benchRoot ${PROJECT_SOURCE_DIR}/bench)

add_executable(bare_window ${benchRoot}/launch/bare_window.cpp)
add_library(first_frame_probe MODULE ${benchRoot}/launch/first_frame_probe.cpp)
foreach(target bare_window first_frame_probe)
    target_link_libraries(${target} PRIVATE PkgConfig::Sdl PkgConfig::Gles)
    target_link_options(${target} PRIVATE LINKER:--as-needed)
endforeach()

file(GLOB benchSources CONFIGURE_DEPENDS ${benchRoot}/*.cpp)
add_executable(bench ${benchSources})
target_link_libraries(bench PRIVATE ravok_player CLI11::CLI11 nlohmann_json::nlohmann_json ${CMAKE_DL_LIBS})
add_dependencies(bench ravok bare_window first_frame_probe)
# Reading options and printing a table are not what is timed.
set_source_files_properties(${benchRoot}/main.cpp PROPERTIES COMPILE_OPTIONS -O0)

add_test(NAME Bench.ReportsEveryFigure COMMAND ${CMAKE_COMMAND} -DBENCH=$<TARGET_FILE:bench>
    -P ${benchRoot}/check_report.cmake)
