# Refuses an include of SQLite or CUPS outside the code that owns it. Their headers lie on
# the compiler's default include path, where the build's links cannot hide them; every
# other library reaches a layer only through its links.
#
#   cmake -DSOURCE_DIR=<project root> -P CheckIncludes.cmake
if(NOT DEFINED SOURCE_DIR)
  message(FATAL_ERROR "CheckIncludes.cmake: SOURCE_DIR is not set")
endif()

# Pairs of a header (as written between <> or "") and the files that may include it.
set(headers "sqlite3(ext)?\\.h" "cups/.*")
set(owners "^src/(data/|platform/Database\\.(h|cpp)$)" "^src/(printing/|platform/Printers\\.(h|cpp)$)")
set(names "SQLite: only platform/Database and data/" "CUPS: only printing/ and platform/Printers")

file(GLOB_RECURSE files RELATIVE "${SOURCE_DIR}" "${SOURCE_DIR}/src/*")
list(SORT files)
set(refused "")
foreach(file IN LISTS files)
  file(STRINGS "${SOURCE_DIR}/${file}" lines REGEX "^[ \t]*#[ \t]*include")
  foreach(line IN LISTS lines)
    foreach(i RANGE 1)
      list(GET headers ${i} header)
      list(GET owners ${i} owner)
      if(line MATCHES "^[ \t]*#[ \t]*include[ \t]*[<\"](${header})[>\"]" AND NOT file MATCHES "${owner}")
        list(GET names ${i} name)
        string(APPEND refused "\n  ${file}: ${line}  (${name})")
      endif()
    endforeach()
  endforeach()
endforeach()
if(refused)
  message(FATAL_ERROR "Includes outside the layers that own them:${refused}")
endif()
