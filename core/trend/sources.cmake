target_sources(quendaris_core PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/datalog_loader.cpp
  ${CMAKE_CURRENT_LIST_DIR}/datalog_reader.cpp
  ${CMAKE_CURRENT_LIST_DIR}/trend_csv.cpp
  ${CMAKE_CURRENT_LIST_DIR}/trend_form.cpp
  ${CMAKE_CURRENT_LIST_DIR}/trend_menu.cpp
  ${CMAKE_CURRENT_LIST_DIR}/trend_series.cpp
  ${CMAKE_CURRENT_LIST_DIR}/trend_store.cpp
  ${CMAKE_CURRENT_LIST_DIR}/trend_time.cpp
  ${CMAKE_CURRENT_LIST_DIR}/trend_view.cpp)
