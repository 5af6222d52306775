# `cmake --install` gives a game that runs from its prefix, wherever that is moved: the program finds its library and
# its assets relative to itself.

set_target_properties(ravok PROPERTIES INSTALL_RPATH "$ORIGIN/../lib/ravok")
install(TARGETS ravok RUNTIME DESTINATION bin)
install(TARGETS ravok_game ravok_movie LIBRARY DESTINATION lib/ravok)
install(DIRECTORY ${RAVOK_ASSETS_DIR}/ DESTINATION share/ravok/assets)
install(FILES ${RAVOK_ASSETS_DIR}/icon.png DESTINATION share/icons/hicolor/512x512/apps RENAME ravok.png)

# The prefix may be chosen as late as the install itself, and its bin/ need not be on the path.
install(CODE "
    cmake_path(ABSOLUTE_PATH CMAKE_INSTALL_PREFIX NORMALIZE OUTPUT_VARIABLE prefix)
    configure_file(\"${PROJECT_SOURCE_DIR}/host/desktop/ravok.desktop.in\" \"${PROJECT_BINARY_DIR}/ravok.desktop\" @ONLY)")
install(FILES ${PROJECT_BINARY_DIR}/ravok.desktop DESTINATION share/applications)
