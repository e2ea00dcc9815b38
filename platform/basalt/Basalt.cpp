// "Basalt.dll": the maker's system log.
#include "platform/basalt/Basalt.h"

#include <sys/stat.h>

#include <cstdarg>
#include <cstdio>
#include <ctime>
#include <memory>
#include <mutex>
#include <string>

#include "platform/storebank/HostPath.h"

namespace {

std::mutex g_lock;

// "log\syslog.txt" under the current directory, the folder made when missing.
std::string LogFilePath() {
  // The names FindEntry returns are used for the path, and the fixed spellings stand in when it
  // finds nothing. The result of mkdir is not looked at: if the folder cannot be made, the later
  // fopen fails.
  const std::string cwd = hostpath::CurrentDir();
  std::string folder = hostpath::FindEntry(cwd, "log");
  if (folder.empty()) {
    folder = "log";
    mkdir((cwd + "/" + folder).c_str(), 0777);
  }
  const std::string dir = cwd + "/" + folder;
  std::string file = hostpath::FindEntry(dir, "syslog.txt");
  return dir + "/" + (file.empty() ? "syslog.txt" : file);
}

}  // namespace

void SysLogSave(const char* format, ...) {
  if (!format) return;
  va_list args;
  va_start(args, format);
  va_list again;
  // The first vsnprintf, which measures the text, uses up args, so the second needs its own copy.
  va_copy(again, args);
  const int length = vsnprintf(nullptr, 0, format, args);
  va_end(args);
  std::string text(length > 0 ? size_t(length) : 0, '\0');
  if (length > 0) vsnprintf(text.data(), text.size() + 1, format, again);
  va_end(again);
  while (!text.empty() && (text.back() == '\n' || text.back() == '\r')) text.pop_back();

  const time_t now = time(nullptr);
  tm local;
  localtime_r(&now, &local);
  char stamp[32];
  strftime(stamp, sizeof stamp, "%Y-%m-%d %H:%M:%S", &local);

  // Held from the folder lookup to the close, so threads of this process write their lines one
  // after another. If the file cannot be opened, the line is dropped.
  std::lock_guard<std::mutex> hold(g_lock);
  std::unique_ptr<FILE, int (*)(FILE*)> file(fopen(LogFilePath().c_str(), "ab"), fclose);
  if (file) fprintf(file.get(), "[%s] %s\n", stamp, text.c_str());
}
