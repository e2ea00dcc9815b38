// "Basalt.dll": the maker's system log.
#pragma once

// Appends one formatted line, with the time, to "log\syslog.txt" under the current
// directory (the client directory).
extern "C" __attribute__((visibility("default"))) void SysLogSave(const char* format, ...)
    __attribute__((format(printf, 1, 2)));
