// A part of the module tested on its own over the stand-in host: the work folder and
// host of a module test, without the module started. The module's host pointer is
// set, and a manager that does nothing stands behind the host's recording
// pass-through, so that what the part sends to windows is traced too.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "tests/support/ModuleFixture.h"
#include "tests/support/NullVaskel.h"

class HostPartTest : public ModuleTest {
 protected:
  void SetUp() override;
  void TearDown() override;

 public:
  // The file a Windows path relative to the work folder names ("Data\\Scp\\x.ini"),
  // found without regard to case as the module finds it.
  std::string HostFile(const std::string& windowsPath) const;
  // Its bytes; empty when it does not exist.
  std::string ReadHostFile(const std::string& windowsPath) const;
  void WriteHostFile(const std::string& windowsPath, const std::string& bytes) const;
  bool HostFileExists(const std::string& windowsPath) const;

  // Whether the host's log holds the line.
  bool Logged(const std::string& line) const { return HasRecord("log", line); }
  // The bytes of each message sent to the server, in order.
  std::vector<std::vector<uint8_t>> Sent() const;

  CNullVaskel m_manager;
};
