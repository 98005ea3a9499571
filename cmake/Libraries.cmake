# The installed libraries, grouped by who may use them. packages.txt names their packages.

find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)

# An interface library made of pkg-config modules.
function(add_library_group name)
  pkg_check_modules(${name} REQUIRED QUIET IMPORTED_TARGET GLOBAL ${ARGN})
  add_library(${name} INTERFACE)
  target_link_libraries(${name} INTERFACE PkgConfig::${name})
endfunction()

# Lua is the C++ build, so that a script error unwinds destructors.
add_library_group(common_libraries fmt lua5.4-c++ zlib libcrypto libutf8proc pugixml)
target_link_libraries(common_libraries INTERFACE Threads::Threads)

add_library_group(platform_libraries sdl2 glesv2 freetype2 fontconfig stb tinygltf bullet libzip libcurl)

# The video libraries are loaded when the first video plays, so only their headers are used here.
pkg_check_modules(video_libraries REQUIRED QUIET libavformat libavcodec libavutil libswscale libswresample)
target_include_directories(platform_libraries SYSTEM INTERFACE ${video_libraries_INCLUDE_DIRS})
target_compile_options(platform_libraries INTERFACE ${video_libraries_CFLAGS_OTHER})
target_link_libraries(platform_libraries INTERFACE ${CMAKE_DL_LIBS})

add_library_group(content_libraries libcurl libzip)

add_library_group(script_libraries protobuf msgpack libbson-1.0 libpcre2-8)
target_link_libraries(script_libraries INTERFACE lua5.4-socket lua5.4-filesystem)

# The script half of the socket library goes into the program, as a string literal.
find_file(SOCKET_SCRIPT socket.lua PATHS /usr/share /usr/local/share PATH_SUFFIXES lua/5.4 REQUIRED NO_DEFAULT_PATH)
file(READ ${SOCKET_SCRIPT} socket_script)
file(CONFIGURE OUTPUT generated/socket_script.inc CONTENT "R\"lua(@socket_script@)lua\"\n" @ONLY)
target_include_directories(script_libraries INTERFACE ${PROJECT_BINARY_DIR}/generated)
