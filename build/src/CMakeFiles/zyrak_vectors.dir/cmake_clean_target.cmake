file(REMOVE_RECURSE
  "libzyrak_vectors.a"
)
