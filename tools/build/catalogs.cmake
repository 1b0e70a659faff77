# Compiling the message catalogs po/<lang>.po into <dir>/<lang>/LC_MESSAGES/mirandel.mo: for the desktop's
# build tree (and its installation) and for the browser page's file system alike.
find_program(MSGFMT_EXECUTABLE msgfmt REQUIRED)

# Sets outVar to the compiled catalogs; with a fourth argument, installs each under that folder.
function(mirandel_compile_catalogs poDir outDir outVar)
  file(GLOB poFiles CONFIGURE_DEPENDS ${poDir}/*.po)
  set(moFiles)
  foreach(po ${poFiles})
    get_filename_component(lang ${po} NAME_WE)
    set(mo ${outDir}/${lang}/LC_MESSAGES/mirandel.mo)
    add_custom_command(
      OUTPUT ${mo}
      COMMAND ${CMAKE_COMMAND} -E make_directory ${outDir}/${lang}/LC_MESSAGES
      COMMAND ${MSGFMT_EXECUTABLE} -o ${mo} ${po}
      DEPENDS ${po}
      COMMENT "Compiling the ${lang} catalog")
    list(APPEND moFiles ${mo})
    if(ARGC GREATER 3)
      install(FILES ${mo} DESTINATION ${ARGV3}/${lang}/LC_MESSAGES COMPONENT game)
    endif()
  endforeach()
  set(${outVar} ${moFiles} PARENT_SCOPE)
endfunction()
