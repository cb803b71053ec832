file(REMOVE_RECURSE
  "libzyrak_app.a"
)
