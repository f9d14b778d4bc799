# The libraries the core uses in place of code of its own, from Debian 12's packages (or vcpkg's
# on Windows): nlohmann-json reads GOG's info files, Nettle gives the SHA-256 of the entry
# folders' keys, xxHash the digest of the catalog file's bytes, pugixml the XML files of other
# launchers' libraries and libarchive unpacks the games that come as archives.
# Included from the top-level CMakeLists.txt once the qvcore target is made.

find_package(nlohmann_json 3.9 CONFIG QUIET)
if(NOT nlohmann_json_FOUND)
  message(FATAL_ERROR "nlohmann-json (3.9 or later) not found: install nlohmann-json3-dev "
                      "(Debian: apt-get install nlohmann-json3-dev; vcpkg: nlohmann-json)")
endif()

find_package(pugixml 1.11 CONFIG QUIET)
if(NOT pugixml_FOUND)
  message(FATAL_ERROR "pugixml (1.11 or later) not found: install libpugixml-dev "
                      "(Debian: apt-get install libpugixml-dev; vcpkg: pugixml)")
endif()

find_package(yaml-cpp 0.6 CONFIG QUIET)
if(NOT yaml-cpp_FOUND)
  message(FATAL_ERROR "yaml-cpp (0.6 or later) not found: install libyaml-cpp-dev "
                      "(Debian: apt-get install libyaml-cpp-dev; vcpkg: yaml-cpp)")
endif()
# Debian's 0.7 names its target yaml-cpp, later versions yaml-cpp::yaml-cpp.
if(TARGET yaml-cpp::yaml-cpp)
  set(QV_YAML_CPP yaml-cpp::yaml-cpp)
else()
  set(QV_YAML_CPP yaml-cpp)
endif()

find_package(SQLite3 3.36 QUIET)
if(NOT SQLite3_FOUND)
  message(FATAL_ERROR "SQLite (3.36 or later) not found: install libsqlite3-dev "
                      "(Debian: apt-get install libsqlite3-dev; vcpkg: sqlite3)")
endif()

# C libraries found by a header and a library (Debian gives xxHash no CMake package):
# qv_find_c_library(<prefix> <header> <library> <Debian package> <vcpkg port>) sets
# <prefix>_INCLUDE_DIR and <prefix>_LIBRARY, or stops with what to install.
function(qv_find_c_library prefix header library debian vcpkg)
  find_path(${prefix}_INCLUDE_DIR ${header})
  find_library(${prefix}_LIBRARY NAMES ${library} lib${library})
  if(NOT ${prefix}_INCLUDE_DIR OR NOT ${prefix}_LIBRARY)
    message(FATAL_ERROR "${library} not found (${header}, lib${library}): install ${debian} "
                        "(Debian: apt-get install ${debian}; vcpkg: ${vcpkg})")
  endif()
endfunction()
qv_find_c_library(QV_NETTLE nettle/sha2.h nettle nettle-dev nettle)
qv_find_c_library(QV_XXHASH xxhash.h xxhash libxxhash-dev xxhash)
qv_find_c_library(QV_ARCHIVE archive.h archive libarchive-dev libarchive)

target_include_directories(qvcore SYSTEM PRIVATE ${QV_NETTLE_INCLUDE_DIR} ${QV_XXHASH_INCLUDE_DIR} ${QV_ARCHIVE_INCLUDE_DIR})
target_link_libraries(qvcore PRIVATE nlohmann_json::nlohmann_json pugixml::pugixml ${QV_YAML_CPP} SQLite::SQLite3
                      ${QV_NETTLE_LIBRARY} ${QV_XXHASH_LIBRARY} ${CMAKE_DL_LIBS})
# libarchive is loaded when the first archive is read (ArchiveLibrary): linked, it and its own
# libraries would add about 1.5 ms to every start. Only its header is used at build time; the
# tests and benchmarks that make archives with its writer link it themselves.
