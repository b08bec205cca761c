# One warning set for every target of the project.
add_library(project_warnings INTERFACE)
target_compile_options(project_warnings INTERFACE -Wall -Wextra -Wno-missing-field-initializers)
# g++ 12 reports std::string concatenation in optimised builds as overlapping memcpy (GCC bug
# 105329, a false positive inside libstdc++).
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
  target_compile_options(project_warnings INTERFACE -Wno-restrict)
endif()
# The web toolchain's libc++ has only <experimental/coroutine> (engine/routines/Coroutine.h), whose
# traits its clang marks as deprecated in every coroutine it compiles.
if(EMSCRIPTEN)
  target_compile_options(project_warnings INTERFACE -Wno-deprecated-experimental-coroutine)
endif()
