#include "tests/support/ModuleFixture.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>

void ModuleTest::SetUp() {
  const char* client = getenv("VASKEL_CLIENT_DIR");
  ASSERT_NE(client, nullptr) << "VASKEL_CLIENT_DIR names the shipped client directory";
  std::string error;
  ASSERT_TRUE(m_work.Create(client, &error)) << error;
  m_host = std::make_unique<CStandInHost>(m_work.Path().c_str());
}

void ModuleTest::TearDown() {
  if (m_host && m_host->Module()) Stop();
  m_host.reset();
}

int ModuleTest::Start() {
  m_vaskel = nullptr;
  int ok = CreateVaskelDLL(m_host.get(), &m_vaskel);
  if (ok) m_host->AttachModule(m_vaskel);
  return ok;
}

std::vector<std::string> ModuleTest::Stop() {
  std::vector<std::string> left;
  m_host->StopModule(&left);
  m_vaskel = nullptr;
  return left;
}

std::string ModuleTest::WorkPath(const std::string& relative) const { return m_work.Path() + "/" + relative; }

void ModuleTest::WriteWorkFile(const std::string& relative, const std::string& bytes) const {
  std::ofstream out(WorkPath(relative), std::ios::binary | std::ios::trunc);
  out << bytes;
}

void ModuleTest::RemoveWorkFile(const std::string& relative) const { std::remove(WorkPath(relative).c_str()); }

std::vector<std::string> ModuleTest::Records(const std::string& kind) const {
  std::vector<std::string> texts;
  for (const TraceRecord& r : m_host->m_trace.Records())
    if (r.kind == kind) texts.push_back(r.text);
  return texts;
}

bool ModuleTest::HasRecord(const std::string& kind, const std::string& text) const {
  for (const std::string& t : Records(kind))
    if (t == text) return true;
  return false;
}
