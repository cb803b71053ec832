file(REMOVE_RECURSE
  "libzyrak_harness.a"
)
