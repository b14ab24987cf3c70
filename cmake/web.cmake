# The browser build (scripts/web): the same game as a page of our own in web/,
# the assets packed beside it, the save folder in the browser's storage.
set(QUENBALO_WEB_OUT "${CMAKE_BINARY_DIR}/page" CACHE PATH "Folder the page is written to")
set(web_src "${CMAKE_CURRENT_SOURCE_DIR}/web")
# What goes into the data file: scripts/web stages the tables and the first
# frame's art there (web/stage.mjs) and puts the rest beside the page.
set(QUENBALO_WEB_PACKAGE "${CMAKE_CURRENT_SOURCE_DIR}/assets" CACHE PATH
    "Assets packed into the page's data file")

add_compile_options(-sUSE_SDL=0)
set_target_properties(quenbalo PROPERTIES
    SUFFIX ".js"
    RUNTIME_OUTPUT_DIRECTORY "${QUENBALO_WEB_OUT}")
target_link_options(quenbalo PRIVATE
    -sUSE_SDL=0 -sUSE_SDL_IMAGE=0 -sUSE_SDL_MIXER=0 -sUSE_SDL_TTF=0 -sUSE_SDL_NET=0
    -sENVIRONMENT=web -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=64MB
    -sEXIT_RUNTIME=0 -sMIN_WEBGL_VERSION=1 -sMAX_WEBGL_VERSION=2
    -sGL_SUPPORT_AUTOMATIC_ENABLE_EXTENSIONS=0
    # SDL's audio asks for these two and Debian's emscripten leaves them out.
    "-sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${web_src}/library_funcs.json"
    -lidbfs.js "--pre-js=${web_src}/pre.js" "--js-library=${web_src}/page_request.js"
    # The start pauses between its stages (web/page_tasks.js); only the functions
    # that call the pause directly are rewritten for it, which keeps the code small.
    "--js-library=${web_src}/page_tasks.js" -sASYNCIFY -sASYNCIFY_IGNORE_INDIRECT
    "-sASYNCIFY_IMPORTS=[quenbalo_page_next_task]" -sASYNCIFY_STACK_SIZE=65536
    "--preload-file=${QUENBALO_WEB_PACKAGE}@/assets" "--exclude-file=*.md")
set_property(TARGET quenbalo APPEND PROPERTY LINK_DEPENDS
    "${web_src}/pre.js" "${web_src}/library_funcs.json" "${web_src}/page_request.js"
    "${web_src}/page_tasks.js")
file(GLOB_RECURSE asset_files CONFIGURE_DEPENDS "${QUENBALO_WEB_PACKAGE}/*")
set_property(TARGET quenbalo APPEND PROPERTY LINK_DEPENDS ${asset_files})

file(GLOB page_files CONFIGURE_DEPENDS "${web_src}/page/*")
add_custom_target(web_page ALL
    COMMAND ${CMAKE_COMMAND} -E copy_directory "${web_src}/page" "${QUENBALO_WEB_OUT}"
    DEPENDS ${page_files}
    COMMENT "Copying the page into ${QUENBALO_WEB_OUT}")

# Replays in and out of the page as files.
target_link_options(quenbalo PRIVATE "--pre-js=${web_src}/replay_files.js")
set_property(TARGET quenbalo APPEND PROPERTY LINK_DEPENDS "${web_src}/replay_files.js")
