# The two databases beside the program are made from the text seeds in data/DataFile by
# partivo_makedb, which leaves a database that exists already untouched: the records a user has
# added or changed survive every rebuild. To start again from the seeds, delete the file.
add_executable(partivo_makedb ${CMAKE_SOURCE_DIR}/tools/MakeDatabase.cpp)
target_link_libraries(partivo_makedb PRIVATE partivo_recordset)

set(PARTIVO_SEEDS ${CMAKE_SOURCE_DIR}/data/DataFile)
add_custom_target(partivo_databases
  COMMAND partivo_makedb ${PARTIVO_SEEDS}/PvChemDB.seed Chemicals ${PARTIVO_BIN_DIR}/DataFile/PvChemDB.mdb
  COMMAND partivo_makedb ${PARTIVO_SEEDS}/PvEnv.seed Env ${PARTIVO_BIN_DIR}/DataFile/PvEnv.mdb
  DEPENDS partivo_makedb ${PARTIVO_SEEDS}/PvChemDB.seed ${PARTIVO_SEEDS}/PvEnv.seed
  COMMENT "Making the databases that do not exist yet from their seeds"
  VERBATIM)
add_dependencies(partivo_data partivo_databases)
