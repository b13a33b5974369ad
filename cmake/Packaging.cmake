# The Debian package, built from the install rules: cpack -G DEB in a build folder.

set(HOTZONIA_PACKAGE_MAINTAINER "Quillfern Hotzonia developers <hotzonia@quillfern.org>"
    CACHE STRING "The Maintainer field of the Debian package")

set(CPACK_PACKAGE_NAME hotzonia)
set(CPACK_PACKAGE_VENDOR Quillfern)
set(CPACK_PACKAGE_CONTACT "${HOTZONIA_PACKAGE_MAINTAINER}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "${PROJECT_DESCRIPTION}")
set(CPACK_PACKAGE_DESCRIPTION
    "Open a GIF, JPEG or PNG picture, draw rectangles, circles and polygons on it, and give each area its link, alt text, target and mouse-over text, with the map's HTML code always in view. Saves whole pages, copies maps to the clipboard, previews them, and opens the maps of existing HTML, PHP and ASP pages.")
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${HOTZONIA_PACKAGE_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_SECTION graphics)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "${PROJECT_HOMEPAGE_URL}")
# The libraries the program links come from dpkg-shlibdeps (the web engine's brings its
# helper process along). What Qt loads at run time it cannot see: the SVG plugins that
# draw every icon.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libqt6svg6")
# Opening the manual and web addresses with the desktop's programs; Qt's own dialogs in the
# user's language.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "xdg-utils, qt6-translations-l10n")

include(CPack)
