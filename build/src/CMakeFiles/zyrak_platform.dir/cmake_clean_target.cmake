file(REMOVE_RECURSE
  "libzyrak_platform.a"
)
