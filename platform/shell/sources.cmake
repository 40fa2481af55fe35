target_sources(quendaris_platform PRIVATE ${CMAKE_CURRENT_LIST_DIR}/qt_platform.cpp
                                          ${CMAKE_CURRENT_LIST_DIR}/qt_wall_clock.cpp)
