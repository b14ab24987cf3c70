# The game's folders as libraries of their own, and the graph between them.
# Each folder links the shell and the platform (never SDL) and, where it needs
# another folder's kinds, that folder, through its public headers alone. The
# build checks every include of every folder against this table before it
# compiles the folder, so an include that breaks the graph fails the build.

# What each folder links besides the shell and the platform.
set(QUENBALO_LINKS_shell "")
set(QUENBALO_LINKS_counter "")
set(QUENBALO_LINKS_customers "")
set(QUENBALO_LINKS_shop "")
set(QUENBALO_LINKS_ads "")
set(QUENBALO_LINKS_trophies customers)  # the record of play reads the customers' patience
set(QUENBALO_LINKS_menu "")
set(QUENBALO_LINKS_notices "")
set(QUENBALO_LINKS_day counter customers)
set(QUENBALO_LINKS_autoplay counter customers)
set(QUENBALO_LINKS_replay trophies)
set(QUENBALO_LINKS_app shell counter customers shop ads trophies menu notices day autoplay replay)

# The headers another folder may include; the shell is the common layer, all of it public.
set(QUENBALO_PUBLIC_counter counter/counter.hpp)
set(QUENBALO_PUBLIC_customers customers/customers.hpp)
set(QUENBALO_PUBLIC_shop shop/shop.hpp)
set(QUENBALO_PUBLIC_ads ads/ads.hpp)
set(QUENBALO_PUBLIC_trophies trophies/trophies.hpp)
set(QUENBALO_PUBLIC_menu menu/menu.hpp)
set(QUENBALO_PUBLIC_notices notices/notices.hpp)
set(QUENBALO_PUBLIC_day day/day.hpp)
set(QUENBALO_PUBLIC_autoplay autoplay/auto_player.hpp autoplay/lookout.hpp autoplay/skill.hpp)
set(QUENBALO_PUBLIC_replay replay/replay_run.hpp replay/replay_recorder.hpp replay/replay_shelf.hpp
    replay/replay_text.hpp replay/replay_writer.hpp replay/verify.hpp)

set(QUENBALO_GAME_FOLDERS shell counter customers shop ads trophies menu notices day autoplay replay)
set(QUENBALO_INCLUDE_CHECK ${CMAKE_CURRENT_LIST_DIR}/check_folder_includes.cmake)

# The allowed-include list handed to the check: "folder/" for a folder open to
# FOLDER whole, or the exact public headers.
function(quenbalo_allowed_includes folder out)
    set(allowed "${folder}/" "platform/")
    if(NOT folder STREQUAL "shell")
        list(APPEND allowed "shell/")
    endif()
    foreach(linked ${QUENBALO_LINKS_${folder}})
        if(linked STREQUAL "shell")
            continue()
        endif()
        list(APPEND allowed ${QUENBALO_PUBLIC_${linked}})
    endforeach()
    set(${out} "${allowed}" PARENT_SCOPE)
endfunction()

# quenbalo_folder(FOLDER TARGET [SDL]): the folder's library, checked first.
function(quenbalo_folder folder target)
    cmake_parse_arguments(ARG "SDL" "" "" ${ARGN})
    file(GLOB sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/src/${folder}/*.cpp)
    file(GLOB headers CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/src/${folder}/*.hpp)
    quenbalo_allowed_includes(${folder} allowed)
    string(REPLACE ";" "," allowed_arg "${allowed}")
    set(stamp ${CMAKE_CURRENT_BINARY_DIR}/folder_graph/${folder}.checked)
    add_custom_command(
        OUTPUT ${stamp}
        COMMAND ${CMAKE_COMMAND} -DROOT=${PROJECT_SOURCE_DIR}/src -DFOLDER=${folder}
                "-DALLOWED=${allowed_arg}" -DSDL=$<BOOL:${ARG_SDL}> -DSTAMP=${stamp}
                -P ${QUENBALO_INCLUDE_CHECK}
        DEPENDS ${sources} ${headers} ${QUENBALO_INCLUDE_CHECK}
        COMMENT "Checking the includes of src/${folder}"
        VERBATIM)
    add_custom_target(${target}_includes DEPENDS ${stamp})
    add_library(${target} STATIC ${sources})
    add_dependencies(${target} ${target}_includes)
    target_link_libraries(${target} PUBLIC quenbalo_platform)
    if(NOT folder STREQUAL "shell")
        target_link_libraries(${target} PUBLIC quenbalo_shell)
    endif()
    foreach(linked ${QUENBALO_LINKS_${folder}})
        if(NOT linked STREQUAL "shell")
            target_link_libraries(${target} PUBLIC quenbalo_${linked})
        endif()
    endforeach()
    if(ARG_SDL)
        target_link_libraries(${target} PUBLIC quenbalo_sdl)
    endif()
endfunction()
