# The programs that drive the game library.

ravok_find_sources(desktopSources ${PROJECT_SOURCE_DIR}/host/desktop)
list(FILTER desktopSources EXCLUDE REGEX "/main\\.cpp$|/movie_module/")
# Everything but main() is a library, so that tests can reach the host's services.
add_library(ravok_desktop STATIC ${desktopSources})
target_include_directories(ravok_desktop PUBLIC ${PROJECT_SOURCE_DIR}/host)
target_link_libraries(ravok_desktop
    PUBLIC ravok_game PkgConfig::Sdl
    PRIVATE PkgConfig::Gles CLI11::CLI11 ${CMAKE_DL_LIBS})

# Loaded only when a movie is played; see host/desktop/movie.h.
add_library(ravok_movie MODULE host/desktop/movie_module/ffmpeg_movie.cpp)
target_include_directories(ravok_movie PRIVATE ${PROJECT_SOURCE_DIR}/host)
target_link_libraries(ravok_movie PRIVATE PkgConfig::Movie)
add_dependencies(ravok_desktop ravok_movie)

add_executable(ravok host/desktop/main.cpp)
target_link_libraries(ravok PRIVATE ravok_desktop)

# With a JDK the library also gets its Java entry points. It needs only the header: the virtual machine loads it.
find_path(JNI_INCLUDE_DIR jni.h PATHS ENV JAVA_HOME /usr/lib/jvm/default-java PATH_SUFFIXES include)
if(JNI_INCLUDE_DIR)
    add_library(ravok_jni OBJECT host/java/jni_bridge.cpp)
    target_include_directories(ravok_jni PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_include_directories(ravok_jni SYSTEM PUBLIC ${JNI_INCLUDE_DIR} ${JNI_INCLUDE_DIR}/linux)
    target_sources(ravok_game PRIVATE $<TARGET_OBJECTS:ravok_jni>)
endif()
