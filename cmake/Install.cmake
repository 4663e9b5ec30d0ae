# The game finds its content relative to its own file, so the prefix can be anywhere.
install(TARGETS mergehold)
install(DIRECTORY content DESTINATION ${CMAKE_INSTALL_DATADIR}/mergehold)
install(FILES content/Sprites/AppIcon.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps
    RENAME mergehold.svg)

# The desktop entry names the program by its full path, which is known only once `--prefix` has been given.
install(CODE "
    set(bin \"${CMAKE_INSTALL_BINDIR}\")
    cmake_path(ABSOLUTE_PATH bin BASE_DIRECTORY \"\${CMAKE_INSTALL_PREFIX}\" NORMALIZE)
    set(PROGRAM \"\${bin}/mergehold\")
    configure_file(\"${PROJECT_SOURCE_DIR}/packaging/mergehold.desktop.in\"
                   \"${PROJECT_BINARY_DIR}/packaging/mergehold.desktop\" @ONLY)
    file(INSTALL \"${PROJECT_BINARY_DIR}/packaging/mergehold.desktop\"
         DESTINATION \"\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_DATADIR}/applications\")
")
