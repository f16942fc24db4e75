# cmake -DSRC=<dir> -DDST=<dir> -P copy_if_present.cmake: copies a folder when it exists,
# so a tree without audio builds as well as one with it.
if(EXISTS "${SRC}")
  file(COPY "${SRC}/" DESTINATION "${DST}")
endif()
