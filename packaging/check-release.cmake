# Fails unless METAINFO has a <release> entry for VERSION.
file(READ "${METAINFO}" text)
string(FIND "${text}" "<release version=\"${VERSION}\"" at)
if(at EQUAL -1)
    message(FATAL_ERROR "${METAINFO} has no <release version=\"${VERSION}\"> entry")
endif()
