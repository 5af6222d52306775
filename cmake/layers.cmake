# The game library, one target per layer.
#
# A layer's include path is a folder of links to just the parts of src/ that it may use, so an include that points
# upwards, or into another game, does not compile.

set(sourceRoot ${PROJECT_SOURCE_DIR}/src)

add_library(ravok_game SHARED)
target_include_directories(ravok_game INTERFACE ${sourceRoot})
target_link_libraries(ravok_game PRIVATE PkgConfig::Gles PkgConfig::Sdl PkgConfig::Xml PkgConfig::Media
    ${BOX2D_LIBRARY} ${TINYGLTF_LIBRARY} Threads::Threads)
target_link_options(ravok_game PRIVATE LINKER:-Bsymbolic-functions LINKER:--as-needed)

# ravok_add_layer(<name> FOLDERS <its folders> SEES <the other folders, or files, it may include> USES <libraries>)
# Layers are object libraries, so that no self-registering scene is dropped by the linker.
function(ravok_add_layer name)
    cmake_parse_arguments(layer "" "" "FOLDERS;SEES;USES" ${ARGN})
    list(TRANSFORM layer_FOLDERS PREPEND ${sourceRoot}/ OUTPUT_VARIABLE folders)
    ravok_find_sources(sources ${folders})
    if(NOT sources)
        return()
    endif()

    set(view ${PROJECT_BINARY_DIR}/layers/${name})
    file(REMOVE_RECURSE ${view})
    foreach(folder IN LISTS layer_FOLDERS layer_SEES)
        cmake_path(GET folder PARENT_PATH parent)
        file(MAKE_DIRECTORY ${view}/${parent})
        file(CREATE_LINK ${sourceRoot}/${folder} ${view}/${folder} SYMBOLIC)
    endforeach()

    add_library(ravok_${name} OBJECT ${sources})
    target_include_directories(ravok_${name} PRIVATE ${view})
    target_link_libraries(ravok_${name} PRIVATE ${layer_USES})
    target_precompile_headers(ravok_${name} REUSE_FROM ravok_standard_headers)
    target_sources(ravok_game PRIVATE $<TARGET_OBJECTS:ravok_${name}>)
endfunction()

ravok_add_layer(platform FOLDERS platform
    USES PkgConfig::Gles PkgConfig::Sdl PkgConfig::Xml PkgConfig::Media nlohmann_json::nlohmann_json)
ravok_add_layer(toolkit FOLDERS toolkit SEES platform USES PkgConfig::Gles)
# The one exception to includes that point down: the shell and the framework see these few headers above them, and
# know no scene. They keep the salon's lasting state (the last game, the work places, the pets' outfits) and the bath's
# hint sound, which the swipe hint plays. The salon's state in turn uses the pet.
set(reachedUp salon/state/game_data.h salon/state/game_area.h salon/state/room_game_triggers.h
    salon/state/game_manager.h salon/state/pet_dress_manager.h games/body/sound/p006_sound.h)
ravok_add_layer(shell FOLDERS shell framework SEES platform toolkit ${reachedUp})
set_source_files_properties(${sourceRoot}/shell/api/ravok.cpp PROPERTIES
    COMPILE_DEFINITIONS RAVOK_VERSION="${PROJECT_VERSION}")

set(foundation platform toolkit shell framework)
ravok_add_layer(salon FOLDERS salon SEES ${foundation} games/common games/body/sound)
ravok_add_layer(games_common FOLDERS games/common games/head/common games/body/common games/body/sound
    SEES ${foundation} salon/state)

foreach(family head body)
    ravok_find_folders(games ${sourceRoot}/games/${family})
    list(REMOVE_ITEM games common sound)
    foreach(game IN LISTS games)
        ravok_add_layer(${game} FOLDERS games/${family}/${game}
            SEES ${foundation} salon/state games/common games/${family}/common games/body/sound)
    endforeach()
endforeach()
