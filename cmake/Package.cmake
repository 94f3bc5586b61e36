# `cpack` (make package): a Debian package of what cmake/Install.cmake installs, under /usr.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME bridgetrades)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGE_CONTACT "Bridge Trades contributors <bridgetrades@example.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "rapid run of short construction minigames")
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "Stop a meter in its zone, tap buttons in order, brush the rust off a girder:
each minigame lasts a few seconds, under a time limit that shrinks every few
games. Each result fills one of five job bars towards three stars; three stars
on four of the jobs build a bridge.

Around the game sits an account layer (sign-in, badges, profile pages in a web
view). The game runs its account backend itself; the package also carries that
backend as a service, bridgetrades-backend.service, installed disabled.")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "https://bridgetrades.example.org")
# The libraries' packages from the binaries, plus what they use without linking: the fonts the
# text is drawn with, and adduser for the backend's user.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS_PRIVATE_DIRS ${CMAKE_BINARY_DIR}/${BT_PRIVATE_LIBRARY_DIR})
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-dejavu-core, adduser")
set(CPACK_DEBIAN_PACKAGE_CONTROL_EXTRA
    ${CMAKE_SOURCE_DIR}/packaging/postinst ${CMAKE_SOURCE_DIR}/packaging/prerm ${CMAKE_SOURCE_DIR}/packaging/postrm)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
include(CPack)
