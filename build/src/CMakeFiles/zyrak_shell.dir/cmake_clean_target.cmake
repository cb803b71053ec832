file(REMOVE_RECURSE
  "libzyrak_shell.a"
)
