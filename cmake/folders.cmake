# One folder of src/ is one library.

add_library(qorb_precompiled OBJECT ${CMAKE_CURRENT_LIST_DIR}/precompiled.cpp)
target_link_libraries(qorb_precompiled PRIVATE Qt6::Widgets)
target_precompile_headers(qorb_precompiled PRIVATE
    <algorithm> <functional> <map> <memory> <optional> <span> <variant> <vector>
    <QAbstractTableModel> <QApplication> <QBoxLayout> <QCheckBox> <QComboBox> <QDate> <QDialog> <QLabel>
    <QLineEdit> <QMainWindow> <QPointer> <QPushButton> <QRadioButton> <QTableView>)

# qorb_folder(<folder> [USES <folder>...] [LINKS <library>...])
#
# Makes the library qorb_<last name of the folder> of every source in the folder but main.cpp. The folder
# may include its own headers and those of the folders it USES, directly or not; any other include fails
# the build.
function(qorb_folder folder)
    cmake_parse_arguments(ARG "" "" "USES;LINKS" ${ARGN})
    cmake_path(GET folder FILENAME name)
    set(target qorb_${name})

    file(GLOB sources CONFIGURE_DEPENDS ${folder}/*.cpp ${folder}/*.h)
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    add_library(${target} STATIC ${sources} ${PROJECT_SOURCE_DIR}/cmake/precompiled.cpp)
    target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${target} PUBLIC ${ARG_LINKS})

    set(allowed ${folder})
    foreach(used IN LISTS ARG_USES)
        cmake_path(GET used FILENAME used_name)
        target_link_libraries(${target} PUBLIC qorb_${used_name})
        get_target_property(inherited qorb_${used_name} QORB_ALLOWED_FOLDERS)
        list(APPEND allowed ${inherited})
    endforeach()
    list(REMOVE_DUPLICATES allowed)
    set_target_properties(${target} PROPERTIES QORB_ALLOWED_FOLDERS "${allowed}")

    add_custom_command(TARGET ${target} PRE_LINK VERBATIM
        COMMAND ${CMAKE_COMMAND} -DFOLDER=${CMAKE_CURRENT_SOURCE_DIR}/${folder} "-DALLOWED=${allowed}"
                -P ${PROJECT_SOURCE_DIR}/cmake/check_includes.cmake)

    if("platform/forms" IN_LIST allowed)
        target_precompile_headers(${target} REUSE_FROM qorb_precompiled)
    endif()
endfunction()
