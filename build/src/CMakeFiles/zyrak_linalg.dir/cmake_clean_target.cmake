file(REMOVE_RECURSE
  "libzyrak_linalg.a"
)
