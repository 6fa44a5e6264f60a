# Every system library the game links, found once. All come from Debian's archive
# (scripts/install-deps.sh); nothing is downloaded at configure or build time.
find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)

find_package(SQLite3 REQUIRED)
find_package(nlohmann_json 3 REQUIRED)
find_package(TBB REQUIRED)
find_package(SDL2 REQUIRED)

if(TAMBLO_TESTS)
  find_package(GTest REQUIRED)
  include(GoogleTest)
endif()
if(TAMBLO_BENCH)
  find_package(benchmark REQUIRED)
endif()
