find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(ALSA REQUIRED)
find_package(fmt REQUIRED)
find_package(glm REQUIRED)
find_package(box2d REQUIRED)
find_package(GTest REQUIRED)

pkg_check_modules(httplib REQUIRED IMPORTED_TARGET cpp-httplib)
pkg_check_modules(native REQUIRED IMPORTED_TARGET
                  sdl2 libpng libjpeg glesv2 freetype2 raqm fribidi fontconfig libunibreak yaml-0.1
                  libcurl libzip)

# What only the engine's and the platform's sources may include.
add_library(trekko_libraries INTERFACE)
target_link_libraries(trekko_libraries INTERFACE PkgConfig::native box2d::box2d Threads::Threads
                      ALSA::ALSA)
