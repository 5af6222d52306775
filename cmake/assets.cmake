# Everything the game shows or plays, built from art/. The pipeline keeps its own record of what is up to date, and all
# presets share its output.

set(RAVOK_ASSETS_DIR ${PROJECT_SOURCE_DIR}/build/assets)

add_custom_target(assets ALL
    COMMAND ${RAVOK_PYTHON} -m pipeline build --out ${RAVOK_ASSETS_DIR}
    WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}/art
    COMMENT "Building the assets"
    VERBATIM)
