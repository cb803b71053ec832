file(REMOVE_RECURSE
  "libzyrak_graphics.a"
)
