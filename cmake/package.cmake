# `make package` (or `cpack` in the build folder): a Debian package of what
# the install rules install, under /usr.

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME rastrion)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT "Rastrion maintainers <maintainers@rastrion.invalid>"
    CACHE STRING "The Maintainer field of the .deb")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "bitmap font editor for dot-matrix displays")
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
    "Draws the glyphs of a bitmap font of 3 to 16 dots each way for up to 256
character codes, or fills a set from an installed font, and exports the font
as assembler source in the byte layout a display's firmware expects. The
command-line converter rastrion-convert does the same in firmware builds.
The interface is Russian, or English in an English locale.")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION electronics)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
# The libraries come from dpkg-shlibdeps; the interface font and Qt's own
# translations of its dialogs are found by name at run time, which no tool sees.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-liberation, qt6-translations-l10n")
include(CPack)
