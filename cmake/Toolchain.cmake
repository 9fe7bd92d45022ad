if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang" OR CMAKE_CXX_COMPILER_VERSION VERSION_LESS 19)
  # GCC 12 frees a temporary inside co_await twice, and rejects a braced list there.
  message(FATAL_ERROR "Trekko needs clang 19 or newer. Use ./run, or `cmake --preset release`.")
endif()

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)

# Relative paths let several checkouts share one cache.
find_program(CCACHE ccache)
if(CCACHE)
  set(CMAKE_CXX_COMPILER_LAUNCHER
      env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1 ${CCACHE})
endif()

add_compile_options(-Wall -Wextra -Werror -Wno-missing-field-initializers
                    -Wno-missing-designated-field-initializers)

# The same seed gives the same game on every processor only if no operations are fused.
add_compile_options(-ffp-contract=off)
add_link_options(-fuse-ld=mold)

option(TREKKO_SANITIZE "Build with the address and undefined-behaviour sanitizers" OFF)
option(TREKKO_FUZZ "Build trekko-fuzz, with every source instrumented for coverage" OFF)
if(TREKKO_FUZZ)
  set(TREKKO_SANITIZE ON)
  add_compile_options(-fsanitize=fuzzer-no-link)
  add_link_options(-fsanitize=fuzzer-no-link)
endif()
if(TREKKO_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=all
                      -fno-omit-frame-pointer)
  add_link_options(-fsanitize=address,undefined)
endif()

# libstdc++ 12 trips over one of its own deprecations inside std::stable_sort.
add_compile_options(-Wno-deprecated-declarations)
