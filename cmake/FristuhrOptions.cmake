# Compiler settings every target of the project shares, carried by one INTERFACE target.
add_library(fristuhr_options INTERFACE)
add_library(Fristuhr::options ALIAS fristuhr_options)
target_compile_features(fristuhr_options INTERFACE cxx_std_20)
set(CMAKE_CXX_EXTENSIONS OFF)
target_compile_options(fristuhr_options INTERFACE -Wall -Wextra -Wpedantic -Wshadow -Wnon-virtual-dtor)
target_compile_definitions(fristuhr_options INTERFACE
    QT_NO_CAST_FROM_ASCII QT_NO_CAST_TO_ASCII QT_NO_URL_CAST_FROM_STRING QT_NO_NARROWING_CONVERSIONS_IN_CONNECT
    QT_NO_KEYWORDS QT_NO_FOREACH)

if(FRISTUHR_FUZZ)
    # Every library is instrumented for coverage; only the fuzz targets link libFuzzer's main.
    list(APPEND FRISTUHR_SANITIZER_FLAGS -fsanitize=fuzzer-no-link)
    set(FRISTUHR_SANITIZE ON)
endif()

if(FRISTUHR_SANITIZE)
    list(APPEND FRISTUHR_SANITIZER_FLAGS -fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
    target_compile_options(fristuhr_options INTERFACE ${FRISTUHR_SANITIZER_FLAGS} -O1)
    target_link_options(fristuhr_options INTERFACE ${FRISTUHR_SANITIZER_FLAGS})
endif()
