# Removes from the assets folder every file that the build no longer packs, so that a renamed or deleted source cannot
# leave an old picture for the game to find.
# Run as `cmake -DASSETS=DIR -DMANIFEST=FILE -DSTAMP=FILE -P PruneAssets.cmake`.
cmake_minimum_required(VERSION 3.22)
file(STRINGS ${MANIFEST} wanted)
file(GLOB_RECURSE stale LIST_DIRECTORIES false ${ASSETS}/*)
list(REMOVE_ITEM stale ${wanted})
foreach(file IN LISTS stale)
    message(STATUS "Removing ${file}, which nothing packs any more")
endforeach()
if(stale)
    file(REMOVE ${stale})
endif()
file(TOUCH ${STAMP})
