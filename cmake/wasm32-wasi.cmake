# Debian's own WebAssembly toolchain: clang and lld with the wasm32-wasi
# builds of wasi-libc, libc++, libc++abi and compiler-rt, all under /usr.
set(CMAKE_SYSTEM_NAME Generic)
set(CMAKE_SYSTEM_PROCESSOR wasm32)

set(triple wasm32-wasi)
set(CMAKE_C_COMPILER clang)
set(CMAKE_CXX_COMPILER clang++)
set(CMAKE_C_COMPILER_TARGET ${triple})
set(CMAKE_CXX_COMPILER_TARGET ${triple})
set(CMAKE_SYSROOT /usr)

# Nothing here can run a test program, so try_compile links nothing; the
# tests built for the module run under Node's WASI.
set(CMAKE_TRY_COMPILE_TARGET_TYPE STATIC_LIBRARY)
# Node 18 still wants the flag; later ones take it and ignore it.
set(CMAKE_CROSSCOMPILING_EMULATOR node --no-warnings --experimental-wasi-unstable-preview1
    "${CMAKE_CURRENT_LIST_DIR}/eseguiwasi.mjs")

# No exceptions to unwind: the wasm32 libc++abi has none. The presets leave
# CMAKE_CXX_FLAGS alone (the warnings are on a target), so these hold; one
# that sets it must repeat them. lld strips the names, and gc-sections drops
# stdio and the rest that nothing calls.
set(CMAKE_CXX_FLAGS_INIT "-fno-exceptions -fno-rtti")
set(CMAKE_EXE_LINKER_FLAGS_INIT "-Wl,--gc-sections -Wl,--strip-all")

# Header-only packages (fast_float) are found where Debian puts them for the
# host; nothing is ever linked from there.
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE BOTH)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE BOTH)

# wasm-ld reads only an archive index that LLVM's own archiver writes.
find_program(CMAKE_AR NAMES llvm-ar llvm-ar-14 REQUIRED)
find_program(CMAKE_RANLIB NAMES llvm-ranlib llvm-ranlib-14 REQUIRED)
