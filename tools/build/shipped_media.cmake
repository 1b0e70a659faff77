# What the browser page and the Windows program both make from a native build of this repository in place
# of the desktop's font stack and MIDI player: the glyph tables of the game's texts and the tunes rendered
# to Ogg Vorbis; and the core of the game both compile, every layer below the front ends. Included by
# web/CMakeLists.txt and windows/CMakeLists.txt after ROOT is set.

file(GLOB_RECURSE CORE_SOURCES CONFIGURE_DEPENDS
  ${ROOT}/src/platform/*.cpp ${ROOT}/src/state/*.cpp ${ROOT}/src/park/*.cpp ${ROOT}/src/story/*.cpp
  ${ROOT}/src/sim/*.cpp ${ROOT}/src/save/*.cpp ${ROOT}/src/ui/*.cpp ${ROOT}/src/screens/*.cpp
  ${ROOT}/src/control/*.cpp)

# The text sizes of the game (9, 12, 20, 34, 60 and 80 points at 96 dpi), and the window's scales above 1,
# each with a glyph table of its own.
set(MIRANDEL_TEXT_SIZES "12,16,27,45,80,107" CACHE STRING "Pixel sizes of the game's text")
set(MIRANDEL_TEXT_SCALES 2 3)
set(MIRANDEL_SOUNDFONT /usr/share/sounds/sf2/TimGM6mb.sf2 CACHE FILEPATH "The SoundFont the tunes are rendered with")

set(MIRANDEL_NATIVE_BUILD "" CACHE PATH "A native build folder of this repository in which glyphgen is built")
set(GENERATED ${MIRANDEL_NATIVE_BUILD}/generated)
set(GLYPHGEN ${MIRANDEL_NATIVE_BUILD}/glyphgen)
foreach(f ${GENERATED}/cp932_table.cpp ${GENERATED}/sprite_sheet_data.cpp ${GENERATED}/window_icon_data.cpp ${GLYPHGEN})
  if(NOT EXISTS ${f})
    message(FATAL_ERROR "${f} is missing: build the target glyphgen in the native build ${MIRANDEL_NATIVE_BUILD}")
  endif()
endforeach()

file(GLOB TEXT_SOURCES CONFIGURE_DEPENDS ${ROOT}/src/*/*.cpp ${ROOT}/src/*/*.h ${ROOT}/po/*.po)
file(GLOB PARK_FILES CONFIGURE_DEPENDS ${ROOT}/assets/DATA/*.DAT)
file(GLOB MEDIA_FILES CONFIGURE_DEPENDS ${ROOT}/assets/media/*)

# Writes the glyph table of the scale: every character the game's texts and sample parks can show.
function(mirandel_glyph_table table scale)
  get_filename_component(dir ${table} DIRECTORY)
  add_custom_command(
    OUTPUT ${table}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${dir}
    COMMAND ${GLYPHGEN} ${table} ${MIRANDEL_TEXT_SIZES} ${scale} ${TEXT_SOURCES} ${PARK_FILES}
    DEPENDS ${GLYPHGEN} ${TEXT_SOURCES} ${PARK_FILES}
    COMMENT "Writing the glyph table of scale ${scale}")
endfunction()

# Renders each tune with the desktop's SoundFont to outDir/<name>.ogg; sets outVar to the files.
function(mirandel_render_tunes outDir outVar)
  file(GLOB tunes CONFIGURE_DEPENDS ${ROOT}/assets/media/*.Mid)
  set(oggFiles)
  foreach(tune ${tunes})
    get_filename_component(stem ${tune} NAME_WE)
    set(ogg ${outDir}/${stem}.ogg)
    add_custom_command(
      OUTPUT ${ogg}
      COMMAND ${CMAKE_COMMAND} -E make_directory ${outDir}
      COMMAND fluidsynth -ni -q -F ${CMAKE_BINARY_DIR}/${stem}.wav -r 44100 ${MIRANDEL_SOUNDFONT} ${tune}
      COMMAND oggenc -Q -q 3 --serial 1 -o ${ogg} ${CMAKE_BINARY_DIR}/${stem}.wav
      DEPENDS ${tune}
      COMMENT "Rendering ${stem} to Ogg Vorbis")
    list(APPEND oggFiles ${ogg})
  endforeach()
  set(${outVar} ${oggFiles} PARENT_SCOPE)
endfunction()
