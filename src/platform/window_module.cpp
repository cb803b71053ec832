/*
 * Finds the window module on disk, loads it at run time and passes the program to its entry point,
 * which returns only when the program has ended or no window could open. Failure to find, load or
 * start the module comes back as a WindowOutcome kind.
 */
#include "platform/window_module.h"

#include <dlfcn.h>

#include <array>
#include <filesystem>
#include <system_error>
#include <vector>

namespace zyrak {
namespace {

std::vector<std::filesystem::path> ModuleCandidates(const std::string& installedFolder) {
  std::vector<std::filesystem::path> candidates;
  std::error_code error;
  // Without this link the list stays empty, which RunInWindow reports as NoModule.
  const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
  if (error) return candidates;
  const std::filesystem::path folder = self.parent_path();
  candidates.push_back(folder / kWindowModuleFile);
  // From /usr/bin, "../lib/zyrak" gives /usr/lib/zyrak/zyrak-window.so; an absolute folder
  // replaces the program's.
  if (!installedFolder.empty())
    candidates.push_back((folder / installedFolder).lexically_normal() / kWindowModuleFile);
  return candidates;
}

}  // namespace

WindowOutcome RunInWindow(WindowProgram program, void* context, const std::string& installedFolder) {
  void* module = nullptr;
  bool found = false;
  std::string failure;
  for (const std::filesystem::path& candidate : ModuleCandidates(installedFolder)) {
    std::error_code error;
    if (!std::filesystem::exists(candidate, error)) continue;
    found = true;
    // RTLD_NOW resolves the module's functions here, so a missing one fails the load instead of
    // stopping the program later.
    module = dlopen(candidate.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (module != nullptr) break;
    const char* why = dlerror();
    // Copied because a later dl call may overwrite the text; the last candidate's failure is the
    // one reported.
    failure = why != nullptr ? why : "";
  }
  if (!found) return {WindowOutcome::Kind::NoModule, ""};
  if (module == nullptr) {
    // The module links SDL2 by its soname; anything else that keeps it from
    // loading is told as the loader tells it.
    if (failure.find("libSDL2") != std::string::npos) return {WindowOutcome::Kind::NoSdl, failure};
    return {WindowOutcome::Kind::Unavailable, failure};
  }
  const auto entry = reinterpret_cast<WindowEntry>(dlsym(module, kWindowEntryName));
  if (entry == nullptr)
    return {WindowOutcome::Kind::Unavailable, std::string(kWindowModuleFile) + ": no entry point"};
  std::array<char, 512> reason{};
  if (entry(program, context, reason.data(), reason.size()) != 0)
    return {WindowOutcome::Kind::Unavailable, reason.data()};
  // The module stays loaded: SDL may have threads of its own still ending.
  return {};
}

}  // namespace zyrak
