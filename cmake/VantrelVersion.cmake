# Version stamps of the program's binaries. Linux binaries carry no version resource, so
# each stamped binary holds one version block: the text
#   "VANTREL-VERSION-BLOCK;FileVersion=<a.b.c.build>;ProductVersion=<a.b.c.build>;Build=C<5 digits>;END"
# which readers find by scanning the file for its prefix.
function(vantrel_stamp_version target)
    set(version "${PROJECT_VERSION_MAJOR}.${PROJECT_VERSION_MINOR}.${PROJECT_VERSION_PATCH}.${VANTREL_BUILD_NUMBER}")
    string(LENGTH "${VANTREL_BUILD_NUMBER}" digits)
    set(build "${VANTREL_BUILD_NUMBER}")
    while(digits LESS 5)
        string(PREPEND build "0")
        math(EXPR digits "${digits} + 1")
    endwhile()
    set(file ${CMAKE_CURRENT_BINARY_DIR}/${target}_version_block.cpp)
    file(WRITE ${file}.in
"// Generated: the version block of ${target}.
extern \"C\" __attribute__((used, visibility(\"default\"))) const char vantrel_version_block_${target}[] =
    \"VANTREL-VERSION-BLOCK;FileVersion=${version};ProductVersion=${version};Build=C${build};END\";
")
    configure_file(${file}.in ${file} COPYONLY)
    target_sources(${target} PRIVATE ${file})
endfunction()
