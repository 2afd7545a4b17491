# The library, its public headers and the CMake package `kvsigru`. The stand-in goes with it because the library links to
# it, and the emulator so that a program can be tried without a board.
include(GNUInstallDirs)
include(CMakePackageConfigHelpers)

set(package_folder ${CMAKE_INSTALL_LIBDIR}/cmake/kvsigru)

set_target_properties(kvsigru kvemu PROPERTIES INSTALL_RPATH $ORIGIN)
install(TARGETS kvsigru kvemu kvplatform EXPORT kvsigru INCLUDES DESTINATION ${CMAKE_INSTALL_INCLUDEDIR})
install(DIRECTORY include/kvsigr TYPE INCLUDE)
install(FILES emulator/kvemu.h DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}/emulator)

install(EXPORT kvsigru NAMESPACE kvsigru:: FILE kvsigruConfig.cmake DESTINATION ${package_folder})
write_basic_package_version_file(kvsigruConfigVersion.cmake COMPATIBILITY SameMajorVersion)
install(FILES ${PROJECT_BINARY_DIR}/kvsigruConfigVersion.cmake DESTINATION ${package_folder})
