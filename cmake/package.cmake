# What `cmake --install` places and what the .deb holds (scripts/package): the
# binary, the board's HTTP module and its assets where it looks for them from its
# own folder, the launcher's entry and icons, the software centres' metadata, its
# manual page (made from --help) and the copyright and changelog a Debian package
# carries.
set(QUENBALO_APP_ID "example.quenbalo.Quenbalo")
set(QUENBALO_HOMEPAGE "https://quenbalo.example" CACHE STRING
    "Home page named in the metadata; its screenshots/ holds docs/screenshots/")
set(QUENBALO_RELEASE_DATE "2026-12-25")  # of PROJECT_VERSION
set(QUENBALO_SUMMARY "diner arcade game: serve every table in time")
set(packaging "${CMAKE_CURRENT_SOURCE_DIR}/packaging")

install(TARGETS quenbalo RUNTIME DESTINATION "${QUENBALO_INSTALL_GAMES_DIR}")
# Loaded, not linked: read only, as a library is.
install(TARGETS quenbalo_board_http LIBRARY DESTINATION "${QUENBALO_INSTALL_BOARD_MODULE_DIR}"
        PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)
install(DIRECTORY assets/ DESTINATION "${QUENBALO_INSTALL_ASSET_DIR}" PATTERN "*.md" EXCLUDE)
install(FILES "${packaging}/${QUENBALO_APP_ID}.desktop"
        DESTINATION "${CMAKE_INSTALL_DATADIR}/applications")
foreach(size 16 24 32 48 64 128 256 512)
    install(FILES "${packaging}/icons/${size}.png"
            DESTINATION "${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps"
            RENAME "${QUENBALO_APP_ID}.png")
endforeach()
configure_file("${packaging}/${QUENBALO_APP_ID}.metainfo.xml.in"
               "${CMAKE_CURRENT_BINARY_DIR}/${QUENBALO_APP_ID}.metainfo.xml" @ONLY)
install(FILES "${CMAKE_CURRENT_BINARY_DIR}/${QUENBALO_APP_ID}.metainfo.xml"
        DESTINATION "${CMAKE_INSTALL_DATADIR}/metainfo")

# The manual page is the --help text, so the two never disagree.
find_program(QUENBALO_HELP2MAN help2man)
find_program(QUENBALO_GZIP gzip)
if(QUENBALO_HELP2MAN AND QUENBALO_GZIP)
    set(man "${CMAKE_CURRENT_BINARY_DIR}/quenbalo.6")
    add_custom_command(
        OUTPUT "${man}.gz"
        COMMAND "${QUENBALO_HELP2MAN}" --no-info --section=6 --name=${QUENBALO_SUMMARY}
                --output=${man} $<TARGET_FILE:quenbalo>
        COMMAND "${QUENBALO_GZIP}" -9nf "${man}"
        DEPENDS quenbalo
        COMMENT "Making the manual page from quenbalo --help"
        VERBATIM)
    add_custom_target(quenbalo_manual ALL DEPENDS "${man}.gz")
    install(FILES "${man}.gz" DESTINATION "${CMAKE_INSTALL_MANDIR}/man6")
else()
    message(WARNING "no help2man or gzip: the manual page is left out (scripts/deps installs them)")
endif()

# A native package's changelog and its machine-readable copyright.
execute_process(COMMAND date -u -R -d "${QUENBALO_RELEASE_DATE} 12:00"
                OUTPUT_VARIABLE QUENBALO_RELEASE_DATE_RFC OUTPUT_STRIP_TRAILING_WHITESPACE
                COMMAND_ERROR_IS_FATAL ANY)
configure_file("${packaging}/debian/changelog.in" "${CMAKE_CURRENT_BINARY_DIR}/changelog" @ONLY)
set(doc "${CMAKE_INSTALL_DATADIR}/doc/quenbalo")
add_custom_command(
    OUTPUT "${CMAKE_CURRENT_BINARY_DIR}/changelog.gz"
    COMMAND "${QUENBALO_GZIP}" -9nkf "${CMAKE_CURRENT_BINARY_DIR}/changelog"
    DEPENDS "${CMAKE_CURRENT_BINARY_DIR}/changelog"
    VERBATIM)
add_custom_target(quenbalo_changelog ALL DEPENDS "${CMAKE_CURRENT_BINARY_DIR}/changelog.gz")
install(FILES "${CMAKE_CURRENT_BINARY_DIR}/changelog.gz" "${packaging}/debian/copyright"
        DESTINATION "${doc}")

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME quenbalo)
set(CPACK_PACKAGE_VENDOR "Quenbalo Studio")
set(CPACK_PACKAGE_CONTACT "Quenbalo Studio <studio@quenbalo.example>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "${QUENBALO_SUMMARY}")
# Lines of at most 80 columns, as a package's description must be.
set(CPACK_PACKAGE_DESCRIPTION
    "A waitress runs a diner with five tables: load her tray from the food\n"
    "stations and the drink machine, serve each customer before their patience\n"
    "runs out, collect the money and restock the dishes through the phone,\n"
    "through a twenty-day run.")
string(REPLACE ";" "" CPACK_PACKAGE_DESCRIPTION "${CPACK_PACKAGE_DESCRIPTION}")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)  # quenbalo_VERSION_ARCH.deb
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "${QUENBALO_HOMEPAGE}/")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)  # the dependencies from the libraries it links
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libsdl2-mixer-2.0-0 (>= 2.6)")  # and the one it loads itself
set(CPACK_STRIP_FILES ON)
include(CPack)
