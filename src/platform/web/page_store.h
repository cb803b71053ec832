// The page's side of the matrix store's file: the text kept in the
// browser's local storage (under one key, replaced whole at each write), and
// what the page tells of it beside the screen.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/kept_file.h"

namespace zyrak {

// The text the browser keeps; nothing when it keeps none (the first visit,
// or a browser that refuses the page its storage).
std::optional<std::string> ReadPageStore();

// Writes to the browser's storage: full storage is a full disk, refused
// storage a write that failed.
std::unique_ptr<KeptFile> PageStoreFile();

// The kept text cannot be read as a matrix file: the page says where and
// why (in English and in Danish), offers the text for download and never
// writes over it.
void RefusedPageStore(int line, int column, std::string_view english, std::string_view danish);

// What became of a file the pupil opened, for the page to show.
void PageStoreMessage(std::string_view text, bool refused);

// The whole of a file the page put into the program's file system; empty
// when there is none. (With the C library alone: the page has no use for
// the C++ streams, which would add to what it loads.)
std::string PageFileText(const char* path);

// Where the page puts a file the pupil opens before it hands it over.
inline constexpr const char* kOpenedPageFile = "/opened-matrix-file.txt";

}  // namespace zyrak
