# Every library the client builds on; all come from Debian's packages (scripts/setup).
find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(ZLIB REQUIRED)
find_package(SQLite3 REQUIRED)
find_package(OpenSSL REQUIRED)
find_package(CURL REQUIRED)
find_package(pugixml REQUIRED)
find_package(nlohmann_json REQUIRED)
find_package(Protobuf REQUIRED)
find_package(GTest REQUIRED)
find_package(benchmark REQUIRED)
find_package(SDL2 REQUIRED)
pkg_check_modules(PCRE2 REQUIRED IMPORTED_TARGET libpcre2-8)
pkg_check_modules(SDL2_TTF REQUIRED IMPORTED_TARGET SDL2_ttf)
pkg_check_modules(SDL2_IMAGE REQUIRED IMPORTED_TARGET SDL2_image)

# Standalone Asio is header-only.
find_path(ASIO_INCLUDE_DIR asio.hpp REQUIRED)
add_library(vexar_asio INTERFACE)
target_include_directories(vexar_asio SYSTEM INTERFACE ${ASIO_INCLUDE_DIR})
target_compile_definitions(vexar_asio INTERFACE ASIO_STANDALONE ASIO_NO_DEPRECATED)
target_link_libraries(vexar_asio INTERFACE Threads::Threads)

# Debian builds cpp-httplib as a shared library; its compile definitions (TLS, compression)
# change the layout of its classes, so they come from its pkg-config file with the library.
pkg_check_modules(HTTPLIB REQUIRED IMPORTED_TARGET cpp-httplib)
add_library(vexar_httplib INTERFACE)
target_link_libraries(vexar_httplib INTERFACE PkgConfig::HTTPLIB Threads::Threads)
