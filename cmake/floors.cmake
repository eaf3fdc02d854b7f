# orvo_floor(<name> DIRECTORY <folder> [NEEDS <target>...] [PRIVATE <target>...])
#
# Makes the static library orvo_<name> from every source below the folder. A floor links only the
# floors below it, and so do its tests, so a call upwards does not link. Sub-folders named "tools"
# hold build-time programs and are not part of the library.
function(orvo_floor name)
    cmake_parse_arguments(PARSE_ARGV 1 floor "" "DIRECTORY" "NEEDS;PRIVATE")
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} ${floor_DIRECTORY}/*.cpp)
    list(FILTER sources EXCLUDE REGEX "/tools/")

    add_library(orvo_${name} STATIC ${sources})
    target_compile_features(orvo_${name} PUBLIC cxx_std_20)
    target_include_directories(orvo_${name} PUBLIC
        $<BUILD_INTERFACE:${PROJECT_SOURCE_DIR}>
        $<BUILD_INTERFACE:${PROJECT_SOURCE_DIR}/framework>)
    target_link_libraries(orvo_${name} PUBLIC ${floor_NEEDS} PRIVATE ${floor_PRIVATE})
endfunction()
