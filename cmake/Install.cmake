# What `cmake --install` puts under the prefix: the two programs in bin/, the web view module the
# game opens in lib/bridgetrades/ (found from the program's folder), the assets in
# share/bridgetrades/, the desktop entry, icons, AppStream data, manual pages, licences and the
# backend's systemd unit.

option(BT_INSTALL_STRIP "Strip the installed programs and libraries (their debug data names build folders)" ON)
if(BT_INSTALL_STRIP)
  install(CODE "set(CMAKE_INSTALL_DO_STRIP ON)")
endif()

set(library_permissions OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)
install(TARGETS bridgetrades bridgetrades-backend RUNTIME DESTINATION bin)
# Debian looks for games in games/ (on its PATH); the game itself stays in bin/ beside the backend.
install(CODE "file(MAKE_DIRECTORY \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/games\")
  file(CREATE_LINK ../bin/bridgetrades \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/games/bridgetrades\" SYMBOLIC)")
install(TARGETS engine_webview_gtk LIBRARY DESTINATION ${BT_PRIVATE_LIBRARY_DIR} PERMISSIONS ${library_permissions})
install(DIRECTORY ${BT_ASSETS_DIR}/ DESTINATION ${BT_DATA_DIR})

set(packaging ${CMAKE_SOURCE_DIR}/packaging)
set(app_id org.bridgetrades.BridgeTrades)
install(FILES ${packaging}/${app_id}.desktop DESTINATION share/applications)
install(FILES ${packaging}/${app_id}.metainfo.xml DESTINATION share/metainfo)
foreach(size 16 22 24 32 48 64 128 256 512)
  install(FILES ${packaging}/icons/${size}x${size}/bridgetrades.png DESTINATION share/icons/hicolor/${size}x${size}/apps)
endforeach()

# Manual pages from the programs' own --help and --version, so they never disagree with them.
find_program(HELP2MAN help2man REQUIRED)
set(manual_pages)
foreach(page "bridgetrades;6;a rapid run of construction minigames"
             "bridgetrades-backend;8;the local account backend of Bridge Trades")
  list(GET page 0 program)
  list(GET page 1 section)
  list(GET page 2 summary)
  set(manual ${CMAKE_BINARY_DIR}/man/${program}.${section}.gz)
  add_custom_command(OUTPUT ${manual}
    COMMAND ${CMAKE_COMMAND} -DHELP2MAN=${HELP2MAN} -DPROGRAM=$<TARGET_FILE:${program}> -DSECTION=${section}
            "-DSUMMARY=${summary}" -DOUTPUT=${manual} -P ${CMAKE_SOURCE_DIR}/cmake/ManualPage.cmake
    DEPENDS ${program} ${CMAKE_SOURCE_DIR}/cmake/ManualPage.cmake
    COMMENT "Writing the manual page of ${program}")
  install(FILES ${manual} DESTINATION share/man/man${section})
  list(APPEND manual_pages ${manual})
endforeach()
# Sanitizer and fuzzing builds are never installed: they do not run their instrumented programs for pages.
if(BT_SANITIZE OR BT_BUILD_FUZZ)
  add_custom_target(manual_pages DEPENDS ${manual_pages})
else()
  add_custom_target(manual_pages ALL DEPENDS ${manual_pages})
endif()

# Debian's names for the licence and the history, which other systems read as well.
set(doc_dir share/doc/bridgetrades)
set(changelog ${CMAKE_BINARY_DIR}/packaging/changelog.gz)
configure_file(${packaging}/changelog.in ${CMAKE_BINARY_DIR}/packaging/changelog @ONLY)
add_custom_command(OUTPUT ${changelog}
  COMMAND gzip -9n -c ${CMAKE_BINARY_DIR}/packaging/changelog > ${changelog}
  DEPENDS ${CMAKE_BINARY_DIR}/packaging/changelog)
add_custom_target(changelog ALL DEPENDS ${changelog})
install(FILES ${packaging}/copyright ${changelog} DESTINATION ${doc_dir})

# The unit names the installed backend, so it is written for the prefix installed to.
install(CODE "set(BT_INSTALLED_BINDIR \"\${CMAKE_INSTALL_PREFIX}/bin\")
  configure_file(\"${packaging}/bridgetrades-backend.service.in\" \"${CMAKE_BINARY_DIR}/packaging/bridgetrades-backend.service\" @ONLY)")
install(FILES ${CMAKE_BINARY_DIR}/packaging/bridgetrades-backend.service DESTINATION lib/systemd/system)
