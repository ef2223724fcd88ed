#include "engine/platform/desktop_link_opener.h"

#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <future>
#include <memory>
#include <thread>

#include <fmt/format.h>

extern char** environ;

namespace engine {

namespace {

bool IsWebAddress(std::string_view url) {
  const auto startsWith = [url](std::string_view scheme) {
    if (url.size() <= scheme.size()) return false;
    for (size_t i = 0; i < scheme.size(); ++i) {
      const char c = url[i];
      const char lower = (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
      if (lower != scheme[i]) return false;
    }
    return true;
  };
  return startsWith("https://") || startsWith("http://");
}

// The opener's end, as a line: empty for a clean exit.
std::string ExitFault(int status) {
  if (WIFEXITED(status)) {
    const int code = WEXITSTATUS(status);
    return code == 0 ? std::string() : fmt::format("{0} exited with status {1}", DesktopLinkOpener::kProgram, code);
  }
  if (WIFSIGNALED(status)) return fmt::format("{0} was ended by signal {1}", DesktopLinkOpener::kProgram, WTERMSIG(status));
  return fmt::format("{0} ended abnormally", DesktopLinkOpener::kProgram);
}

}  // namespace

std::string DesktopLinkOpener::FindOnPath(std::string_view program) {
  const char* path = std::getenv("PATH");
  if (!path || program.empty() || program.find('/') != std::string_view::npos) return {};
  std::string_view folders(path);
  while (true) {
    const size_t colon = folders.find(':');
    const std::string_view folder = folders.substr(0, colon);
    // An empty entry is the working folder, which is never searched for a program to start.
    if (!folder.empty()) {
      std::string candidate = std::string(folder) + "/" + std::string(program);
      struct stat st {};
      if (stat(candidate.c_str(), &st) == 0 && S_ISREG(st.st_mode) && access(candidate.c_str(), X_OK) == 0) return candidate;
    }
    if (colon == std::string_view::npos) break;
    folders.remove_prefix(colon + 1);
  }
  return {};
}

DesktopOpenResult DesktopLinkOpener::Open(const std::string& url) {
  if (!IsWebAddress(url)) return {false, "only http and https addresses are handed to the desktop"};
  const std::string program = FindOnPath(kProgram);
  if (program.empty()) return {false, fmt::format("no {0} on PATH to open links with", kProgram)};
  // The address is the program's one argument: no shell reads it, so nothing in it can run a command.
  std::string arg0 = kProgram, arg1 = url;
  char* argv[] = {arg0.data(), arg1.data(), nullptr};
  pid_t pid = 0;
  const int spawned = posix_spawn(&pid, program.c_str(), nullptr, nullptr, argv, environ);
  if (spawned != 0) return {false, fmt::format("{0} could not be started: {1}", program, std::strerror(spawned))};
  // The wait happens on a thread of its own, so that an opener still running after the wait is collected
  // when it ends instead of staying behind as a zombie.
  auto ended = std::make_shared<std::promise<int>>();
  std::future<int> status = ended->get_future();
  std::thread([pid, ended] {
    int s = 0;
    while (waitpid(pid, &s, 0) < 0 && errno == EINTR) {
    }
    ended->set_value(s);
  }).detach();
  if (status.wait_for(std::chrono::milliseconds(kWaitMilliseconds)) != std::future_status::ready) return {true, {}};
  std::string fault = ExitFault(status.get());
  if (!fault.empty()) return {false, std::move(fault)};
  return {true, {}};
}

}  // namespace engine
