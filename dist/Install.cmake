# Install layout (freedesktop conventions) and the Debian package.
# Included from the top-level CMakeLists.txt after the quorvane target.
include(GNUInstallDirs)

install(TARGETS quorvane RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
if(WIN32)
  # Windows keeps the guide beside the executable, where Help > Contents looks first.
  install(FILES ${PROJECT_SOURCE_DIR}/readme.txt ${PROJECT_SOURCE_DIR}/LICENSE DESTINATION ${CMAKE_INSTALL_BINDIR})
  install(FILES ${QV_QM_FILES} DESTINATION ${CMAKE_INSTALL_BINDIR}/translations)
  return()
endif()

set(QV_DIST_OUT ${CMAKE_CURRENT_BINARY_DIR}/dist)
configure_file(${CMAKE_CURRENT_LIST_DIR}/quorvane.desktop.in ${QV_DIST_OUT}/${QV_APP_ID}.desktop @ONLY)
configure_file(${CMAKE_CURRENT_LIST_DIR}/quorvane.metainfo.xml.in ${QV_DIST_OUT}/${QV_APP_ID}.metainfo.xml @ONLY)

install(FILES ${QV_DIST_OUT}/${QV_APP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${QV_DIST_OUT}/${QV_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${PROJECT_SOURCE_DIR}/res/icons/mainicon.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps RENAME ${QV_APP_ID}.svg)
# res/appicon holds mainicon.svg rendered with Qt's SVG renderer at each size.
foreach(size 16 32 48 64 128 256)
  install(FILES ${PROJECT_SOURCE_DIR}/res/appicon/quorvane-${size}.png
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps RENAME ${QV_APP_ID}.png)
endforeach()
# The guide is found relative to the executable: <prefix>/bin/../share/doc/quorvane/readme.txt.
install(FILES ${PROJECT_SOURCE_DIR}/readme.txt ${PROJECT_SOURCE_DIR}/LICENSE
        DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/quorvane)
# The translations, found relative to the executable likewise.
install(FILES ${QV_QM_FILES} DESTINATION ${CMAKE_INSTALL_DATADIR}/quorvane/translations)

# ---- Debian package: cpack -G DEB in the build folder --------------------------------------
set(CPACK_PACKAGE_NAME quorvane)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})  # all four parts
set(CPACK_PACKAGE_VENDOR "Velmora Software")
set(CPACK_PACKAGE_CONTACT "Velmora Software <quorvane@velmora.example>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "front-end for the DOSBox emulator")
set(CPACK_PACKAGE_DESCRIPTION
    "Quorvane keeps a catalog of DOS programs in named groups, shows them as tabs
and a list with icons, and runs an entry in DOSBox (DOSBox, DOSBox Staging or
DOSBox-X) by writing a patched copy of DOSBox's own configuration and starting
DOSBox with it.")
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_GENERATOR DEB)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE ${PROJECT_HOMEPAGE_URL})
# dpkg-shlibdeps finds the linked libraries' packages: Qt's, and the core's libnettle8,
# libxxhash0, libpugixml1v5, libyaml-cpp0.7 and libsqlite3-0 (the header-only nlohmann-json
# needs none); tests/install checks them in Depends.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The icons are SVG: Qt loads its SVG plug-ins at run time, which no linked library shows;
# libarchive is loaded when the first archive is read, likewise.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libqt6svg6, libarchive13")
# Qt's own texts (standard buttons, file dialogs) in the user's language come from Qt's translations.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "dosbox, qt6-translations-l10n")
# ScummVM is the second engine, for the adventure games it knows.
set(CPACK_DEBIAN_PACKAGE_SUGGESTS scummvm)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
include(CPack)
