# The game finds its content relative to its own file, so the prefix can be anywhere.
install(TARGETS mergehold)
install(DIRECTORY content DESTINATION ${CMAKE_INSTALL_DATADIR}/mergehold)
install(FILES content/Sprites/AppIcon.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps
    RENAME mergehold.svg)

# The desktop entry, written once the prefix is known.
install(CODE "
    set(BINDIR \"${CMAKE_INSTALL_BINDIR}\")
    set(DATADIR \"${CMAKE_INSTALL_DATADIR}\")
    set(TEMPLATE \"${PROJECT_SOURCE_DIR}/packaging/mergehold.desktop.in\")
    set(ENTRY \"${PROJECT_BINARY_DIR}/packaging/mergehold.desktop\")
    include(\"${PROJECT_SOURCE_DIR}/cmake/DesktopEntry.cmake\")
")
