# orvo_floor(<name> DIRECTORY <folder> [WIDE] [NEEDS <target>...] [PRIVATE <target>...])
#
# Makes the static library orvo_<name> from every source below the folder. A floor links only the
# floors below it, and so do its tests, so a call upwards does not link. Sub-folders named "tools"
# hold build-time programs and are not part of the library. WIDE builds it with 16-bit characters,
# and only then are the sub-folders named "wide" part of it.
function(orvo_floor name)
    cmake_parse_arguments(PARSE_ARGV 1 floor "WIDE" "DIRECTORY" "NEEDS;PRIVATE")
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} ${floor_DIRECTORY}/*.cpp)
    list(FILTER sources EXCLUDE REGEX "/tools/")
    if(NOT floor_WIDE)
        list(FILTER sources EXCLUDE REGEX "/wide/")
    endif()

    add_library(orvo_${name} STATIC ${sources})
    target_compile_features(orvo_${name} PUBLIC cxx_std_20)
    target_include_directories(orvo_${name} PUBLIC
        $<BUILD_INTERFACE:${PROJECT_SOURCE_DIR}>
        $<BUILD_INTERFACE:${PROJECT_SOURCE_DIR}/framework>)
    target_link_libraries(orvo_${name} PUBLIC ${floor_NEEDS} PRIVATE ${floor_PRIVATE})
    if(floor_WIDE)
        target_compile_definitions(orvo_${name} PUBLIC QEL_WIDE)
    endif()
endfunction()
