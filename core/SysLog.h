// The maker's system log ("Basalt.dll"), loaded on first use; without the library the
// line is dropped.
#pragma once

void SysLog(const char* format, ...) __attribute__((format(printf, 1, 2)));
