file(REMOVE_RECURSE
  "libzyrak_calc.a"
)
