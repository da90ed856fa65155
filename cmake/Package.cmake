# The Debian package: `cpack -G DEB` in the build folder writes zorb3d_<version>_<arch>.deb with
# both programs, zorb3d-cli, the converter and the minifier, the workspace template, the desktop
# entry and the icon, installed under /usr.
set(CPACK_GENERATOR "DEB")
set(CPACK_PACKAGE_NAME "zorb3d")
set(CPACK_PACKAGE_VENDOR "norvane")
set(CPACK_PACKAGE_VERSION "${PROJECT_VERSION}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Publisher of interactive 3D web scenes")
set(CPACK_PACKAGE_DESCRIPTION
    "ZORB 3D imports a 3D model (COLLADA, ASCII STL, ASCII PLY, OBJ with MTL, or a ready package), packs it \
into a glTF scene package, builds a scene page that WebGL draws, and publishes a folder ready for a web server.")
set(CPACK_PACKAGING_INSTALL_PREFIX "/usr")
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME "DEB-DEFAULT")
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "ZORB 3D developers <support@zorb3d.example>")
set(CPACK_DEBIAN_PACKAGE_SECTION "graphics")
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "https://www.zorb3d.example/")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Loaded at run time, so the library scan cannot see them: image formats and the OpenGL drivers.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libqt6svg6, qt6-image-formats-plugins, libgl1-mesa-dri")
include(CPack)
