// Windows names on a POSIX file system: '\' or '/' between components, letters in
// any case. The maker's libraries each link this in.
#pragma once

#include <string>
#include <vector>

namespace hostpath {

// Compares without regard to ASCII case; the trail byte of a GBK character is compared
// as it is, so two different characters never match.
bool EqualNoCase(const char* a, const char* b);

// The components of a name, split on '\' and '/', without empty and "." components.
std::vector<std::string> Split(const char* name);

// A path starting with a separator or a drive ("C:").
bool IsAbsolute(const char* name);

// The entry of dir that matches name: the exact name first, then one that matches
// without case. Empty when there is none.
std::string FindEntry(const std::string& dir, const std::string& name);

// base joined with each component, each matched by FindEntry. False when one is missing.
bool Resolve(const std::string& base, const std::vector<std::string>& parts, std::string& out);

// A Windows path taken against the current directory (or "/" when absolute), resolved
// component by component. False when a component is missing.
bool ResolveFromCurrent(const char* path, std::string& out);

std::string CurrentDir();
bool IsDirectory(const std::string& path);
bool IsRegularFile(const std::string& path);

}  // namespace hostpath
