# How every target is compiled and linked.

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_LINK_DEPENDS_NO_SHARED ON)

# No fused multiply-add either: a seeded run takes the same course on every machine.
add_compile_options(-fPIC -Wall -Wextra -Werror -ffp-contract=off -fno-semantic-interposition -fvisibility-inlines-hidden)
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    # GCC 12 reports these two from inside the standard library's string and optional code.
    add_compile_options(-Wno-restrict -Wno-maybe-uninitialized)
else()
    # Clang reports a deprecated call inside GCC 12's std::stable_sort.
    add_compile_options(-Wno-deprecated-declarations)
endif()
# Designated initialisers leave members at their defaults on purpose.
add_compile_options(-Wno-missing-field-initializers)

set(RAVOK_SANITIZERS "" CACHE STRING "Sanitizers to build with, as -fsanitize takes them")
if(RAVOK_SANITIZERS)
    add_compile_options(-fsanitize=${RAVOK_SANITIZERS} -fno-sanitize-recover=all -fno-omit-frame-pointer)
    add_compile_definitions(_GLIBCXX_ASSERTIONS)
    add_link_options(-fsanitize=${RAVOK_SANITIZERS})
endif()

find_program(CCACHE ccache)
if(CCACHE)
    # Paths relative to the checkout let several checkouts share one cache.
    set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1 CCACHE_DEPEND=1
        CCACHE_PCH_EXTSUM=1 CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
endif()

find_program(MOLD mold)
if(MOLD)
    add_link_options(-fuse-ld=mold)
endif()

# Makes `target` a precompiled header of the given system headers, for other targets to reuse.
function(ravok_add_precompiled_headers target)
    file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/empty.cpp CONTENT "")
    add_library(${target} OBJECT ${PROJECT_BINARY_DIR}/empty.cpp)
    target_precompile_headers(${target} PRIVATE ${ARGN})
    # No two builds of a precompiled header are the same bytes, so ccache is given this to know it by.
    file(WRITE ${PROJECT_BINARY_DIR}/CMakeFiles/${target}.dir/cmake_pch.hxx.gch.sum "${ARGN}")
endfunction()

# Parsing the standard library is most of what a small file costs, so it is done once.
set(RAVOK_STANDARD_HEADERS <algorithm> <array> <cmath> <cstdint> <functional> <map> <memory> <optional> <span> <string>
    <string_view> <unordered_map> <utility> <vector>)
add_compile_options($<$<CXX_COMPILER_ID:GNU>:-fpch-preprocess>)
ravok_add_precompiled_headers(ravok_standard_headers ${RAVOK_STANDARD_HEADERS})

# Sets `variable` to every source file in and below the given folders.
function(ravok_find_sources variable)
    list(TRANSFORM ARGN APPEND "/*.cpp" OUTPUT_VARIABLE patterns)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${patterns})
    set(${variable} ${sources} PARENT_SCOPE)
endfunction()

# Sets `variable` to the names of the folders directly inside `parent`.
function(ravok_find_folders variable parent)
    file(GLOB entries CONFIGURE_DEPENDS RELATIVE ${parent} ${parent}/*)
    list(FILTER entries EXCLUDE REGEX "\\.")
    set(${variable} ${entries} PARENT_SCOPE)
endfunction()
