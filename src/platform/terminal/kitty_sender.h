// Pictures in the kitty graphics protocol, sent small: the pixels as RGB,
// deflated, under one image id that each new frame replaces, so an animation
// costs kilobytes a frame rather than megabytes.
#pragma once

#include <cstdint>
#include <string>

#include "platform/backend.h"

namespace zyrak {

inline constexpr uint32_t kKittyImageId = 4117;

// Appends the commands that show `picture` stretched over `columns` x `rows`
// cells from the cursor, which stays where it is. Replies are turned off.
void AppendKittyPicture(const Picture& picture, int columns, int rows, std::string& out);

// Appends the command that deletes the picture and frees its data.
void AppendKittyDelete(std::string& out);

// Standard base64, with padding.
void AppendBase64(std::string_view bytes, std::string& out);

}  // namespace zyrak
