# What `cmake --install` places and what the .deb holds (scripts/package): the
# binary, its assets where it looks for them from its own folder, the launcher's
# entry and icons, and the software centres' metadata.
set(QUENBALO_APP_ID "example.quenbalo.Quenbalo")
set(QUENBALO_HOMEPAGE "https://quenbalo.example" CACHE STRING
    "Home page named in the metadata; its screenshots/ holds docs/screenshots/")
set(QUENBALO_RELEASE_DATE "2026-12-25")  # of PROJECT_VERSION
set(packaging "${CMAKE_CURRENT_SOURCE_DIR}/packaging")

install(TARGETS quenbalo RUNTIME DESTINATION "${CMAKE_INSTALL_BINDIR}")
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

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME quenbalo)
set(CPACK_PACKAGE_VENDOR "Quenbalo Studio")
set(CPACK_PACKAGE_CONTACT "Quenbalo Studio <studio@quenbalo.example>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "diner arcade game: serve every table in time")
set(CPACK_PACKAGE_DESCRIPTION
    "A waitress runs a diner with five tables: load her tray from the food stations and the\n"
    "drink machine, serve each customer before their patience runs out, collect the money\n"
    "and restock the dishes through the phone, through a twenty-day run.")
string(REPLACE ";" "" CPACK_PACKAGE_DESCRIPTION "${CPACK_PACKAGE_DESCRIPTION}")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)  # quenbalo_VERSION_ARCH.deb
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "${QUENBALO_HOMEPAGE}/")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)  # the dependencies from the libraries it links
set(CPACK_STRIP_FILES ON)
include(CPack)
