target_sources(quendaris_core PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/device_path_${Q6_SYSTEM}.cpp
  ${CMAKE_CURRENT_LIST_DIR}/port_form.cpp
  ${CMAKE_CURRENT_LIST_DIR}/port_input.cpp
  ${CMAKE_CURRENT_LIST_DIR}/port_menu.cpp
  ${CMAKE_CURRENT_LIST_DIR}/round_trip.cpp)
