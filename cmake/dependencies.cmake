# The system's libraries. packages.txt names the Debian packages that bring them.

find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)

pkg_check_modules(Gles REQUIRED IMPORTED_TARGET glesv2)
pkg_check_modules(Sdl REQUIRED IMPORTED_TARGET sdl2)
pkg_check_modules(Xml REQUIRED IMPORTED_TARGET pugixml)
pkg_check_modules(Media REQUIRED IMPORTED_TARGET SDL2_mixer libmpg123 libpng libjpeg freetype2 zlib)
pkg_check_modules(Movie REQUIRED IMPORTED_TARGET libavformat libavcodec libavutil libswscale libswresample)
# Their feature-test macros change nothing for C++, but would keep the precompiled headers from being used.
set_target_properties(PkgConfig::Sdl PkgConfig::Media PROPERTIES INTERFACE_COMPILE_OPTIONS "")
find_package(nlohmann_json REQUIRED)
find_package(CLI11 REQUIRED)
find_library(BOX2D_LIBRARY box2d REQUIRED)
find_library(TINYGLTF_LIBRARY tinygltf REQUIRED)

# Debian's own interpreter: it is the one that sees Debian's Python packages, whatever comes first on the path.
set(RAVOK_PYTHON /usr/bin/python3 CACHE FILEPATH "The Python that builds the assets")
