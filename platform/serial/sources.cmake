target_sources(quendaris_platform PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/network_port.cpp
  ${CMAKE_CURRENT_LIST_DIR}/qt_executor.cpp
  ${CMAKE_CURRENT_LIST_DIR}/qt_serial_port.cpp
  ${CMAKE_CURRENT_LIST_DIR}/serial_devices.cpp
  ${CMAKE_CURRENT_LIST_DIR}/serial_devices_${Q6_SYSTEM}.cpp
  ${CMAKE_CURRENT_LIST_DIR}/socket_api_${Q6_SYSTEM}.cpp
  ${CMAKE_CURRENT_LIST_DIR}/tcp_connection.cpp
  ${CMAKE_CURRENT_LIST_DIR}/tcp_network_probe.cpp
  ${CMAKE_CURRENT_LIST_DIR}/transport_choosing_port.cpp)
if(WIN32)
  target_link_libraries(quendaris_platform PRIVATE ws2_32)
endif()
