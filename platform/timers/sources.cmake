target_sources(quendaris_platform PRIVATE ${CMAKE_CURRENT_LIST_DIR}/qt_timer_driver.cpp)
