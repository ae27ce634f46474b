# Fails unless the newest entry of CHANGELOG is for VERSION.
file(STRINGS "${CHANGELOG}" first LIMIT_COUNT 1)
if(NOT first MATCHES "^quorvin \\(${VERSION}\\) ")
    message(FATAL_ERROR "${CHANGELOG} starts with \"${first}\", not with an entry for ${VERSION}")
endif()
