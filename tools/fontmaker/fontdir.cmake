# The folder of Debian's fonts-dejavu-core (QUARTER_FONT_DIR), found once for both makers.
if(NOT QUARTER_FONT_DIR)
  find_file(QUARTER_DEJAVU_SANS DejaVuSans.ttf PATHS /usr/share/fonts/truetype/dejavu REQUIRED NO_DEFAULT_PATH)
  get_filename_component(QUARTER_FONT_DIR ${QUARTER_DEJAVU_SANS} DIRECTORY)
  set(QUARTER_FONT_DIR ${QUARTER_FONT_DIR} CACHE PATH "Folder of the DejaVu fonts" FORCE)
endif()
