// The hand-off to the crash-report agent and the dump file, used when a message
// outgrows its buffer.
//
// A dump is our own small format (little-endian):
//   "VKDUMP01", u32 process id, u32 thread id, u32 tick count, u32 exception code,
//   char[64] tag, u32 frame count, then that many u32 return addresses of the thread
//   that asked for the dump, innermost first.
#pragma once

#include <cstdint>
#include <string>

struct SExceptionInfo {
  uint32_t threadId;
  uint32_t code;
  int frameCount;
  void* frames[32];
};

// Starts the agent "C:\sys-relay\relayPost.exe" with the code and the formatted
// message; a failure to start it is ignored.
void ReportToAgent(int code, const char* format, ...) __attribute__((format(printf, 2, 3)));
// Forgets the server name the first report read, so that the next report reads
// "config.ini" again (a test that starts over in another folder).
void ForgetReportSettings();
// Writes "log\<tag>_<tick>.dmp" under the current directory for the calling thread.
void GenerateDump(const char* tag);
// Writes the dump of info; always 1 (the handler runs), also when nothing was written.
int WriteDumpFile(const SExceptionInfo* info, const char* tag);

// One argument in double quotes as a command line carries it: quotes escaped, control
// characters dropped, the two bytes of a GBK character kept together.
std::string QuoteCommandArg(const char* text);
