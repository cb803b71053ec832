// The entry point of the window module (zyrak-window.so), which the program
// opens for --window (platform/window_module.h).
#include <cstring>
#include <memory>

#include "platform/window/window_backend.h"
#include "platform/window_module.h"

extern "C" __attribute__((visibility("default"))) int zyrak_window_run(zyrak::WindowProgram program,
                                                                       void* context, char* reason,
                                                                       size_t reasonSize) {
  // The entry point's type is the one the program calls it by.
  [[maybe_unused]] constexpr zyrak::WindowEntry kChecked = &zyrak_window_run;
  try {
    const std::unique_ptr<zyrak::WindowBackend> window = zyrak::OpenWindow();
    window->Run([&] { program(*window, context); });
    return 0;
  } catch (const zyrak::WindowUnavailable& error) {
    if (reasonSize > 0) {
      std::strncpy(reason, error.what(), reasonSize - 1);
      reason[reasonSize - 1] = '\0';
    }
    return 1;
  }
}
