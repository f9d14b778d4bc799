# The libraries the core uses in place of code of its own, from Debian 12's packages (or vcpkg's
# on Windows): nlohmann-json reads GOG's info files.
# Included from the top-level CMakeLists.txt once the qvcore target is made.

find_package(nlohmann_json 3.9 CONFIG QUIET)
if(NOT nlohmann_json_FOUND)
  message(FATAL_ERROR "nlohmann-json (3.9 or later) not found: install nlohmann-json3-dev "
                      "(Debian: apt-get install nlohmann-json3-dev; vcpkg: nlohmann-json)")
endif()

target_link_libraries(qvcore PRIVATE nlohmann_json::nlohmann_json)
