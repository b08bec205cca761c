# The engine's libraries for the WebAssembly build. emcc must not see /usr/include whole (its
# own libc would clash with the system's), so scripts/web links each header-only library into a
# folder of its own (DUVEVIDI_WEB_INCLUDES) and builds Bullet for wasm (DUVEVIDI_WEB_BULLET).
set(DUVEVIDI_WEB_INCLUDES "" CACHE PATH "Folder holding nlohmann/, glm/ and stb/ for emcc")
set(DUVEVIDI_WEB_BULLET "" CACHE PATH "Bullet built for wasm: include/ and lib/")
foreach(folder DUVEVIDI_WEB_INCLUDES DUVEVIDI_WEB_BULLET)
  if(NOT IS_DIRECTORY "${${folder}}")
    message(FATAL_ERROR "${folder} ('${${folder}}') is not a folder; scripts/web sets it up")
  endif()
endforeach()

add_library(web_headers INTERFACE)
target_include_directories(web_headers SYSTEM INTERFACE ${DUVEVIDI_WEB_INCLUDES} ${DUVEVIDI_WEB_INCLUDES}/stb)

add_library(bullet_physics INTERFACE)
target_include_directories(bullet_physics SYSTEM INTERFACE ${DUVEVIDI_WEB_BULLET}/include)
target_link_libraries(bullet_physics INTERFACE ${DUVEVIDI_WEB_BULLET}/lib/libBulletDynamics.a
  ${DUVEVIDI_WEB_BULLET}/lib/libBulletCollision.a ${DUVEVIDI_WEB_BULLET}/lib/libLinearMath.a)
