# Writes one seed of the tables fuzz target: the loader's name on the first line, then the
# table's file as it stands in content/tables (the target packs it).
# usage: cmake -DLOADER=itemconf -DTABLE=content/tables/itemconf.xml -DSEED=out -P table_seed.cmake
file(READ ${TABLE} content)
file(WRITE ${SEED} "${LOADER}\n${content}")
