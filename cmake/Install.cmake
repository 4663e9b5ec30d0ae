# The game finds its content relative to its own file, so the prefix can be anywhere.
install(TARGETS mergehold)
install(DIRECTORY content DESTINATION ${CMAKE_INSTALL_DATADIR}/mergehold)
install(FILES content/Sprites/AppIcon.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps
    RENAME mergehold.svg)
install(FILES packaging/mergehold.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
