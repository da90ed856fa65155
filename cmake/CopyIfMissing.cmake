# Copies SOURCE to DEST unless DEST exists: a first settings file never replaces the user's.
if(NOT EXISTS "${DEST}")
  file(COPY_FILE "${SOURCE}" "${DEST}")
endif()
