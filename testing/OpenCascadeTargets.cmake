# The OpenCASCADE package's CMake targets name the TBB development links (libtbb.so, libtbbmalloc.so),
# which only a TBB development package installs; OpenCASCADE's own libraries already carry their TBB
# dependency. Drop the link entries whose file is missing, so that every target linking OpenCASCADE
# builds with the runtime packages alone. Target properties are read when the build is generated, so
# this holds for every folder of the tree.
include_guard(GLOBAL)

foreach(occt_target IN LISTS OpenCASCADE_LIBRARIES)
    if(NOT TARGET ${occt_target})
        continue()
    endif()
    get_target_property(occt_links ${occt_target} INTERFACE_LINK_LIBRARIES)
    if(NOT occt_links)
        continue()
    endif()
    set(occt_kept "")
    foreach(link IN LISTS occt_links)
        if(IS_ABSOLUTE "${link}" AND NOT EXISTS "${link}")
            continue()
        endif()
        list(APPEND occt_kept "${link}")
    endforeach()
    set_property(TARGET ${occt_target} PROPERTY INTERFACE_LINK_LIBRARIES "${occt_kept}")
endforeach()
