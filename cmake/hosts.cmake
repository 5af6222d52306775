# The programs that drive the game library.

ravok_find_sources(desktopSources ${PROJECT_SOURCE_DIR}/host/desktop)
list(FILTER desktopSources EXCLUDE REGEX "/main\\.cpp$")
if(desktopSources)
    # Everything but main() is a library, so that tests can reach the host's services.
    add_library(ravok_desktop STATIC ${desktopSources})
    target_include_directories(ravok_desktop PUBLIC ${PROJECT_SOURCE_DIR}/host)
    target_link_libraries(ravok_desktop
        PUBLIC ravok_game PkgConfig::Sdl
        PRIVATE PkgConfig::Gles PkgConfig::Movie PNG::PNG CLI11::CLI11)

    add_executable(ravok host/desktop/main.cpp)
    target_link_libraries(ravok PRIVATE ravok_desktop)
endif()
