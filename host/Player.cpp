#include "host/Player.h"

#include <cstring>

#include "core/WindowIds.h"
#include "platform/host/Hex.h"
#include "platform/orlith/XWindow.h"

namespace {

// ---- fired events -------------------------------------------------------------------------

// What a fired event's parameter carries, where the host knows it.
enum ParamKind { kInt, kText, kActorSlot };

struct FiredFormat {
  int wndId;
  int eventId;
  ParamKind p1;
  ParamKind p2;
};

const FiredFormat kFiredFormats[] = {
    {50, 0, kText, kText},       // login: account name, password
    {50, 21, kInt, kText},       // passport flag, passport text
    {80, 0, kActorSlot, kInt},   // enter the game with this character
    {80, 3, kInt, kText},        // delete: character id, second password
    {82, 0, kInt, kText},        // create: portrait choice, name
};

// The longest text read out of an event parameter.
constexpr size_t kMaxParamText = 4096;

std::string Quoted(const char* text) { return '"' + std::string(text, strnlen(text, kMaxParamText)) + '"'; }

u32 ReadU32(const u8* p) { return u32(p[0]) | u32(p[1]) << 8 | u32(p[2]) << 16 | u32(p[3]) << 24; }

// The fields of the 432-byte character record that the client reads.
std::string ActorSlot(const u8* p) {
  char name[33] = {};
  memcpy(name, p, 32);
  return "{name=" + Quoted(name) + " id=" + std::to_string(ReadU32(p + 32)) + " body=" +
         std::to_string(ReadU32(p + 36)) + " level=" + std::to_string(ReadU32(p + 40)) +
         " profession=" + std::to_string(ReadU32(p + 48)) + " banned=" + std::to_string(ReadU32(p + 428)) + "}";
}

std::string FormatParam(ParamKind kind, int value) {
  if (kind == kInt || value == 0) return std::to_string(value);
  const void* p = reinterpret_cast<const void*>(intptr_t(value));
  if (kind == kText) return Quoted(static_cast<const char*>(p));
  return ActorSlot(static_cast<const u8*>(p));
}

// ---- input --------------------------------------------------------------------------------

struct KeyName {
  const char* name;
  int vk;
};

const KeyName kKeys[] = {
    {"RETURN", VK_RETURN}, {"TAB", VK_TAB},     {"ESCAPE", VK_ESCAPE}, {"BACK", VK_BACK},   {"SPACE", VK_SPACE},
    {"LEFT", VK_LEFT},     {"RIGHT", VK_RIGHT}, {"UP", VK_UP},         {"DOWN", VK_DOWN},   {"DELETE", VK_DELETE},
    {"HOME", VK_HOME},     {"END", VK_END},     {"F1", VK_F1},         {"F2", VK_F2},       {"F3", VK_F3},
    {"F4", VK_F4},         {"F5", VK_F5},       {"F6", VK_F6},         {"F7", VK_F7},       {"F8", VK_F8},
    {"F9", VK_F9},         {"F10", VK_F10},     {"F11", VK_F11},       {"F12", VK_F12},
};

// Repeat count 1; a key-up also has the previous-state and transition bits.
const LPARAM kKeyDownBits = 1;
const LPARAM kKeyUpBits = LPARAM(0xC0000001u);

}  // namespace

// A listener added by `listen`: each fired event of its window and number is a record.
class CFiredRecorder final : public IWndListener {
 public:
  CFiredRecorder(CTrace* trace, int wndId, int eventId) : m_pTrace(trace), m_wndId(wndId), m_eventId(eventId) {}

  void OnWndEvent(int p1, int p2, int*) override {
    ParamKind k1 = kInt, k2 = kInt;
    for (const FiredFormat& f : kFiredFormats)
      if (f.wndId == m_wndId && f.eventId == m_eventId) {
        k1 = f.p1;
        k2 = f.p2;
      }
    m_pTrace->Add("fired", std::to_string(m_wndId) + ":" + std::to_string(m_eventId) + " " + FormatParam(k1, p1) +
                               " " + FormatParam(k2, p2));
  }

 private:
  CTrace* m_pTrace;
  int m_wndId;
  int m_eventId;
};

// The answer a window would get from the message box or the input box:
// "callback 10 RESULT PARAM CHECKED", or "callback 20 3 TEXT" for a typed text.
class CBoxRecorder final : public IMsgBoxCallback {
 public:
  explicit CBoxRecorder(CTrace* trace) : m_pTrace(trace) {}

  int OnMsgBoxResult(int wndId, int result, int param, int checked) override {
    std::string text = std::to_string(wndId) + " " + std::to_string(result) + " ";
    if (wndId == 20 && result == 3) {
      const char* typed = reinterpret_cast<const char*>(intptr_t(param));
      text += typed ? std::string(typed, size_t(checked > 0 ? checked : 0)) : std::string("(null)");
    } else {
      text += std::to_string(param) + " " + std::to_string(checked);
    }
    m_pTrace->Add("callback", text);
    return 1;
  }

 private:
  CTrace* m_pTrace;
};

CPlayer::CPlayer(CStandInHost* host, ProcCreateVaskelDLL create)
    : m_pHost(host), m_create(create), m_visible(kWindowIdCount, 0) {
  m_handlers = {
      {"start", &CPlayer::OnStart},      {"stop", &CPlayer::OnStop},         {"create", &CPlayer::OnCreate},
      {"show", &CPlayer::OnShow},        {"hide", &CPlayer::OnHide},         {"destroy", &CPlayer::OnDestroy},
      {"closetop", &CPlayer::OnCloseTop}, {"click", &CPlayer::OnClick},      {"rclick", &CPlayer::OnRightClick},
      {"dclick", &CPlayer::OnDoubleClick}, {"hover", &CPlayer::OnHover},     {"type", &CPlayer::OnType},
      {"key", &CPlayer::OnKey},          {"message", &CPlayer::OnMessage},   {"send", &CPlayer::OnSend},
      {"listen", &CPlayer::OnListen},    {"server", &CPlayer::OnServer},     {"packet", &CPlayer::OnPacket},
      {"tick", &CPlayer::OnTick},        {"set", &CPlayer::OnSet},           {"expect", &CPlayer::OnExpect},
      {"msgbox", &CPlayer::OnMsgBox},    {"inputbox", &CPlayer::OnInputBox},
  };
  m_files = CWorkFolder::Scan(m_pHost->m_szClientDir);
}

CPlayer::~CPlayer() {
  if (m_pHost->Module()) Stop();
}

void CPlayer::Play(const std::vector<ScenarioStep>& steps) {
  for (const ScenarioStep& step : steps) {
    if (!m_everStarted && step.verb != "start") {
      m_stepBegin = m_pHost->m_trace.Size();
      if (!Start(&step)) return;
      AfterStep();
    }
    const bool expectation = step.verb == "expect";
    if (!expectation) m_stepBegin = m_pHost->m_trace.Size();
    if (!RunStep(step) && m_startFailed) return;
    if (!expectation) AfterStep();
  }
  if (!m_everStarted) {
    if (!Start(nullptr)) return;
    AfterStep();
  }
  if (m_pHost->Module()) {
    Stop();
    AfterStep();
  }
}

bool CPlayer::RunStep(const ScenarioStep& step) {
  auto it = m_handlers.find(step.verb);
  if (it == m_handlers.end()) return Fail(&step, "unknown step " + step.verb);
  return (this->*it->second)(step);
}

void CPlayer::AfterStep() {
  m_pHost->PumpPosted();
  if (IVaskel* module = m_pHost->Module()) {
    for (size_t i = 0; i < kWindowIdCount; ++i) {
      char visible = module->IsWndVisible(kWindowIds[i].id) ? 1 : 0;
      if (visible == m_visible[i]) continue;
      m_visible[i] = visible;
      m_pHost->m_trace.Add(visible ? "shown" : "hidden", std::to_string(kWindowIds[i].id));
    }
  }
  CWorkFolder::Snapshot files = CWorkFolder::Scan(m_pHost->m_szClientDir);
  for (const std::string& path : CWorkFolder::Changes(m_files, files)) m_pHost->m_trace.Add("file", path);
  m_files = std::move(files);
}

bool CPlayer::Start(const ScenarioStep* step) {
  if (m_pHost->Module()) return Fail(step, "the module runs already");
  IVaskel* vaskel = nullptr;
  if (!m_create || !m_create(m_pHost, &vaskel) || !vaskel) {
    m_startFailed = true;
    return Fail(step, "the module did not start");
  }
  m_pHost->AttachModule(vaskel);
  m_everStarted = true;
  std::fill(m_visible.begin(), m_visible.end(), 0);
  return true;
}

void CPlayer::Stop() {
  std::vector<std::string> left;
  m_pHost->StopModule(&left);
  m_recorders.clear();
  std::fill(m_visible.begin(), m_visible.end(), 0);
  // Not a failed expectation, but the module would be called after its end.
  for (const std::string& what : left) m_pHost->m_trace.Note("note: still registered after stop: " + what);
}

bool CPlayer::Fail(const ScenarioStep* step, const std::string& why) {
  ++m_failures;
  m_pHost->m_trace.Note("FAIL line " + std::to_string(step ? step->line : 0) + ": " + why);
  return false;
}

// ---- arguments --------------------------------------------------------------------------

IVaskel* CPlayer::Module(const ScenarioStep& step) {
  IVaskel* module = m_pHost->Module();
  if (!module) Fail(&step, "the module is stopped");
  return module;
}

bool CPlayer::NeedArgs(const ScenarioStep& step, size_t count) {
  if (step.args.size() >= count) return true;
  return Fail(&step, step.verb + " needs " + std::to_string(count) + " argument(s)");
}

bool CPlayer::Number(const ScenarioStep& step, size_t arg, long long* value) {
  if (!NeedArgs(step, arg + 1)) return false;
  if (ParseNumber(step.args[arg].text, value)) return true;
  return Fail(&step, "not a number: " + step.args[arg].text);
}

bool CPlayer::WindowId(const ScenarioStep& step, int* id) {
  long long v;
  if (!Number(step, 0, &v)) return false;
  *id = int(v);
  return true;
}

bool CPlayer::ToGbk(const ScenarioStep& step, const std::string& utf8, std::string* gbk) {
  if (CTrace::ToGbk(utf8, gbk)) return true;
  return Fail(&step, "no GBK form for " + utf8);
}

// An int, a "text" (a pointer to its GBK bytes) or x:HEX (a pointer to the bytes).
bool CPlayer::Parameter(const ScenarioStep& step, size_t arg, int* value) {
  *value = 0;
  if (arg >= step.args.size()) return true;
  const ScenarioWord& w = step.args[arg];
  std::vector<u8> bytes;
  if (w.quoted) {
    std::string gbk;
    if (!ToGbk(step, w.text, &gbk)) return false;
    bytes.assign(gbk.begin(), gbk.end());
    bytes.push_back(0);
  } else if (w.text.compare(0, 2, "x:") == 0) {
    if (!ParseHex(w.text.substr(2), &bytes)) return Fail(&step, "bad hex: " + w.text);
    bytes.push_back(0);  // so that a text given in hex ends too
  } else {
    long long v;
    if (!Number(step, arg, &v)) return false;
    *value = int(v);
    return true;
  }
  m_blobs.push_back(std::make_unique<std::vector<u8>>(std::move(bytes)));
  *value = int(intptr_t(m_blobs.back()->data()));
  return true;
}

XWindow* CPlayer::ResolvePath(const ScenarioStep& step, const std::string& path) {
  IVaskel* module = Module(step);
  if (!module) return nullptr;
  XWindow* w = nullptr;
  size_t at = 0;
  for (bool first = true; at <= path.size(); first = false) {
    size_t slash = path.find('/', at);
    if (slash == std::string::npos) slash = path.size();
    long long id;
    if (!ParseNumber(path.substr(at, slash - at), &id)) {
      Fail(&step, "bad window path " + path);
      return nullptr;
    }
    w = first ? module->CreateWnd(int(id)) : w->FindWindowByID(int(id));
    if (!w) {
      Fail(&step, "no window " + path.substr(0, slash));
      return nullptr;
    }
    at = slash + 1;
  }
  return w;
}

// The messages at the centre of the control that args[0] names.
bool CPlayer::Mouse(const ScenarioStep& step, const std::vector<std::pair<UINT, WPARAM>>& messages) {
  if (!NeedArgs(step, 1)) return false;
  XWindow* w = ResolvePath(step, step.args[0].text);
  if (!w) return false;
  RECT r;
  w->GetWindowRect(&r);
  const int x = (r.left + r.right) / 2, y = (r.top + r.bottom) / 2;
  SetCursorPos(x, y);
  for (const auto& [msg, keys] : messages) m_pHost->Module()->OnMessage(msg, keys, MAKELPARAM(x, y));
  return true;
}

// ---- steps ------------------------------------------------------------------------------------

bool CPlayer::OnStart(const ScenarioStep& step) { return Start(&step); }

bool CPlayer::OnStop(const ScenarioStep& step) {
  if (!Module(step)) return false;
  Stop();
  return true;
}

bool CPlayer::OnCreate(const ScenarioStep& step) {
  int id;
  IVaskel* module = Module(step);
  if (!module || !WindowId(step, &id)) return false;
  module->CreateWnd(id);
  return true;
}

bool CPlayer::OnShow(const ScenarioStep& step) {
  int id;
  IVaskel* module = Module(step);
  if (!module || !WindowId(step, &id)) return false;
  module->ShowWnd(id, SW_SHOW);
  return true;
}

bool CPlayer::OnHide(const ScenarioStep& step) {
  int id;
  IVaskel* module = Module(step);
  if (!module || !WindowId(step, &id)) return false;
  module->ShowWnd(id, SW_HIDE);
  return true;
}

bool CPlayer::OnDestroy(const ScenarioStep& step) {
  int id;
  IVaskel* module = Module(step);
  if (!module || !WindowId(step, &id)) return false;
  module->DestroyWnd(id);
  return true;
}

bool CPlayer::OnCloseTop(const ScenarioStep& step) {
  IVaskel* module = Module(step);
  if (!module) return false;
  module->CloseTopWnd();
  return true;
}

bool CPlayer::OnClick(const ScenarioStep& step) {
  return Mouse(step, {{WM_MOUSEMOVE, 0}, {WM_LBUTTONDOWN, MK_LBUTTON}, {WM_LBUTTONUP, 0}});
}

bool CPlayer::OnRightClick(const ScenarioStep& step) {
  return Mouse(step, {{WM_MOUSEMOVE, 0}, {WM_RBUTTONDOWN, MK_RBUTTON}, {WM_RBUTTONUP, 0}});
}

// The order Windows sends them in: the second press comes as a double click.
bool CPlayer::OnDoubleClick(const ScenarioStep& step) {
  return Mouse(step, {{WM_MOUSEMOVE, 0},
                      {WM_LBUTTONDOWN, MK_LBUTTON},
                      {WM_LBUTTONUP, 0},
                      {WM_LBUTTONDBLCLK, MK_LBUTTON},
                      {WM_LBUTTONUP, 0}});
}

bool CPlayer::OnHover(const ScenarioStep& step) { return Mouse(step, {{WM_MOUSEMOVE, 0}}); }

bool CPlayer::OnType(const ScenarioStep& step) {
  std::string gbk;
  if (!NeedArgs(step, 2) || !ToGbk(step, step.args[1].text, &gbk) || !OnClick(step)) return false;
  for (unsigned char c : gbk) m_pHost->Module()->OnMessage(WM_CHAR, c, 1);
  return true;
}

bool CPlayer::OnKey(const ScenarioStep& step) {
  IVaskel* module = Module(step);
  if (!module || !NeedArgs(step, 1)) return false;
  for (const KeyName& k : kKeys)
    if (step.args[0].text == k.name) {
      module->OnMessage(WM_KEYDOWN, WPARAM(k.vk), kKeyDownBits);
      module->OnMessage(WM_KEYUP, WPARAM(k.vk), kKeyUpBits);
      return true;
    }
  return Fail(&step, "unknown key " + step.args[0].text);
}

bool CPlayer::OnMessage(const ScenarioStep& step) {
  long long msg, w, l;
  IVaskel* module = Module(step);
  if (!module || !Number(step, 0, &msg) || !Number(step, 1, &w) || !Number(step, 2, &l)) return false;
  module->OnMessage(u32(msg), u32(w), long(l));
  return true;
}

bool CPlayer::OnSend(const ScenarioStep& step) {
  long long id, event;
  int p1, p2;
  IVaskel* module = Module(step);
  if (!module || !Number(step, 0, &id) || !Number(step, 1, &event) || !Parameter(step, 2, &p1) ||
      !Parameter(step, 3, &p2))
    return false;
  int answer = module->SendEvent(int(id), int(event), p1, p2);
  m_pHost->m_trace.Add("answer", std::to_string(answer));
  return true;
}

// Optional integer arguments from arg on: missing ones keep their defaults.
bool CPlayer::Numbers(const ScenarioStep& step, size_t arg, std::vector<int*> values) {
  for (size_t i = 0; i < values.size() && arg + i < step.args.size(); ++i) {
    long long v;
    if (!Number(step, arg + i, &v)) return false;
    *values[i] = int(v);
  }
  return true;
}

CBoxRecorder* CPlayer::NewBoxRecorder() {
  m_boxRecorders.push_back(std::make_unique<CBoxRecorder>(&m_pHost->m_trace));
  return m_boxRecorders.back().get();
}

// msgbox "TEXT" B1 B2 B3 [TAG PARAM CHECKED "CHECKTEXT"]: a question as a window asks it.
bool CPlayer::OnMsgBox(const ScenarioStep& step) {
  IVaskel* module = Module(step);
  std::string text, checkText;
  int b1 = 0, b2 = 0, b3 = 0, tag = 0, param = 0, checked = 0;
  if (!module || !NeedArgs(step, 2) || !ToGbk(step, step.args[0].text, &text) ||
      !Numbers(step, 1, {&b1, &b2, &b3, &tag, &param, &checked}))
    return false;
  if (step.args.size() > 7 && !ToGbk(step, step.args[7].text, &checkText)) return false;
  module->MessageBox(text.c_str(), b1, b2, b3, NewBoxRecorder(), nullptr, param, checked, tag,
                     checkText.empty() ? nullptr : checkText.c_str());
  return true;
}

// inputbox "PROMPT" MAXLEN [DIGITS ALLOWEMPTY PASSWORD TAG]
bool CPlayer::OnInputBox(const ScenarioStep& step) {
  IVaskel* module = Module(step);
  std::string prompt;
  int maxLen = 0, digits = 0, allowEmpty = 0, password = 0, tag = 0;
  if (!module || !NeedArgs(step, 2) || !ToGbk(step, step.args[0].text, &prompt) ||
      !Numbers(step, 1, {&maxLen, &digits, &allowEmpty, &password, &tag}))
    return false;
  module->InputBox(prompt.c_str(), NewBoxRecorder(), maxLen, digits, allowEmpty, password, tag);
  return true;
}

bool CPlayer::OnListen(const ScenarioStep& step) {
  long long id, event;
  IVaskel* module = Module(step);
  if (!module || !Number(step, 0, &id) || !Number(step, 1, &event)) return false;
  auto recorder = std::make_unique<CFiredRecorder>(&m_pHost->m_trace, int(id), int(event));
  if (!module->AddListener(int(id), int(event), recorder.get())) return Fail(&step, "the listener was refused");
  m_recorders.push_back(std::move(recorder));
  return true;
}

bool CPlayer::OnServer(const ScenarioStep& step) {
  long long id;
  std::vector<u8> bytes;
  if (!NeedArgs(step, 2) || !Number(step, 1, &id)) return false;
  if (!ParseHex(step.RestFrom(2), &bytes)) return Fail(&step, "bad hex: " + step.RestFrom(2));
  const std::string& kind = step.args[0].text;
  CStandInMsgRegistry& registry = m_pHost->m_registry;
  if (kind == "update")
    registry.DeliverUpdate(u16(id), bytes);
  else if (kind == "action")
    registry.DeliverAction(u16(id), bytes);
  else if (kind == "notify")
    registry.DeliverNotify(u16(id), bytes);
  else
    return Fail(&step, "server takes update, action or notify, not " + kind);
  return true;
}

bool CPlayer::OnPacket(const ScenarioStep& step) {
  long long channel;
  std::vector<u8> bytes;
  if (!Number(step, 0, &channel)) return false;
  if (!ParseHex(step.RestFrom(1), &bytes)) return Fail(&step, "bad hex: " + step.RestFrom(1));
  m_pHost->m_packetHub.DeliverPacket(int(channel), bytes);
  return true;
}

bool CPlayer::OnTick(const ScenarioStep& step) {
  long long ms;
  if (!Number(step, 0, &ms)) return false;
  if (ms < 0) return Fail(&step, "the clock runs forward only");
  m_pHost->m_timers.Advance(uint32_t(ms));
  return true;
}

bool CPlayer::OnSet(const ScenarioStep& step) {
  std::string value, error;
  if (!NeedArgs(step, 2) || !ToGbk(step, step.args[1].text, &value)) return false;
  if (!m_pHost->SetState(step.args[0].text, value, &error)) return Fail(&step, error);
  return true;
}

// expect [no] KIND [TEXT…]: one quoted word is the whole text; anything else is the
// start of the text, as written.
bool CPlayer::OnExpect(const ScenarioStep& step) {
  size_t at = 0;
  const bool none = !step.args.empty() && !step.args[0].quoted && step.args[0].text == "no";
  if (none) ++at;
  if (at >= step.args.size()) return Fail(&step, "expect needs a kind");
  const std::string& kind = step.args[at++].text;
  const bool exact = step.args.size() == at + 1 && step.args[at].quoted;
  const std::string utf8 = exact ? step.args[at].text : step.RestFrom(at);
  std::string text;
  if (!ToGbk(step, utf8, &text)) return false;
  CTrace& trace = m_pHost->m_trace;
  const std::string wanted = kind + (utf8.empty() ? "" : " " + utf8);
  if (none) {
    size_t found = trace.Find(m_stepBegin, CTrace::npos, kind, text, exact);
    if (found == CTrace::npos) return true;
    return Fail(&step, "unexpected " + CTrace::Format(trace.At(found)));
  }
  size_t found = trace.Find(m_cursor, CTrace::npos, kind, text, exact);
  if (found == CTrace::npos) return Fail(&step, "no " + wanted + " after the previous match");
  m_cursor = found + 1;
  return true;
}
