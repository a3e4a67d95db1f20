# The application folder: the executable's folder, and everything that lies beside it
# (README: "The application folder"). The program's target brings the whole folder: the
# files of appfolder/, the sample screen saver among the site pages, and every product
# built for the folder, which joins it with glimforge_appfolder_product() wherever it is
# built. The folder is placed at every build, so that a changed template reaches it
# without the program being linked again.

# The target's file, once built, goes into the application folder as destination.
function(glimforge_appfolder_product target file destination)
  set_property(GLOBAL APPEND PROPERTY GLIMFORGE_APPFOLDER_PRODUCTS ${target})
  set_property(GLOBAL APPEND PROPERTY GLIMFORGE_APPFOLDER_COPIES
    COMMAND ${CMAKE_COMMAND} -E copy_if_different ${file} $<TARGET_FILE_DIR:glimforge>/${destination})
endfunction()

# Called once every product has joined: the folder's target, which the program depends on.
function(glimforge_place_appfolder)
  get_property(products GLOBAL PROPERTY GLIMFORGE_APPFOLDER_PRODUCTS)
  get_property(copies GLOBAL PROPERTY GLIMFORGE_APPFOLDER_COPIES)
  add_custom_target(glimforge_appfolder ALL
    COMMAND ${CMAKE_COMMAND} -E copy_directory ${PROJECT_SOURCE_DIR}/appfolder $<TARGET_FILE_DIR:glimforge>
    COMMAND ${CMAKE_COMMAND} -E copy_directory ${PROJECT_SOURCE_DIR}/examples
            $<TARGET_FILE_DIR:glimforge>/site/products/glimvane/glimforge/sample
    ${copies}
    COMMENT "Placing the application folder beside the executable")
  if(products)
    add_dependencies(glimforge_appfolder ${products})
  endif()
  add_dependencies(glimforge glimforge_appfolder)
endfunction()
