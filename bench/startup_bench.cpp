// The program's start on a pseudo-terminal of 80 x 25: the time from its
// start to the first frame (the title screen's "Presents"), and its resident
// size once the main menu shows. ZYRAK_BASELINE names a second program to
// measure beside it in the same run (an older build).
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <stdexcept>
#include <string>

namespace {

// The program on a pseudo-terminal of its own, ended when this goes.
class Started {
 public:
  explicit Started(const std::string& program) {
    winsize size{};
    size.ws_row = 25;
    size.ws_col = 80;
    pid_ = forkpty(&fd_, nullptr, nullptr, &size);
    if (pid_ < 0) throw std::runtime_error("forkpty failed");
    if (pid_ == 0) {
      setenv("TERM", "xterm-256color", 1);
      unsetenv("DISPLAY");
      unsetenv("WAYLAND_DISPLAY");
      execl(program.c_str(), program.c_str(), static_cast<char*>(nullptr));
      _exit(127);
    }
  }
  ~Started() {
    kill(pid_, SIGKILL);
    waitpid(pid_, nullptr, 0);
    close(fd_);
  }
  Started(const Started&) = delete;
  Started& operator=(const Started&) = delete;

  // Reads what the program writes until `text` has come (10 s at most).
  void WaitFor(const std::string& text) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (output_.find(text) == std::string::npos) {
      if (std::chrono::steady_clock::now() > deadline) throw std::runtime_error("no '" + text + "' came");
      pollfd ready{fd_, POLLIN, 0};
      if (poll(&ready, 1, 100) <= 0) continue;
      char buffer[4096];
      const ssize_t n = read(fd_, buffer, sizeof buffer);
      if (n <= 0) throw std::runtime_error("the program ended before '" + text + "'");
      output_.append(buffer, static_cast<size_t>(n));
    }
  }
  void Type(const std::string& keys) {
    if (write(fd_, keys.data(), keys.size()) != static_cast<ssize_t>(keys.size()))
      throw std::runtime_error("cannot type");
  }
  // VmRSS in bytes.
  double Resident() const {
    std::ifstream status("/proc/" + std::to_string(pid_) + "/status");
    std::string line;
    while (std::getline(status, line))
      if (line.starts_with("VmRSS:")) return std::stod(line.substr(6)) * 1024;
    return 0;
  }

 private:
  pid_t pid_ = -1;
  int fd_ = -1;
  std::string output_;
};

void FirstFrame(benchmark::State& state, const std::string& program) {
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    Started started(program);
    started.WaitFor("Presents");
    // The end of the program is not its start.
    state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
  }
}

void ResidentAtMainMenu(benchmark::State& state, const std::string& program) {
  double resident = 0;
  for (auto _ : state) {
    Started started(program);
    started.WaitFor("English version");
    started.Type("\x1b[B\r");
    started.WaitFor("End program");
    resident = started.Resident();
  }
  state.counters["resident_MB"] = resident / 1e6;
}

const int kRegistered = [] {
  std::string programs[] = {ZYRAK_BINARY_DIR "/zyrak", ""};
  if (const char* baseline = std::getenv("ZYRAK_BASELINE")) programs[1] = baseline;
  for (const std::string& program : programs) {
    if (program.empty()) continue;
    const std::string name = program == programs[0] ? "this" : "baseline";
    benchmark::RegisterBenchmark(("FirstFrame/" + name).c_str(), FirstFrame, program)
        ->Unit(benchmark::kMillisecond)
        ->UseManualTime()
        ->Iterations(20)
        ->Repetitions(5)
        ->ReportAggregatesOnly(true);
    // The title screen stands for two seconds: a few runs.
    benchmark::RegisterBenchmark(("ResidentAtMainMenu/" + name).c_str(), ResidentAtMainMenu, program)
        ->Unit(benchmark::kMillisecond)
        ->Iterations(1)
        ->Repetitions(3)
        ->ReportAggregatesOnly(true);
  }
  return 0;
}();

}  // namespace
