#include "tests/support/ModuleFixture.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "core/Vaskel.h"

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

void ModuleTest::EditLayout(const std::string& from, const std::string& to) const {
  std::ifstream in(WorkPath("Data/scp/Window.res"), std::ios::binary);
  std::stringstream all;
  all << in.rdbuf();
  std::string text = all.str();
  size_t at = text.find(from);
  ASSERT_NE(at, std::string::npos) << from;
  text.replace(at, from.size(), to);
  WriteWorkFile("Data/scp/Window.res", text);
}

bool ModuleTest::RestartWithLayout(const std::function<void()>& setUp, const std::string& from,
                                   const std::string& to) {
  ModuleTest::TearDown();
  setUp();
  if (!m_host || ::testing::Test::HasFatalFailure()) return false;
  Stop();
  EditLayout(from, to);
  return !::testing::Test::HasFatalFailure() && Start() == 1;
}

std::vector<std::string> ModuleTest::Records(const std::string& kind) const {
  std::vector<std::string> texts;
  for (const TraceRecord& r : m_host->m_trace.Records())
    if (r.kind == kind) texts.push_back(r.text);
  return texts;
}

std::vector<std::string> ModuleTest::Records(const std::string& kind, const std::string& part) const {
  std::vector<std::string> texts;
  for (const std::string& t : Records(kind))
    if (t.find(part) != std::string::npos) texts.push_back(t);
  return texts;
}

bool ModuleTest::HasRecord(const std::string& kind, const std::string& text) const {
  for (const std::string& t : Records(kind))
    if (t == text) return true;
  return false;
}

XDesktop* ModuleTest::Desktop() const {
  return m_vaskel ? static_cast<CVaskel*>(m_vaskel)->GetWidgets()->GetGameDesktop() : nullptr;
}

XWindow* ModuleTest::At(const std::string& path) {
  XWindow* w = nullptr;
  size_t at = 0;
  for (bool first = true; at <= path.size(); first = false) {
    size_t slash = std::min(path.find('/', at), path.size());
    int id = std::stoi(path.substr(at, slash - at));
    w = first ? (m_vaskel ? m_vaskel->CreateWnd(id) : nullptr) : w->FindWindowByID(id);
    if (!w) {
      ADD_FAILURE() << "no window " << path.substr(0, slash);
      return nullptr;
    }
    at = slash + 1;
  }
  return w;
}

void ModuleTest::Click(XWindow* w) {
  if (!w) return;
  RECT r;
  w->GetWindowRect(&r);
  ClickAt((r.left + r.right) / 2, (r.top + r.bottom) / 2);
}

void ModuleTest::ClickAt(int x, int y, WPARAM keys, bool right) {
  LPARAM at = MAKELPARAM(x, y);
  m_host->DeliverMouse(WM_MOUSEMOVE, 0, at);
  m_host->DeliverMouse(right ? WM_RBUTTONDOWN : WM_LBUTTONDOWN, keys | (right ? MK_RBUTTON : MK_LBUTTON), at);
  m_host->DeliverMouse(right ? WM_RBUTTONUP : WM_LBUTTONUP, keys, at);
}

void ModuleTest::Key(int vk) {
  m_vaskel->OnMessage(WM_KEYDOWN, WPARAM(vk), 0);
  m_vaskel->OnMessage(WM_KEYUP, WPARAM(vk), 0);
}

void ModuleTest::Type(const std::string& text) {
  for (unsigned char c : text) m_vaskel->OnMessage(WM_CHAR, c, 0);
}

void ModuleTest::Type(const std::string& path, const std::string& text) {
  XWindow* w = At(path);
  if (!w) return;
  w->SetFocus();
  Type(text);
}

void ModuleTest::Set(const std::string& key, const std::string& value) {
  std::string error;
  EXPECT_TRUE(m_host->SetState(key, value, &error)) << key << ": " << error;
}

uint16_t ModuleTest::ErasedCorner(XWindow* control) const {
  ICanvas* canvas = m_host->m_pCanvas;
  RECT r;
  control->GetWindowRect(&r);
  canvas->FillRect({0, 0, canvas->GetWidth(), canvas->GetHeight()}, RGB565(0, 0, 255), 0, 255);
  control->OnEraseBkgnd(canvas);
  return canvas->GetPixels()[(r.top + 2) * canvas->GetWidth() + r.left + 2];
}
