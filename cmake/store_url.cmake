# The store page address as a C++ string literal in a header of its own, so
# that whatever it holds (quotes, semicolons, backslashes) reaches the game as
# written and never passes through a shell's command line.
if(CMAKE_SCRIPT_MODE_FILE)
    cmake_minimum_required(VERSION 3.25)
endif()

function(quenbalo_store_url_header url out)
    string(REPLACE "\\" "\\\\" text "${url}")
    string(REPLACE "\"" "\\\"" text "${text}")
    string(REPLACE "\n" "\\n" text "${text}")
    string(REPLACE "\r" "\\r" text "${text}")
    string(REPLACE "\t" "\\t" text "${text}")
    set(header "#pragma once\n\n// Made by the build from QUENBALO_STORE_URL.\n")
    string(APPEND header "#define QUENBALO_STORE_URL \"${text}\"\n")
    # Written only when it changes, so that a new configure rebuilds nothing.
    set(before "")
    if(EXISTS "${out}")
        file(READ "${out}" before)
    endif()
    if(NOT before STREQUAL header)
        file(WRITE "${out}" "${header}")
    endif()
endfunction()

# cmake -DURL=... -DOUT=... -P cmake/store_url.cmake, for the test of it.
if(CMAKE_SCRIPT_MODE_FILE AND DEFINED OUT)
    quenbalo_store_url_header("${URL}" "${OUT}")
endif()
