#include "platform/headless/headless_backend.h"

#include <stdexcept>
#include <string>

#include "platform/cp865.h"
#include "platform/utf8.h"

namespace zyrak {

std::vector<Key> ParseKeyScript(std::string_view script) {
  struct Named {
    std::string_view name;
    Key key;
  };
  static constexpr Named kNames[] = {
      {"enter", {13, 0}},     {"esc", {27, 0}},         {"bs", {8, 0}},           {"tab", {9, 0}},
      {"lt", {'<', 0}},       {"up", {0, scan::kUp}},   {"down", {0, scan::kDown}}, {"left", {0, scan::kLeft}},
      {"right", {0, scan::kRight}}, {"home", {0, scan::kHome}}, {"end", {0, scan::kEnd}},
      {"pgup", {0, scan::kPgUp}}, {"pgdn", {0, scan::kPgDn}}, {"ins", {0, scan::kIns}}, {"del", {0, scan::kDel}},
      {"f1", {0, 59}},  {"f2", {0, 60}},  {"f3", {0, 61}}, {"f4", {0, 62}}, {"f5", {0, 63}},
      {"f6", {0, 64}},  {"f7", {0, 65}},  {"f8", {0, 66}}, {"f9", {0, 67}}, {"f10", {0, 68}},
  };
  std::vector<Key> keys;
  size_t i = 0;
  while (i < script.size()) {
    if (script[i] == '<') {
      const size_t close = script.find('>', i);
      if (close == std::string_view::npos) throw std::invalid_argument("unclosed < in key script");
      const std::string_view name = script.substr(i + 1, close - i - 1);
      bool found = false;
      for (const auto& n : kNames)
        if (n.name == name) keys.push_back(n.key), found = true;
      if (!found) throw std::invalid_argument("unknown key <" + std::string(name) + ">");
      i = close + 1;
      continue;
    }
    // One UTF-8 character.
    const size_t len = DecodeUtf8Char(script.substr(i)).length;
    const std::string cp = Utf8ToCp865(script.substr(i, len));
    for (char c : cp) keys.push_back({static_cast<uint8_t>(c), 0});
    i += len;
  }
  return keys;
}

void HeadlessBackend::Show(const TextScreen& screen) {
  std::lock_guard lock(mutex_);
  shown_ = screen;
  history_.push_back(screen);
}

void HeadlessBackend::ShowPicture(const Picture& picture) {
  std::lock_guard lock(mutex_);
  picture_ = picture;
  pictureShown_ = true;
}

void HeadlessBackend::LeavePicture() {
  std::lock_guard lock(mutex_);
  pictureShown_ = false;
}

Key HeadlessBackend::WaitKey() {
  std::unique_lock lock(mutex_);
  if (queue_.empty() && !stop_) {
    idle_ = true;
    changed_.notify_all();
    changed_.wait(lock, [&] { return !queue_.empty() || stop_; });
  }
  if (stop_) throw HeadlessStop{};
  const Key key = queue_.front();
  queue_.pop_front();
  return key;
}

bool HeadlessBackend::KeyWaiting() {
  std::lock_guard lock(mutex_);
  if (stop_) throw HeadlessStop{};
  // Polling costs a millisecond of virtual time, so paced loops move on.
  ++now_;
  return !queue_.empty();
}

uint64_t HeadlessBackend::Milliseconds() {
  std::lock_guard lock(mutex_);
  return now_;
}

void HeadlessBackend::Delay(int milliseconds) {
  std::lock_guard lock(mutex_);
  if (stop_) throw HeadlessStop{};
  delays_.push_back({now_, milliseconds, shown_});
  if (milliseconds > 0) now_ += static_cast<uint64_t>(milliseconds);
}

void HeadlessBackend::Type(const std::vector<Key>& keys) {
  {
    std::lock_guard lock(mutex_);
    queue_.insert(queue_.end(), keys.begin(), keys.end());
    idle_ = false;
    changed_.notify_all();
  }
  WaitUntilIdle();
}

void HeadlessBackend::WaitUntilIdle() {
  std::unique_lock lock(mutex_);
  changed_.wait(lock, [&] { return (idle_ && queue_.empty()) || finished_; });
}

void HeadlessBackend::MarkFinished() {
  std::lock_guard lock(mutex_);
  finished_ = true;
  changed_.notify_all();
}

void HeadlessBackend::Stop() {
  std::lock_guard lock(mutex_);
  stop_ = true;
  changed_.notify_all();
}

bool HeadlessBackend::finished() const {
  std::lock_guard lock(mutex_);
  return finished_;
}

TextScreen HeadlessBackend::shown() const {
  std::lock_guard lock(mutex_);
  return shown_;
}

Picture HeadlessBackend::picture() const {
  std::lock_guard lock(mutex_);
  return picture_;
}

bool HeadlessBackend::pictureShown() const {
  std::lock_guard lock(mutex_);
  return pictureShown_;
}

uint64_t HeadlessBackend::now() const {
  std::lock_guard lock(mutex_);
  return now_;
}

size_t HeadlessBackend::pendingKeys() const {
  std::lock_guard lock(mutex_);
  return queue_.size();
}

std::vector<TextScreen> HeadlessBackend::history() const {
  std::lock_guard lock(mutex_);
  return history_;
}

}  // namespace zyrak

namespace zyrak {

std::vector<DelayRecord> HeadlessBackend::delays() const {
  std::lock_guard lock(mutex_);
  return delays_;
}

}  // namespace zyrak
