# Runs the benchmark on two scenes and checks that every figure is there and is a measurement. It judges no timing.

execute_process(COMMAND ${BENCH} --quick --json --scene 18 4 OUTPUT_VARIABLE report COMMAND_ERROR_IS_FATAL ANY)

# The arguments after `least` are the path to the figure.
function(expect_above least)
    string(JSON type TYPE "${report}" ${ARGN})
    string(JSON value GET "${report}" ${ARGN})
    if(NOT type STREQUAL "NUMBER" OR NOT value GREATER least)
        message(FATAL_ERROR "${ARGN} is ${value} in ${report}")
    endif()
endfunction()

foreach(scene 0 1)
    string(JSON name GET "${report}" scenes ${scene} name)
    foreach(figure p50_fills p99_fills cpu_p99_ms cpu_max_ms draw_calls_max)
        expect_above(0 scenes ${scene} ${figure})
    endforeach()
endforeach()
foreach(figure fill_ms sprites_ratio start_ratio memory_over_bare_mb)
    expect_above(0 ${figure})
endforeach()
expect_above(-100 memory_growth_percent)
