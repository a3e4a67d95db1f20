# Places the three programs into the application folder (the executable's folder) as
# the setup kit templates the wizard copies into every package.
function(glimvane_place_programs sTarget sAppFolder sHost sRuntime sControl)
  add_custom_target(${sTarget} ALL
    COMMAND ${CMAKE_COMMAND} -E make_directory ${sAppFolder}/setupkit
    COMMAND ${CMAKE_COMMAND} -E copy_if_different ${sHost} ${sAppFolder}/setupkit/Glimvane.sss
    COMMAND ${CMAKE_COMMAND} -E copy_if_different ${sRuntime} ${sAppFolder}/setupkit/GlimvaneRuntime.sss
    COMMAND ${CMAKE_COMMAND} -E copy_if_different ${sControl} ${sAppFolder}/setupkit/qmkinetx.sss
    COMMENT "Placing the screen saver's programs into the application folder's setupkit/"
    VERBATIM)
endfunction()
