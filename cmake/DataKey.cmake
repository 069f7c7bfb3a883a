# The key of the enciphered data files. The packer links the same cipher as the library, so they always share it.
set(LUMIDOR_DATA_KEY "LittleLampsAglow" CACHE STRING "Hides the stages and protects nothing: 16 printable ASCII characters")

string(LENGTH "${LUMIDOR_DATA_KEY}" key_length)
if(NOT key_length EQUAL 16 OR NOT LUMIDOR_DATA_KEY MATCHES "^[ -~]+$")
    message(FATAL_ERROR "LUMIDOR_DATA_KEY must be exactly 16 printable ASCII characters.")
endif()

# As character codes, so that no character of the key needs quoting on its way to the compiler.
string(HEX "${LUMIDOR_DATA_KEY}" LUMIDOR_DATA_KEY_HEX)
string(REGEX REPLACE "(..)" "0x\\1," LUMIDOR_DATA_KEY_BYTES "${LUMIDOR_DATA_KEY_HEX}")
