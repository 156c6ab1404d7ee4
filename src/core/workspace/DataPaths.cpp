// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/workspace/DataPaths.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <system_error>
#include <vector>

#include "core/files/FileMessages.h"

namespace pv570 {
namespace {

namespace fs = std::filesystem;

std::optional<std::string> Env(const PathEnvironment& env, const std::string& name) {
  if (!env.getEnv) return std::nullopt;
  auto value = env.getEnv(name);
  if (value && value->empty()) return std::nullopt;
  return value;
}

std::string HomeFromPasswd() {
  std::vector<char> buffer(16384);
  passwd entry{};
  passwd* found = nullptr;
  if (getpwuid_r(getuid(), &entry, buffer.data(), buffer.size(), &found) != 0 || !found || !found->pw_dir) return {};
  return found->pw_dir;
}

std::string ExecutableDir() {
  std::error_code ec;
  fs::path exe = fs::read_symlink("/proc/self/exe", ec);
  return ec ? std::string() : exe.parent_path().string();
}

}  // namespace

PathEnvironment SystemPathEnvironment() {
  PathEnvironment env;
  env.getEnv = [](const std::string& name) -> std::optional<std::string> {
    const char* value = std::getenv(name.c_str());
    if (!value) return std::nullopt;
    return std::string(value);
  };
  env.executableDir = ExecutableDir();
  env.homeDir = Env(env, "HOME").value_or(HomeFromPasswd());
  env.installDataDir = PV570_INSTALL_DATADIR;
  return env;
}

std::string ResolveDataDir(const std::optional<std::string>& commandLineDir, const PathEnvironment& env) {
  if (commandLineDir && !commandLineDir->empty()) return *commandLineDir;
  if (auto dir = Env(env, "PV570_DATA_DIR")) return *dir;
  if (!env.executableDir.empty()) {
    fs::path beside = fs::path(env.executableDir) / "data";
    std::error_code ec;
    if (fs::is_directory(beside, ec)) return beside.string();
    // An installation moved as a whole (another prefix, a package unpacked
    // anywhere) finds its data relative to its own bin/ folder.
    fs::path installed = fs::path(env.executableDir).parent_path() / "share" / "pv570";
    if (fs::is_directory(installed, ec)) return installed.string();
  }
  return env.installDataDir;
}

Result<std::string> ResolveConfigDir(const PathEnvironment& env) {
  fs::path dir;
  if (auto own = Env(env, "PV570_CONFIG_DIR")) {
    dir = *own;
  } else if (auto xdg = Env(env, "XDG_CONFIG_HOME"); xdg && fs::path(*xdg).is_absolute()) {
    // The XDG rules say a relative value is invalid and must be ignored.
    dir = fs::path(*xdg) / "pv570";
  } else if (std::error_code ec; !env.homeDir.empty() && fs::is_directory(env.homeDir, ec)) {
    // A home that does not exist is no home: the first write would make it,
    // as a folder nobody asked for.
    dir = fs::path(env.homeDir) / ".config" / "pv570";
  } else {
    return Error{msg::kNoHomeFolder.str()};
  }
  return dir.string();
}

}  // namespace pv570
