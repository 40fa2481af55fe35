target_sources(quendaris_core PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/com_port_device_${Q6_SYSTEM}.cpp
  ${CMAKE_CURRENT_LIST_DIR}/network_address.cpp
  ${CMAKE_CURRENT_LIST_DIR}/port_entries.cpp
  ${CMAKE_CURRENT_LIST_DIR}/port_names.cpp
  ${CMAKE_CURRENT_LIST_DIR}/progress.cpp
  ${CMAKE_CURRENT_LIST_DIR}/records.cpp
  ${CMAKE_CURRENT_LIST_DIR}/sio.cpp
  ${CMAKE_CURRENT_LIST_DIR}/telnet_client.cpp
  ${CMAKE_CURRENT_LIST_DIR}/terminal_io.cpp
  ${CMAKE_CURRENT_LIST_DIR}/transfer.cpp)
