# Pieces every window of the publisher shares.
add_library(zorb3d_gui_common STATIC
  Pictures.cpp Pictures.h
  RibbonPanel.cpp RibbonPanel.h)
target_include_directories(zorb3d_gui_common PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
target_link_libraries(zorb3d_gui_common PUBLIC Qt6::Widgets)

# The publisher's windows and the program itself.
add_library(zorb3d_shell_gui STATIC
  AlertWindow.cpp AlertWindow.h
  ChoiceDialog.cpp ChoiceDialog.h
  GuiStatusChannels.cpp GuiStatusChannels.h
  StatusBox.cpp StatusBox.h
  dfDocumentsFormZ3D.cpp dfDocumentsFormZ3D.h
  gwsMainFormZ3D.cpp gwsMainFormZ3D.h
  gwsMainTabZ3D.cpp gwsMainTabZ3D.h
  ssfSplashScreenFormZ3D.cpp ssfSplashScreenFormZ3D.h)
target_include_directories(zorb3d_shell_gui PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
target_link_libraries(zorb3d_shell_gui PUBLIC zorb3d_gui_common zorb3d_shell_core zorb3d_import_gui zorb3d_workbench_gui Qt6::Widgets)

add_executable(zorb3d main.cpp)
target_link_libraries(zorb3d PRIVATE zorb3d_shell_gui)
zorb3d_stage_program(zorb3d .)
