# Every system library the game links, found once. All come from Debian's archive
# (scripts/install-deps.sh); nothing is downloaded at configure or build time.
find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)

find_package(SQLite3 REQUIRED)
find_package(nlohmann_json 3 REQUIRED)
find_package(SDL2 REQUIRED)
# Web requests (platform/web).
find_package(CURL REQUIRED)

if(TAMBLO_TESTS)
  find_package(GTest REQUIRED)
  include(GoogleTest)
  # The tests' loopback web servers. Debian's build of it is a library with HTTPS through OpenSSL,
  # which the tests also use to make a certificate that nobody trusts.
  pkg_check_modules(HTTPLIB REQUIRED IMPORTED_TARGET cpp-httplib)
  find_package(OpenSSL REQUIRED)
endif()
if(TAMBLO_BENCH)
  find_package(benchmark REQUIRED)
endif()

# Physics: Bullet in single precision (3D) and Box2D 2.4 (2D). Both come in as imported targets,
# whose headers CMake treats as system headers, so their warnings never fail a -Werror build.
pkg_check_modules(BULLET REQUIRED IMPORTED_TARGET bullet)
find_package(box2d 2.4 REQUIRED)

# Rendering: OpenGL ES 3.0 and EGL straight from the system (no loader), and the stb headers for
# reading images and writing PNG screenshots (their implementations are compiled in our sources).
pkg_check_modules(GLES REQUIRED IMPORTED_TARGET glesv2 egl)
find_path(STB_INCLUDE_DIR stb_image_write.h PATH_SUFFIXES stb REQUIRED)
