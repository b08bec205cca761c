# The engine and the game are object libraries: every translation unit ends up in each
# executable, so components that register themselves from their own .cpp are never dropped.
function(duvevidi_link_layers target)
  target_link_libraries(${target} PRIVATE duvevidi_game duvevidi_engine project_warnings)
endfunction()

function(duvevidi_link_engine target)
  target_link_libraries(${target} PRIVATE duvevidi_engine project_warnings)
endfunction()

# Where the running programs find assets/ unless told otherwise.
set(DUVEVIDI_ASSETS_DIR "${CMAKE_SOURCE_DIR}/assets" CACHE PATH "Folder of the game's assets")
