# Read by cpack before it packages anything.
if(CPACK_PTALVIK_REFUSAL)
  message(FATAL_ERROR "${CPACK_PTALVIK_REFUSAL}")
endif()
