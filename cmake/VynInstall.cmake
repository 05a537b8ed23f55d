# The device image laid out by `cmake --install`, and the Debian packages CPack makes of it:
# vyn-platform (the stand-in platform and the simulator), vyn-prayer (the prayer-times programs)
# and vyn-homescreen (the home-screen plugins, the settings libraries and hssetting_app).
include_guard(GLOBAL)

function(vyn_install_target target package)
    if(NOT TARGET ${target})
        return()
    endif()
    get_target_property(type ${target} TYPE)
    if(type STREQUAL "EXECUTABLE")
        install(TARGETS ${target} RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR} COMPONENT ${package})
        set_target_properties(${target} PROPERTIES INSTALL_RPATH "$ORIGIN/${VYN_LIBRARY_FROM_BIN}")
    else()
        install(TARGETS ${target} LIBRARY DESTINATION ${VYN_INSTALL_LIBRARY_DIR} COMPONENT ${package})
        set_target_properties(${target} PROPERTIES INSTALL_RPATH "$ORIGIN")
    endif()
    set_target_properties(${target} PROPERTIES VYN_PACKAGE ${package})
endfunction()

foreach(target vyn_platform vyn-homescreen vyn-ctl vyn-device vyn-language vyn-placeholder vyn-alarmd)
    vyn_install_target(${target} platform)
endforeach()
foreach(target prayer_app prayertimes)
    vyn_install_target(${target} prayer)
endforeach()
# Every plugin and settings library, including those added later, goes with hssetting_app; the
# recording plugins of the tests stay in the build.
get_property(home_plugins GLOBAL PROPERTY VYN_HOME_PLUGINS)
get_property(settings_libraries GLOBAL PROPERTY VYN_SETTINGS_LIBRARIES)
set(home_targets hssetting_app ${home_plugins} ${settings_libraries})
list(REMOVE_DUPLICATES home_targets)
foreach(target ${home_targets})
    get_target_property(folder ${target} SOURCE_DIR)
    if(NOT folder MATCHES "^${CMAKE_SOURCE_DIR}/(tests|benchmarks)(/|$)")
        vyn_install_target(${target} homescreen)
    endif()
endforeach()

install(DIRECTORY ${VYN_IMAGE_DIR}/ DESTINATION ${VYN_INSTALL_IMAGE_DIR} COMPONENT platform)
# The alarm daemon starts with the user's session (the package enables the unit).
install(FILES ${CMAKE_SOURCE_DIR}/platform/alarmd/vyn-alarmd.service DESTINATION lib/systemd/user COMPONENT platform)
# The home screen as a session a display manager can start.
install(PROGRAMS ${CMAKE_SOURCE_DIR}/scripts/phone-session.sh DESTINATION ${CMAKE_INSTALL_BINDIR}
        RENAME vyn-phone-session COMPONENT homescreen)
install(FILES ${CMAKE_SOURCE_DIR}/packaging/vyn-phone.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/wayland-sessions
        COMPONENT homescreen)

# Each package's copyright, changelog and manual pages, compressed the way Debian ships them.
set(VYN_DEBIAN_RELEASE 1)
set(VYN_DEBIAN_VERSION "${PROJECT_VERSION}-${VYN_DEBIAN_RELEASE}")
set(packaging_dir ${CMAKE_BINARY_DIR}/packaging)
configure_file(${CMAKE_SOURCE_DIR}/packaging/changelog.in ${packaging_dir}/changelog @ONLY)
set(package_docs ${packaging_dir}/changelog.Debian.gz)
add_custom_command(OUTPUT ${packaging_dir}/changelog.Debian.gz
                   COMMAND gzip -9nc changelog > changelog.Debian.gz
                   DEPENDS ${packaging_dir}/changelog WORKING_DIRECTORY ${packaging_dir} VERBATIM)
set(man_platform vyn-homescreen vyn-alarmd vyn-ctl vyn-device vyn-language vyn-placeholder)
set(man_prayer prayertimes prayer_app)
set(man_homescreen hssetting_app vyn-phone-session)
foreach(package platform prayer homescreen)
    install(FILES ${CMAKE_SOURCE_DIR}/packaging/copyright ${packaging_dir}/changelog.Debian.gz
            DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/doc/vyn-${package} COMPONENT ${package})
    foreach(page ${man_${package}})
        add_custom_command(OUTPUT ${packaging_dir}/${page}.1.gz
                           COMMAND gzip -9nc ${CMAKE_SOURCE_DIR}/packaging/man/${page}.1 > ${page}.1.gz
                           DEPENDS ${CMAKE_SOURCE_DIR}/packaging/man/${page}.1
                           WORKING_DIRECTORY ${packaging_dir} VERBATIM)
        list(APPEND package_docs ${packaging_dir}/${page}.1.gz)
        install(FILES ${packaging_dir}/${page}.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1 COMPONENT ${package})
    endforeach()
endforeach()
add_custom_target(vyn_package_docs ALL DEPENDS ${package_docs})
# Maintainer scripts go by their own names.
configure_file(${CMAKE_SOURCE_DIR}/packaging/platform.postinst ${packaging_dir}/platform/postinst COPYONLY)
configure_file(${CMAKE_SOURCE_DIR}/packaging/platform.postrm ${packaging_dir}/platform/postrm COPYONLY)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME vyn)
set(CPACK_PACKAGE_VENDOR "Vyn phone project")
set(CPACK_PACKAGE_CONTACT "Vyn phone project <dev@vyn.invalid>")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_DEBIAN_PACKAGE_RELEASE ${VYN_DEBIAN_RELEASE})
# Stripped programs with their debugging symbols in -dbgsym packages (taken from the unstripped
# build), and the libraries they use found by dpkg-shlibdeps (the platform library from the
# build, where it is the package's own).
set(CPACK_DEBIAN_DEBUGINFO_PACKAGE ON)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS_PRIVATE_DIRS ${CMAKE_LIBRARY_OUTPUT_DIRECTORY})
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
set(CPACK_DEBIAN_PLATFORM_PACKAGE_CONTROL_EXTRA "${packaging_dir}/platform/postinst;${packaging_dir}/platform/postrm")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_COMPONENTS_ALL platform prayer homescreen)
set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_ENABLE_COMPONENT_DEPENDS ON)
set(CPACK_COMPONENT_PRAYER_DEPENDS platform)
set(CPACK_COMPONENT_HOMESCREEN_DEPENDS platform)
set(CPACK_DEBIAN_PLATFORM_PACKAGE_NAME vyn-platform)
set(CPACK_DEBIAN_PRAYER_PACKAGE_NAME vyn-prayer)
set(CPACK_DEBIAN_HOMESCREEN_PACKAGE_NAME vyn-homescreen)
set(CPACK_COMPONENT_PLATFORM_DESCRIPTION "Phone platform and simulator of the Vyn phone\nThe platform library, the home-screen host, the alarm daemon, vyn-ctl and\nvyn-device, and the device image.")
set(CPACK_COMPONENT_PRAYER_DESCRIPTION "Prayer times for the Vyn phone\nprayer_app (Prayer Times and Islamic Calendar screens) and the prayertimes\ntool.")
set(CPACK_COMPONENT_HOMESCREEN_DESCRIPTION "Home-screen plugins, settings and session of the Vyn phone\nThe home-screen plugins, their settings libraries, hssetting_app, and the\nWayland session that runs the home screen on a phone's panel.")
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
# The programs need the offscreen or xcb platform plugin, the DejaVu font and a session bus.
set(CPACK_DEBIAN_PLATFORM_PACKAGE_DEPENDS
    "libqt6core6 (>= 6.4), libqt6gui6 (>= 6.4), libqt6widgets6 (>= 6.4), libqt6dbus6 (>= 6.4), libqt6xml6 (>= 6.4), qt6-qpa-plugins, fonts-dejavu-core, dbus")
# The system's applications' icons: SVG ones through Qt's SVG icon engine, the theme's index;
# fonts with the Urdu and Bengali letters DejaVu lacks.
set(CPACK_DEBIAN_PLATFORM_PACKAGE_RECOMMENDS "libqt6svg6, hicolor-icon-theme, fonts-noto-ui-core | fonts-noto-core")
set(CPACK_DEBIAN_PRAYER_PACKAGE_DEPENDS "libqt6core6 (>= 6.4), libqt6gui6 (>= 6.4), libqt6widgets6 (>= 6.4), libqt6multimedia6 (>= 6.4)")
# The session runs under a Wayland compositor (cage will not start without Xwayland) through
# Qt's Wayland platform; the alerts of the prayer times come from vyn-prayer.
set(CPACK_DEBIAN_HOMESCREEN_PACKAGE_DEPENDS
    "libqt6core6 (>= 6.4), libqt6gui6 (>= 6.4), libqt6widgets6 (>= 6.4), libqt6xml6 (>= 6.4), cage | sway, qt6-wayland, xwayland")
set(CPACK_DEBIAN_HOMESCREEN_PACKAGE_RECOMMENDS "vyn-prayer")
include(CPack)
