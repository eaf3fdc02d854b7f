# Language level, warnings, sanitizers and build accelerators.

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)

add_compile_options(-Wall -Wextra)
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
    # This compiler sees an overlap wherever a literal is put in front of a string.
    add_compile_options(-Wno-restrict)
endif()
if(DEFINED ENV{CI})
    set(CMAKE_COMPILE_WARNING_AS_ERROR ON CACHE BOOL "Treat warnings as errors")
endif()

if(ORVO_SANITIZE)
    add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
    add_compile_definitions(_GLIBCXX_ASSERTIONS)
    add_link_options(-fsanitize=address,undefined)
endif()

if(ORVO_FUZZ)
    # The fuzz targets link libFuzzer's main; everything else only carries its coverage counters.
    add_compile_options(-fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
    add_link_options(-fsanitize=address,undefined)
endif()

find_program(ORVO_CCACHE ccache)
if(ORVO_CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER ${ORVO_CCACHE})
endif()

find_program(ORVO_MOLD mold)
if(ORVO_MOLD)
    add_link_options(-fuse-ld=mold)
endif()
