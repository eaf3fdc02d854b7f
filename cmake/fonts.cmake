# orvo_fonts(<target> <NAME.FNT> <X11 font> [<NAME.FNT> <X11 font>]...)
#
# Converts X11 bitmap fonts into font files beside the programs, and compiles the same bytes into
# the target. Set ORVO_FONT_DIRECTORIES when the X11 fonts are kept in an unusual place.
set(ORVO_FONT_DIRECTORIES /usr/share/fonts/X11 /usr/share/X11/fonts /usr/share/fonts
    CACHE STRING "Where the 75dpi and misc folders of the X11 bitmap fonts are")

function(orvo_fonts target)
    find_package(Freetype REQUIRED)
    set(raster ${PROJECT_SOURCE_DIR}/host/raster)
    add_executable(font_converter ${raster}/tools/font_converter.cpp ${raster}/font.cpp)
    target_include_directories(font_converter PRIVATE ${PROJECT_SOURCE_DIR})
    target_link_libraries(font_converter PRIVATE Freetype::Freetype)
    set_target_properties(font_converter PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR})

    set(pairs ${ARGN})
    while(pairs)
        list(POP_FRONT pairs name font)
        find_file(ORVO_FONT_${font} NAMES ${font}-ISO8859-1.pcf.gz ${font}-ISO8859-1.pcf
            PATHS ${ORVO_FONT_DIRECTORIES} PATH_SUFFIXES 75dpi misc NO_DEFAULT_PATH REQUIRED)
        list(APPEND arguments ${name} ${ORVO_FONT_${font}})
        list(APPEND inputs ${ORVO_FONT_${font}})
        list(APPEND outputs ${CMAKE_RUNTIME_OUTPUT_DIRECTORY}/${name})
    endwhile()

    set(source ${CMAKE_CURRENT_BINARY_DIR}/built_in_fonts.cpp)
    add_custom_command(OUTPUT ${source} ${outputs}
        COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_RUNTIME_OUTPUT_DIRECTORY}
        COMMAND font_converter ${source} ${CMAKE_RUNTIME_OUTPUT_DIRECTORY} ${arguments}
        DEPENDS font_converter ${inputs}
        COMMENT "Converting the fonts"
        VERBATIM)
    target_sources(${target} PRIVATE ${source})
endfunction()
