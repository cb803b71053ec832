file(REMOVE_RECURSE
  "libzyrak_input.a"
)
