# Fails when a file in FOLDER includes a project header from outside the ALLOWED folders.
cmake_minimum_required(VERSION 3.25)

file(GLOB files ${FOLDER}/*.cpp ${FOLDER}/*.h)
foreach(file IN LISTS files)
    file(STRINGS ${file} includes REGEX "^#include \".+/")
    foreach(line IN LISTS includes)
        string(REGEX REPLACE "^#include \"(.+)/.*" "\\1" included "${line}")
        if(NOT included IN_LIST ALLOWED)
            message(SEND_ERROR "${file}: this folder may not depend on ${included}/")
        endif()
    endforeach()
endforeach()
