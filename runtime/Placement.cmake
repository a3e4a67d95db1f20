# The three programs join the application folder (cmake/AppFolder.cmake) as the setup
# kit's templates, which the wizard copies into every package. sProducts: the targets
# that build them.
function(glimvane_place_programs sProducts sHost sRuntime sControl)
  glimforge_appfolder_product("${sProducts}" ${sHost} setupkit/Glimvane.sss)
  glimforge_appfolder_product("${sProducts}" ${sRuntime} setupkit/GlimvaneRuntime.sss)
  glimforge_appfolder_product("${sProducts}" ${sControl} setupkit/qmkinetx.sss)
endfunction()
