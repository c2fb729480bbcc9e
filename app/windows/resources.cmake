# The Windows exe's resources: version, icon and manifest (dms2dd.rc.in).
# Included by app/CMakeLists.txt on Windows, after the dms2dd target exists;
# included rather than added as a folder so that the icon's custom command
# lives in the same folder as the target that compiles it.

set(windows_dir ${CMAKE_CURRENT_LIST_DIR})
set(windows_out ${CMAKE_CURRENT_BINARY_DIR}/windows)

include(${PROJECT_SOURCE_DIR}/cmake/copyright.cmake)

# The icon is made from the PNGs the Debian build installs, so that there is
# one place for it. Sizes up to 48 px go in as 32-bit bitmaps with alpha,
# which every icon reader knows; 256 px goes in as PNG, as Windows expects.
find_program(ICOTOOL_EXECUTABLE icotool REQUIRED)
set(DMS2DD_ICO ${windows_out}/dms2dd.ico)
set(ico_pngs "")
foreach(size IN ITEMS 16 24 32 48)
    list(APPEND ico_pngs ${PROJECT_SOURCE_DIR}/desktop/icons/dms2dd-${size}.png)
endforeach()
set(ico_png_256 ${PROJECT_SOURCE_DIR}/desktop/icons/dms2dd-256.png)
add_custom_command(
    OUTPUT ${DMS2DD_ICO}
    COMMAND ${ICOTOOL_EXECUTABLE} --create --output=${DMS2DD_ICO}
        ${ico_pngs} --raw=${ico_png_256}
    DEPENDS ${ico_pngs} ${ico_png_256}
    COMMENT "Making the exe's icon from desktop/icons"
    VERBATIM)

set(DMS2DD_MANIFEST ${windows_out}/dms2dd.manifest)
configure_file(${windows_dir}/dms2dd.manifest ${DMS2DD_MANIFEST} @ONLY)
configure_file(${windows_dir}/dms2dd.rc.in ${windows_out}/dms2dd.rc @ONLY)

# windres reads the icon and the manifest itself: the object is compiled
# again when either changes.
set_source_files_properties(${windows_out}/dms2dd.rc PROPERTIES
    OBJECT_DEPENDS "${DMS2DD_ICO};${DMS2DD_MANIFEST}")
target_sources(dms2dd PRIVATE ${windows_out}/dms2dd.rc)
# The installer shows the same icon in Apps and features (package/windows).
set_property(TARGET dms2dd PROPERTY DMS2DD_ICON ${DMS2DD_ICO})
