# The Debian package: `make package` (or `cd build && cpack -G DEB`) makes
# pairfind_<version>_<arch>.deb from the install rules. The libraries it
# links come from dpkg-shlibdeps; what Qt loads at run time is named here.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME pairfind)
set(CPACK_PACKAGE_VENDOR "The Pairfind developers")
set(CPACK_PACKAGE_CONTACT "The Pairfind developers <contact@pairfind.example.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Find duplicate or unique files")
set(CPACK_PACKAGE_HOMEPAGE_URL "https://pairfind.example.org")
set(CPACK_PACKAGE_DESCRIPTION
    "Pairfind finds the files that exist more than once in the folders you \
choose, or the files that have no copy, shows them in groups ordered by the \
space they take, and moves the surplus copies to the trash, deletes them or \
moves them elsewhere. Lists can be exported and imported as CSV, HTML or INI, \
and a search can run unattended from the command line.")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The window system plug-ins of Qt, and the program that opens help pages,
# files and folders in the desktop's applications.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins, xdg-utils")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-translations-l10n, fonts-dejavu-core")
set(CPACK_STRIP_FILES ON)
include(CPack)
