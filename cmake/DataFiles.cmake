# Places the data folders beside the executables; the program reads them from its own folder.
add_custom_target(partivo_data ALL
  COMMAND ${CMAKE_COMMAND} -E make_directory ${PARTIVO_BIN_DIR}/DataFile
  COMMAND ${CMAKE_COMMAND} -E copy_directory ${CMAKE_SOURCE_DIR}/data/HelpFile ${PARTIVO_BIN_DIR}/HelpFile
  COMMAND ${CMAKE_COMMAND} -E copy_directory ${CMAKE_SOURCE_DIR}/data/HelpFiles ${PARTIVO_BIN_DIR}/HelpFiles
  COMMAND ${CMAKE_COMMAND} -E copy_directory ${CMAKE_SOURCE_DIR}/data/Images ${PARTIVO_BIN_DIR}/Images
  COMMENT "Copying the data folders beside the program")
add_dependencies(partivo partivo_data)

# The databases are made from the text seeds in data/DataFile, only where none exists yet.
include(${CMAKE_CURRENT_LIST_DIR}/Databases.cmake OPTIONAL)
