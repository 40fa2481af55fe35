target_sources(quendaris_platform PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/termination_signals_${Q6_SYSTEM}.cpp)
