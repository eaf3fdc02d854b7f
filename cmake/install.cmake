# What `cmake --install` puts under its prefix, which may be moved afterwards:
#
#   bin/             the programs
#   share/orvo/      their data, and the framework's (see QEL_DATA_DIRECTORY)
#   include/orvo/    qel.hpp and the headers below it
#   lib/             the libraries, and the package for find_package(Orvo): Orvo::framework, and
#                    Orvo::foundation_wide, the foundation with 16-bit characters
include(CMakePackageConfigHelpers)

set(data_directory share/orvo)
set(package_directory lib/cmake/Orvo)

install(TARGETS lumo32 pelk16 DESTINATION bin)
install(FILES ${CMAKE_RUNTIME_OUTPUT_DIRECTORY}/i18n.vdf ${CMAKE_RUNTIME_OUTPUT_DIRECTORY}/velform.vdf
    DESTINATION ${data_directory})

install(DIRECTORY framework/ host DESTINATION include/orvo
    FILES_MATCHING PATTERN *.hpp PATTERN tools EXCLUDE PATTERN secrets EXCLUDE)

set(floors system raster console foundation platform windows controls containers dialogs application)
list(TRANSFORM floors PREPEND orvo_)
# What a program links: the framework, or the foundation alone with 16-bit characters, on which a program reads
# and uses the code sets that pelk16 makes.
set_target_properties(orvo_application PROPERTIES EXPORT_NAME framework)
set_target_properties(orvo_foundation_wide PROPERTIES EXPORT_NAME foundation_wide)
if(ORVO_SANITIZE)
    foreach(target orvo_application orvo_foundation_wide)
        target_link_options(${target} INTERFACE $<INSTALL_INTERFACE:-fsanitize=address$<COMMA>undefined>)
    endforeach()
endif()
install(TARGETS ${floors} orvo_foundation_wide EXPORT OrvoTargets DESTINATION lib INCLUDES DESTINATION include/orvo)
install(EXPORT OrvoTargets NAMESPACE Orvo:: DESTINATION ${package_directory})

configure_package_config_file(cmake/OrvoConfig.cmake.in OrvoConfig.cmake
    INSTALL_DESTINATION ${package_directory} PATH_VARS data_directory)
write_basic_package_version_file(OrvoConfigVersion.cmake COMPATIBILITY SameMajorVersion)
install(FILES ${PROJECT_BINARY_DIR}/OrvoConfig.cmake ${PROJECT_BINARY_DIR}/OrvoConfigVersion.cmake
    DESTINATION ${package_directory})
