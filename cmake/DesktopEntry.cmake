# Run by `cmake --install`: writes the desktop entry, which names the program by its full path, known only once
# `--prefix` has been given. Expects BINDIR, the programs' folder under the prefix, TEMPLATE and ENTRY, the file written
# before it is installed.

# A relative prefix is taken from the folder that the install runs in, as it is for every other file.
cmake_path(ABSOLUTE_PATH CMAKE_INSTALL_PREFIX OUTPUT_VARIABLE prefix)
cmake_path(ABSOLUTE_PATH BINDIR BASE_DIRECTORY "${prefix}" NORMALIZE OUTPUT_VARIABLE bin)

# The value of `Exec` is quoted, and inside the quotes a backslash goes before each of these; a literal % is doubled.
set(PROGRAM "${bin}/mergehold")
foreach(reserved "\\" "\"" "`" "$")
    string(REPLACE "${reserved}" "\\${reserved}" PROGRAM "${PROGRAM}")
endforeach()
string(REPLACE "%" "%%" PROGRAM "${PROGRAM}")
# The value is read as a string before its quotes are: each backslash is doubled, and a newline, tab or carriage
# return is written as a backslash and a letter.
string(REPLACE "\\" "\\\\" PROGRAM "${PROGRAM}")
string(REPLACE "\n" "\\n" PROGRAM "${PROGRAM}")
string(REPLACE "\t" "\\t" PROGRAM "${PROGRAM}")
string(REPLACE "\r" "\\r" PROGRAM "${PROGRAM}")

configure_file("${TEMPLATE}" "${ENTRY}" @ONLY)
file(INSTALL "${ENTRY}" DESTINATION "${CMAKE_INSTALL_PREFIX}/${DATADIR}/applications")
