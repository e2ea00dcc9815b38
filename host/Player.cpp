/*
 * Plays a scenario, a list of steps, against the module and writes what happens to the host's
 * trace. RunStep finds a step's handler by its verb; AfterStep then lets posted messages and
 * painting run and records new log lines, tooltips, window visibility and written files. Expect
 * steps search that trace or inspect controls and files, guided by two marks: m_stepBegin, where
 * the last acting step began, and m_cursor, just past the last match. A failed step is counted and
 * noted and the play goes on, unless the module could not start. Pointers cross the module's
 * interface as ints, so the player owns the buffers behind them.
 */
#include "host/Player.h"

#include <cctype>
#include <cstdlib>
#include <climits>
#include <filesystem>
#include <cstring>
#include <fstream>
#include <sstream>

#include "contract/WindowIds.h"
#include "platform/host/Hex.h"
#include "platform/orlith/OrlithHelper.h"
#include "platform/orlith/XButton.h"
#include "platform/orlith/XEdit.h"
#include "platform/orlith/XToolTip.h"
#include "platform/orlith/XWindow.h"
#include "platform/storebank/HostPath.h"
#include "platform/win32/Win32Host.h"

namespace {

// ---- fired events -------------------------------------------------------------------------

// What a fired event's parameter carries, where the host knows it.
enum ParamKind { kInt, kText, kActorSlot };

// Tells how to print the two parameters of one event. An event without a row is printed as two
// plain ints, so a pointer would show up as its number.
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
// The buffers the host hands to GetTipTexts.
constexpr size_t kTipTextSize = 4096;

// Reads at most kMaxParamText bytes, so a text without an end cannot run on. The pointer must not
// be null; FormatParam sorts zero out first.
std::string Quoted(const char* text) { return '"' + std::string(text, strnlen(text, kMaxParamText)) + '"'; }

// Puts a little-endian number together byte by byte, so the address needs no alignment: 01 02 00
// 00 gives 513.
u32 ReadU32(const u8* p) { return u32(p[0]) | u32(p[1]) << 8 | u32(p[2]) << 16 | u32(p[3]) << 24; }

// The fields of the 432-byte character record that the client reads.
std::string ActorSlot(const u8* p) {
  // A name may fill all 32 bytes without an end; the 33rd byte stays zero and ends it.
  char name[33] = {};
  memcpy(name, p, 32);
  // The last field read starts at 428, so all 432 bytes of the record have to be readable.
  return "{name=" + Quoted(name) + " id=" + std::to_string(ReadU32(p + 32)) + " body=" +
         std::to_string(ReadU32(p + 36)) + " level=" + std::to_string(ReadU32(p + 40)) +
         " profession=" + std::to_string(ReadU32(p + 48)) + " banned=" + std::to_string(ReadU32(p + 428)) + "}";
}

// Zero prints as 0 for every kind, so a null pointer is not followed. Any other text or slot value
// is taken as an address and read at once, while the event is still being fired.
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

// Names are matched exactly, in capitals. Letters and digits are not listed because VirtualKey
// derives their codes.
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

// Holds the modifier keys while it lives: GetKeyState sees them down, as during the real keys.
class CHeldModifiers {
 public:
  // 0x8000 is the high bit by which GetKeyState reports a key as down.
  CHeldModifiers(bool shift, bool ctrl) : m_shift(shift), m_ctrl(ctrl) {
    if (m_shift) Win32_SetKeyState(VK_SHIFT, short(0x8000));
    if (m_ctrl) Win32_SetKeyState(VK_CONTROL, short(0x8000));
  }
  // Releases only the keys this object pressed, on whatever way the scope is left, so no modifier
  // stays down for the next step.
  ~CHeldModifiers() {
    if (m_shift) Win32_SetKeyState(VK_SHIFT, 0);
    if (m_ctrl) Win32_SetKeyState(VK_CONTROL, 0);
  }
  // A copy would release the keys a second time, and perhaps too early.
  CHeldModifiers(const CHeldModifiers&) = delete;
  CHeldModifiers& operator=(const CHeldModifiers&) = delete;

 private:
  bool m_shift, m_ctrl;
};

}  // namespace

// A listener added by `listen`: each fired event of its window and number is a record.
class CFiredRecorder final : public IWndListener {
 public:
  // The trace is borrowed and has to outlive the recorder; the name is empty for a listener added
  // without `as`.
  CFiredRecorder(CTrace* trace, int wndId, int eventId, const std::string& name)
      : m_pTrace(trace), m_wndId(wndId), m_eventId(eventId), m_name(name) {}

  // Writes one record per call. For the login event with a listener named x it reads: 50:0
  // "account" "password" as x. The third argument is left untouched.
  void OnWndEvent(int p1, int p2, int*) override {
    ParamKind k1 = kInt, k2 = kInt;
    for (const FiredFormat& f : kFiredFormats)
      if (f.wndId == m_wndId && f.eventId == m_eventId) {
        k1 = f.p1;
        k2 = f.p2;
      }
    m_pTrace->Add("fired", std::to_string(m_wndId) + ":" + std::to_string(m_eventId) + " " + FormatParam(k1, p1) +
                               " " + FormatParam(k2, p2) + (m_name.empty() ? "" : " as " + m_name));
  }

  int WndId() const { return m_wndId; }
  int EventId() const { return m_eventId; }
  const std::string& Name() const { return m_name; }

 private:
  CTrace* m_pTrace;
  int m_wndId;
  int m_eventId;
  std::string m_name;
};

// The answer a window would get from the message box or the input box:
// "callback 10 RESULT PARAM CHECKED", or "callback 20 3 TEXT" for a typed text.
class CBoxRecorder final : public IMsgBoxCallback {
 public:
  explicit CBoxRecorder(CTrace* trace) : m_pTrace(trace) {}

  int OnMsgBoxResult(int wndId, int result, int param, int checked) override {
    std::string text = std::to_string(wndId) + " " + std::to_string(result) + " ";
    // For a typed text param is a pointer and checked is the length in bytes, so the text is
    // copied by length and not up to a zero. A negative length gives an empty text. Typing abc
    // records: 20 3 abc 3.
    if (wndId == 20 && result == 3) {
      const char* typed = reinterpret_cast<const char*>(intptr_t(param));
      text += typed ? std::string(typed, size_t(checked > 0 ? checked : 0)) : std::string("(null)");
      text += " " + std::to_string(checked);
    } else {
      text += std::to_string(param) + " " + std::to_string(checked);
    }
    m_pTrace->Add("callback", text);
    return 1;
  }

 private:
  CTrace* m_pTrace;
};

// m_visible has one entry per row of kWindowIds, in the same order, all hidden at first.
CPlayer::CPlayer(CStandInHost* host, ProcCreateVaskelDLL create)
    : m_pHost(host), m_create(create), m_visible(kWindowIdCount, 0) {
  // A new verb needs a row here; if it takes a fixed number of words it needs one in kMostWords
  // too, or extra words pass unnoticed.
  m_handlers = {
      {"start", &CPlayer::OnStart},      {"stop", &CPlayer::OnStop},         {"create", &CPlayer::OnCreate},
      {"show", &CPlayer::OnShow},        {"hide", &CPlayer::OnHide},         {"destroy", &CPlayer::OnDestroy},
      {"closetop", &CPlayer::OnCloseTop}, {"click", &CPlayer::OnClick},      {"rclick", &CPlayer::OnRightClick},
      {"dclick", &CPlayer::OnDoubleClick}, {"hover", &CPlayer::OnHover},     {"type", &CPlayer::OnType},
      {"key", &CPlayer::OnKey},          {"message", &CPlayer::OnMessage},   {"send", &CPlayer::OnSend},
      {"listen", &CPlayer::OnListen},    {"server", &CPlayer::OnServer},     {"packet", &CPlayer::OnPacket},
      {"tick", &CPlayer::OnTick},        {"set", &CPlayer::OnSet},           {"expect", &CPlayer::OnExpect},
      {"msgbox", &CPlayer::OnMsgBox},    {"inputbox", &CPlayer::OnInputBox}, {"unlisten", &CPlayer::OnUnlisten},
      {"showmode", &CPlayer::OnShowMode}, {"showevent", &CPlayer::OnShowEvent}, {"fire", &CPlayer::OnFire},
      {"bubble", &CPlayer::OnBubble},    {"tiptexts", &CPlayer::OnTipTexts}, {"itemtext", &CPlayer::OnItemText},
      {"pick", &CPlayer::OnPick},
      {"client", &CPlayer::OnClient},    {"restart", &CPlayer::OnRestart},   {"select", &CPlayer::OnSelect},
  };
  // Watching starts before the first step; AfterStep then takes the changed paths from it.
  m_written.Start(m_pHost->m_szClientDir);
}

CPlayer::~CPlayer() {
  // The recorders are members and go only after this body has run, so the module, which holds
  // pointers to them, has to end first.
  if (m_pHost->Module()) Stop();
}

// Runs the steps in order, then makes sure that the module was started at least once and does not
// run on at the end.
void CPlayer::Play(const std::vector<ScenarioStep>& steps) {
  for (const ScenarioStep& step : steps) {
    ++m_stepsBegun;
    m_runningLine = step.line;
    PlayStep(step);
    m_runningLine = 0;
    // Without a module no later step can mean anything, so the play ends here; other failures let
    // it go on.
    if (m_startFailed) return;
  }
  if (!m_everStarted) {
    if (!Start(nullptr)) return;
    AfterStep();
  }
  // The final AfterStep records what the stop itself left behind, such as log lines and files.
  if (m_pHost->Module()) {
    Stop();
    AfterStep();
  }
}

void CPlayer::PlayStep(const ScenarioStep& step) {
  {
    // The first step that is neither start nor client starts the module by itself. AfterStep runs
    // in between, so the records of the start come before those of the step.
    if (!m_everStarted && step.verb != "start" && step.verb != "client") {
      m_stepBegin = m_pHost->m_trace.Size();
      if (!Start(&step)) return;
      AfterStep();
    }
    // An expectation neither moves m_stepBegin nor runs AfterStep. Several in a row therefore look
    // at the records of the same acting step, and nothing is pumped or painted between them.
    const bool expectation = step.verb == "expect";
    if (!expectation) m_stepBegin = m_pHost->m_trace.Size();
    // After an ordinary failure AfterStep still runs, since the step may have done part of its
    // work.
    if (!RunStep(step) && m_startFailed) return;
    if (!expectation) AfterStep();
  }
}

// The most words a step of fixed form takes: a word more would be ignored silently
// (a file whose line ends the reader does not see reads as one long step).
static const std::map<std::string, size_t> kMostWords = {
    {"start", 0},     {"stop", 0},       {"create", 1},   {"show", 1},     {"hide", 1},
    {"destroy", 1},   {"closetop", 0},   {"key", 1},      {"message", 3},  {"send", 4},
    {"msgbox", 8},    {"inputbox", 6},   {"listen", 4},   {"unlisten", 1}, {"tick", 1},
    {"showmode", 2},  {"showevent", 2},  {"fire", 4},     {"bubble", 6},   {"tiptexts", 2},
    {"itemtext", 1},  {"restart", 0},    {"pick", 3},
};

bool CPlayer::RunStep(const ScenarioStep& step) {
  auto it = m_handlers.find(step.verb);
  if (it == m_handlers.end()) return Fail(&step, "unknown step " + step.verb);
  auto most = kMostWords.find(step.verb);
  // Example: `key F1 F2` has two words where one is allowed and fails with "leftover words: F2".
  // Verbs without a row check their words in their own handlers.
  if (most != kMostWords.end() && step.args.size() > most->second)
    return Fail(&step, "leftover words: " + step.RestFrom(most->second));
  return (this->*it->second)(step);
}

// Posted messages go first and painting second, because both can change what is recorded after
// them.
void CPlayer::AfterStep() {
  m_pHost->PumpPosted();
  m_pHost->PaintDesktop();
  NoteSyslog();
  NoteToolTips();
  if (IVaskel* module = m_pHost->Module()) {
    for (size_t i = 0; i < kWindowIdCount; ++i) {
      // Only a difference from the last look is recorded, so a window shown and hidden within one
      // step leaves no record.
      char visible = module->IsWndVisible(kWindowIds[i].id) ? 1 : 0;
      if (visible == m_visible[i]) continue;
      m_visible[i] = visible;
      m_pHost->m_trace.Add(visible ? "shown" : "hidden", std::to_string(kWindowIds[i].id));
    }
  }
  for (const std::string& path : m_written.Take()) m_pHost->m_trace.Add("file", path);
}

// Creates the module and attaches it to the host. step may be null when the play itself starts the
// module.
bool CPlayer::Start(const ScenarioStep* step) {
  if (m_pHost->Module()) return Fail(step, "the module runs already");
  IVaskel* vaskel = nullptr;
  // A creation that reports success but hands back no object counts as failed too.
  if (!m_create || !m_create(m_pHost, &vaskel) || !vaskel) {
    m_startFailed = true;
    return Fail(step, "the module did not start");
  }
  m_pHost->AttachModule(vaskel);
  m_everStarted = true;
  // A fresh module begins with all windows taken as hidden, so each one that comes up is recorded
  // again.
  std::fill(m_visible.begin(), m_visible.end(), 0);
  return true;
}

void CPlayer::Stop() {
  std::vector<std::string> left;
  // The module ends before the recorders are destroyed, because it may still fire events to them
  // while it shuts down.
  m_pHost->StopModule(&left);
  m_recorders.clear();
  std::fill(m_visible.begin(), m_visible.end(), 0);
  // Not a failed expectation, but the module would be called after its end.
  for (const std::string& what : left) m_pHost->m_trace.Note("note: still registered after stop: " + what);
}

// Returns false in every case, so that a handler can note the failure and leave in one statement.
bool CPlayer::Fail(const ScenarioStep* step, const std::string& why) {
  ++m_failures;
  m_pHost->m_trace.Note("FAIL line " + std::to_string(step ? step->line : 0) + ": " + why);
  return false;
}

// ---- arguments --------------------------------------------------------------------------

IVaskel* CPlayer::Module(const ScenarioStep& step) {
  // Returns null, with the failure already noted, when no module runs; callers only have to return
  // false.
  IVaskel* module = m_pHost->Module();
  if (!module) Fail(&step, "the module is stopped");
  return module;
}

// Extra words are no failure here; RunStep and the handlers look for those.
bool CPlayer::NeedArgs(const ScenarioStep& step, size_t count) {
  if (step.args.size() >= count) return true;
  return Fail(&step, step.verb + " needs " + std::to_string(count) + " argument(s)");
}

bool CPlayer::Number(const ScenarioStep& step, size_t arg, long long* value) {
  // arg counts from zero, so reading word 2 needs three words.
  if (!NeedArgs(step, arg + 1)) return false;
  if (ParseNumber(step.args[arg].text, value)) return true;
  return Fail(&step, "not a number: " + step.args[arg].text);
}

// A number of 32 bits, signed or not; more fails the step instead of wrapping.
bool CPlayer::Int32(const ScenarioStep& step, size_t arg, int* value) {
  // Accepts -2147483648 to 4294967295. The upper half wraps to the same 32 bits, so 4294967295 and
  // -1 both give -1.
  long long v;
  if (!Number(step, arg, &v)) return false;
  if (v < INT_MIN || v > (long long)UINT_MAX) return Fail(&step, "number out of range: " + step.args[arg].text);
  *value = int(u32(v));
  return true;
}

bool CPlayer::WindowId(const ScenarioStep& step, int* id) { return Int32(step, 0, id); }

// Scenarios are UTF-8 while the module's texts are GBK. A character without a GBK form fails the
// step instead of being replaced.
bool CPlayer::ToGbk(const ScenarioStep& step, const std::string& utf8, std::string* gbk) {
  if (CTrace::ToGbk(utf8, gbk)) return true;
  return Fail(&step, "no GBK form for " + utf8);
}

// An int, a "text" (a pointer to its GBK bytes), x:HEX (a pointer to the bytes), xN:HEX
// (a pointer to an N-byte record that starts with the bytes, zero after them), obj:ID
// (the object of the table), out:LEN (a pointer to LEN zero bytes) or inout:HEX (a
// pointer to a copy of the bytes); the first out: or inout: is read after the call.
bool CPlayer::Parameter(const ScenarioStep& step, size_t arg, int* value) {
  *value = 0;
  // A word left out is 0 and no failure, which makes trailing parameters optional.
  if (arg >= step.args.size()) return true;
  const ScenarioWord& w = step.args[arg];
  std::vector<u8> bytes;
  // Quoting decides before any prefix is looked at, so "x:41" in quotes is that text and not the
  // byte 41. The zero added here ends it.
  if (w.quoted) {
    std::string gbk;
    if (!ToGbk(step, w.text, &gbk)) return false;
    bytes.assign(gbk.begin(), gbk.end());
    bytes.push_back(0);
  } else if (w.text.compare(0, 4, "obj:") == 0) {
    long long id;
    if (!ParseNumber(w.text.substr(4), &id)) return Fail(&step, "bad object id: " + w.text);
    // The table takes the 64-bit id in two halves, the low one first: 4294967298 becomes 2 and 1.
    IGameObject* object = m_pHost->m_objects.GetObjectTable()->Find(u32(u64(id)), u32(u64(id) >> 32));
    if (!object) return Fail(&step, "no object " + w.text.substr(4));
    *value = int(intptr_t(object));
    return true;
  } else if (w.text.compare(0, 4, "out:") == 0 || w.text.compare(0, 6, "inout:") == 0) {
    // The first letter is enough to tell out: from inout:.
    if (w.text[0] == 'o') {
      long long len;
      if (!ParseNumber(w.text.substr(4), &len) || len < 0 || len > (1 << 20))
        return Fail(&step, "out: takes 0 to 1048576 bytes: " + w.text);
      bytes.assign(size_t(len), 0);
    } else if (!ParseHex(w.text.substr(6), &bytes)) {
      return Fail(&step, "bad hex: " + w.text);
    }
    // The bytes live in a vector of their own on the heap, so the address given to the module
    // stays good while m_blobs grows and after the step has ended.
    m_blobs.push_back(std::make_unique<std::vector<u8>>(std::move(bytes)));
    // Only the first such buffer is remembered for the answer. OnSend and OnFire clear the pointer
    // before they read their parameters.
    if (!m_pOutParam) m_pOutParam = m_blobs.back().get();
    *value = int(intptr_t(m_blobs.back()->data()));
    return true;
  } else if (w.text.compare(0, 2, "x:") == 0) {
    if (!ParseHex(w.text.substr(2), &bytes)) return Fail(&step, "bad hex: " + w.text);
    bytes.push_back(0);  // so that a text given in hex ends too
  } else if (w.text.size() > 1 && w.text[0] == 'x' && isdigit(static_cast<unsigned char>(w.text[1]))) {
    size_t colon = w.text.find(':');
    char* end = nullptr;
    // The number has to reach exactly to the colon, be at most 1048576, and leave room for all the
    // bytes given. `x8:0102` gives 01 02 and six zeros, while `x1:0102` fails.
    unsigned long size = strtoul(w.text.c_str() + 1, &end, 10);
    if (colon == std::string::npos || end != w.text.c_str() + colon || size > (1u << 20) ||
        !ParseHex(w.text.substr(colon + 1), &bytes) || bytes.size() > size)
      return Fail(&step, "bad record: " + w.text);
    bytes.resize(size);
  } else {
    // Whatever has no known prefix has to be a number, so a mistyped prefix ends as "not a
    // number".
    return Int32(step, arg, value);
  }
  m_blobs.push_back(std::make_unique<std::vector<u8>>(std::move(bytes)));
  *value = int(intptr_t(m_blobs.back()->data()));
  return true;
}

// Follows a path of ids such as 310/12: the first id is asked of the module with CreateWnd, each
// further one is looked up inside the window found before it. Returns null with the failure noted.
XWindow* CPlayer::ResolvePath(const ScenarioStep& step, const std::string& path) {
  IVaskel* module = Module(step);
  if (!module) return nullptr;
  XWindow* w = nullptr;
  size_t at = 0;
  // The test is <= so that an empty last part, as in `310/`, still reaches ParseNumber instead of
  // being dropped.
  for (bool first = true; at <= path.size(); first = false) {
    size_t slash = path.find('/', at);
    if (slash == std::string::npos) slash = path.size();
    long long id;
    // Ids have to fit a signed int; the unsigned upper half that Int32 accepts is refused here.
    if (!ParseNumber(path.substr(at, slash - at), &id) || id < INT_MIN || id > INT_MAX) {
      Fail(&step, "bad window path " + path);
      return nullptr;
    }
    w = first ? module->CreateWnd(int(id)) : w->FindWindowByID(int(id));
    if (!w) {
      // Names the path only as far as the part that was not found: for 310/99/4 with no 99 it says
      // "no window 310/99".
      Fail(&step, "no window " + path.substr(0, slash));
      return nullptr;
    }
    at = slash + 1;
  }
  return w;
}

// The messages at the control that args[0] names: at its centre, or `at DX DY` from
// its top-left, with `shift` and `ctrl` held when given.
bool CPlayer::Mouse(const ScenarioStep& step, const std::vector<std::pair<UINT, WPARAM>>& messages, size_t options) {
  if (!NeedArgs(step, 1)) return false;
  bool at = false, shift = false, ctrl = false;
  int dx = 0, dy = 0;
  // options is the index of the first word that may be an option. OnType passes 2, because its
  // word 1 is the text to type.
  for (size_t i = options; i < step.args.size(); ++i) {
    const std::string& word = step.args[i].text;
    if (word == "shift") {
      shift = true;
    } else if (word == "ctrl") {
      ctrl = true;
    } else if (word == "at") {
      // `at` at index i needs words i+1 and i+2, hence a size of at least i+3. The loop's own step
      // then passes the word itself, and the += 2 its two numbers.
      if (step.args.size() < i + 3) return Fail(&step, "at needs 2 argument(s)");
      if (!Int32(step, i + 1, &dx) || !Int32(step, i + 2, &dy)) return false;
      at = true;
      i += 2;
    } else {
      return Fail(&step, "unknown word " + word);
    }
  }
  // The window is looked up after all options have been read, so a mistyped option fails before
  // the module is asked for anything.
  XWindow* w = ResolvePath(step, step.args[0].text);
  if (!w) return false;
  RECT r;
  w->GetWindowRect(&r);
  // Added up in 64 bits so that a large offset cannot overflow before the range check. The centre
  // rounds toward zero: edges 100 and 141 give 120.
  const int64_t wideX = at ? int64_t(r.left) + dx : (int64_t(r.left) + r.right) / 2;
  const int64_t wideY = at ? int64_t(r.top) + dy : (int64_t(r.top) + r.bottom) / 2;
  if (wideX < INT_MIN || wideX > INT_MAX || wideY < INT_MIN || wideY > INT_MAX)
    return Fail(&step, "the point " + std::to_string(wideX) + " " + std::to_string(wideY) + " lies outside the int range");
  const int x = int(wideX), y = int(wideY);
  // The cursor moves before the messages go out, so code that asks for the cursor position while
  // handling them finds the same point.
  Win32_PlaceCursor(x, y);  // the player's own mouse: no record
  // The modifiers are reported in two ways: as MK_ flags in each message, and as key state through
  // CHeldModifiers.
  const WPARAM held = (shift ? WPARAM(MK_SHIFT) : WPARAM(0)) | (ctrl ? WPARAM(MK_CONTROL) : WPARAM(0));
  CHeldModifiers hold(shift, ctrl);
  // Both coordinates travel in one value, y in the high half: the point 300, 200 gives 200 * 65536
  // + 300 = 13107500.
  for (const auto& [msg, keys] : messages) m_pHost->DeliverMouse(msg, keys | held, MAKELPARAM(x, y));
  return true;
}

// ---- steps ------------------------------------------------------------------------------------

bool CPlayer::OnStart(const ScenarioStep& step) { return Start(&step); }

bool CPlayer::OnStop(const ScenarioStep& step) {
  // Stopping a module that does not run fails the step, unlike the stop at the end of the play,
  // which is left out then.
  if (!Module(step)) return false;
  Stop();
  return true;
}

bool CPlayer::OnCreate(const ScenarioStep& step) {
  int id;
  IVaskel* module = Module(step);
  if (!module || !WindowId(step, &id)) return false;
  // The result is not recorded; a window that comes up by this shows as a "shown" record of
  // AfterStep.
  module->CreateWnd(id);
  return true;
}

bool CPlayer::OnShow(const ScenarioStep& step) {
  int id;
  IVaskel* module = Module(step);
  if (!module || !WindowId(step, &id)) return false;
  // The answer of ShowWnd is dropped here; a scenario that wants to check it uses `showmode`.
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
  // The answer is recorded as it comes, so that an expect step can check it.
  m_pHost->m_trace.Add("answer", std::to_string(module->CloseTopWnd()));
  return true;
}

// The move comes first, as a real mouse would arrive before it presses. MK_LBUTTON is set only in
// the press, because on release the button is already up.
const std::vector<std::pair<UINT, WPARAM>> kClick = {{WM_MOUSEMOVE, 0}, {WM_LBUTTONDOWN, MK_LBUTTON}, {WM_LBUTTONUP, 0}};

bool CPlayer::OnClick(const ScenarioStep& step) { return Mouse(step, kClick); }

bool CPlayer::OnRightClick(const ScenarioStep& step) {
  // The same three messages as a left click, with the right button's flag in the press only.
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

// One move without a button; a tooltip that needs time comes up only with a later `tick`.
bool CPlayer::OnHover(const ScenarioStep& step) { return Mouse(step, {{WM_MOUSEMOVE, 0}}); }

bool CPlayer::OnType(const ScenarioStep& step) {
  std::string gbk;
  // The text is converted before the click, so a text without a GBK form fails without touching
  // the window. The click then gives the control the focus, as it would for a player.
  if (!NeedArgs(step, 2) || !ToGbk(step, step.args[1].text, &gbk) || !Mouse(step, kClick, 2)) return false;
  // One WM_CHAR goes out per byte, so a Chinese character arrives as two messages, as in an ANSI
  // window. The unsigned type keeps bytes from 0x80 up positive.
  for (unsigned char c : gbk) m_pHost->Module()->OnMessage(WM_CHAR, c, 1);
  return true;
}

// select PATH START END: the edit takes the focus and selects the bytes [START, END), as
// the player's drag over its text would.
bool CPlayer::OnSelect(const ScenarioStep& step) {
  int start, end;
  if (!Module(step) || !NeedArgs(step, 3) || !Int32(step, 1, &start) || !Int32(step, 2, &end)) return false;
  XWindow* w = ResolvePath(step, step.args[0].text);
  if (!w) return false;
  // A path that leads to another kind of control fails here instead of having its selection set
  // blindly.
  auto* edit = dynamic_cast<XEdit*>(w);
  if (!edit) return Fail(&step, step.args[0].text + " is no edit");
  edit->SetFocus();
  edit->SetSel(start, end);
  return true;
}

// A named key, a letter or a digit; 0 when none.
static int VirtualKey(const std::string& name) {
  for (const KeyName& k : kKeys)
    if (name == k.name) return k.vk;
  // For A to Z and 0 to 9 the Windows key code equals the ASCII code. Small letters are refused:
  // `a` is an unknown key.
  if (name.size() == 1 && ((name[0] >= 'A' && name[0] <= 'Z') || (name[0] >= '0' && name[0] <= '9'))) return name[0];
  return 0;
}

// key NAME, or ctrl+NAME, shift+NAME, ctrl+shift+NAME: the modifiers go down first and up last.
bool CPlayer::OnKey(const ScenarioStep& step) {
  IVaskel* module = Module(step);
  if (!module || !NeedArgs(step, 1)) return false;
  std::string name = step.args[0].text;
  std::vector<int> modifiers;
  // Takes one modifier per turn off the front: ctrl+shift+A leaves A and the list control, shift.
  // A plus sign at the very end stays in the name, so `ctrl+` ends as an unknown key.
  for (size_t plus; (plus = name.find('+')) != std::string::npos && plus + 1 < name.size();) {
    const std::string m = name.substr(0, plus);
    if (m == "ctrl")
      modifiers.push_back(VK_CONTROL);
    else if (m == "shift")
      modifiers.push_back(VK_SHIFT);
    else
      return Fail(&step, "unknown modifier " + m);
    name = name.substr(plus + 1);
  }
  // Looked up before anything is pressed, so an unknown key leaves no modifier down.
  const int vk = VirtualKey(name);
  if (!vk) return Fail(&step, "unknown key " + step.args[0].text);
  for (int m : modifiers) {
    // The state is set before the message, so a handler that calls GetKeyState sees the modifier
    // down already in its own key-down.
    Win32_SetKeyState(m, short(0x8000));
    module->OnMessage(WM_KEYDOWN, WPARAM(m), kKeyDownBits);
  }
  module->OnMessage(WM_KEYDOWN, WPARAM(vk), kKeyDownBits);
  module->OnMessage(WM_KEYUP, WPARAM(vk), kKeyUpBits);
  // Released in reverse order: ctrl+shift+A lets go of shift first, then of ctrl.
  for (auto m = modifiers.rbegin(); m != modifiers.rend(); ++m) {
    module->OnMessage(WM_KEYUP, WPARAM(*m), kKeyUpBits);
    Win32_SetKeyState(*m, 0);
  }
  return true;
}

bool CPlayer::OnMessage(const ScenarioStep& step) {
  int msg, w, l;
  IVaskel* module = Module(step);
  if (!module || !Int32(step, 0, &msg) || !Int32(step, 1, &w) || !Int32(step, 2, &l)) return false;
  // Hands the raw message over without the cursor or key state that the mouse and key steps set
  // up; a scenario that needs those uses the other steps.
  module->OnMessage(u32(msg), u32(w), long(l));
  return true;
}

// send ID EVENT [P1 [P2]], send ID EVENT out [P2] (P1 the address of an int the host
// reads after the call), send ID EVENT outbuf LEN (P1 LEN zero bytes, P2 LEN).
bool CPlayer::OnSend(const ScenarioStep& step) {
  int id, event, p1 = 0, p2 = 0;
  IVaskel* module = Module(step);
  if (!module || !Int32(step, 0, &id) || !Int32(step, 1, &event)) return false;
  // Only an unquoted word chooses a mode, so the text out can still be sent as "out" in quotes.
  const std::string mode = step.args.size() > 2 && !step.args[2].quoted ? step.args[2].text : "";
  int outInt = 0;
  std::vector<u8> outBuf;
  // Cleared first, so that a buffer of an earlier step cannot show up in this answer.
  m_pOutParam = nullptr;
  if (mode == "out") {
    if (!Parameter(step, 3, &p2)) return false;
    // The int lives on this stack frame: the module may write to it only during the call.
    p1 = int(intptr_t(&outInt));
  } else if (mode == "outbuf") {
    int len;
    if (!NeedArgs(step, 4) || !Int32(step, 3, &len)) return false;
    if (len < 0 || len > (1 << 20)) return Fail(&step, "outbuf takes 0 to 1048576 bytes");
    outBuf.assign(size_t(len) + 1, 0);  // one more: a module that ends a text of LEN bytes stays inside
    p1 = int(intptr_t(outBuf.data()));
    // The module is told len, not the real size, which is one byte more.
    p2 = len;
  } else if (!Parameter(step, 2, &p1) || !Parameter(step, 3, &p2)) {
    return false;
  }
  const int answer = module->SendEvent(id, event, p1, p2);
  // The record is the answer, followed by " out " and the result where there is one: an answer of
  // 1 with 5 written to the int reads "1 out 5". The spare byte of outbuf is left out of the hex.
  std::string text = std::to_string(answer);
  if (mode == "out") text += " out " + std::to_string(outInt);
  if (mode == "outbuf") text += " out " + ToHex(outBuf.data(), outBuf.size() - 1);
  if (m_pOutParam) text += " out " + ToHex(m_pOutParam->data(), m_pOutParam->size());
  m_pOutParam = nullptr;
  m_pHost->m_trace.Add("answer", text);
  return true;
}

// Optional integer arguments from arg on: missing ones keep their defaults.
bool CPlayer::Numbers(const ScenarioStep& step, size_t arg, std::vector<int*> values) {
  // Stops at whichever ends first, the targets or the words, so missing words leave the caller's
  // defaults alone.
  for (size_t i = 0; i < values.size() && arg + i < step.args.size(); ++i)
    if (!Int32(step, arg + i, values[i])) return false;
  return true;
}

CBoxRecorder* CPlayer::NewBoxRecorder() {
  // The recorder is kept beyond the step, because the answer arrives only when a later step
  // presses a button in the box.
  m_boxRecorders.push_back(std::make_unique<CBoxRecorder>(&m_pHost->m_trace));
  return m_boxRecorders.back().get();
}

// msgbox "TEXT" B1 B2 B3 [TAG PARAM CHECKED "CHECKTEXT"]: a question as a window asks it.
bool CPlayer::OnMsgBox(const ScenarioStep& step) {
  IVaskel* module = Module(step);
  std::string text, checkText;
  int b1 = 0, b2 = 0, b3 = 0, tag = 0, param = 0, checked = 0;
  // Only the text and the first button are required. The numbers fill the variables in the order
  // of the step's words, from word 1 on.
  if (!module || !NeedArgs(step, 2) || !ToGbk(step, step.args[0].text, &text) ||
      !Numbers(step, 1, {&b1, &b2, &b3, &tag, &param, &checked}))
    return false;
  if (step.args.size() > 7 && !ToGbk(step, step.args[7].text, &checkText)) return false;
  // The call wants param, checked and tag, while the step gives the tag first. An empty check text
  // is passed as null.
  module->MessageBox(text.c_str(), b1, b2, b3, NewBoxRecorder(), nullptr, param, checked, tag,
                     checkText.empty() ? nullptr : checkText.c_str());
  return true;
}

// inputbox "PROMPT" MAXLEN [DIGITS ALLOWEMPTY PASSWORD TAG]
bool CPlayer::OnInputBox(const ScenarioStep& step) {
  IVaskel* module = Module(step);
  std::string prompt;
  int maxLen = 0, digits = 0, allowEmpty = 0, password = 0, tag = 0;
  // The numbers follow the prompt in the order MAXLEN, DIGITS, ALLOWEMPTY, PASSWORD, TAG; those
  // left out are 0.
  if (!module || !NeedArgs(step, 2) || !ToGbk(step, step.args[0].text, &prompt) ||
      !Numbers(step, 1, {&maxLen, &digits, &allowEmpty, &password, &tag}))
    return false;
  // What the player types comes back through CBoxRecorder as a "callback" record in a later step.
  module->InputBox(prompt.c_str(), NewBoxRecorder(), maxLen, digits, allowEmpty, password, tag);
  return true;
}

// listen ID EVENT [as NAME]
bool CPlayer::OnListen(const ScenarioStep& step) {
  int id, event;
  IVaskel* module = Module(step);
  if (!module || !Int32(step, 0, &id) || !Int32(step, 1, &event)) return false;
  std::string name;
  if (step.args.size() > 2) {
    // A third word is allowed only as part of the full form, so exactly four words are taken.
    if (step.args[2].text != "as" || step.args.size() != 4) return Fail(&step, "listen takes ID EVENT [as NAME]");
    name = step.args[3].text;
    // The same name adds the same listener again, as a window would.
    for (const auto& r : m_recorders) {
      if (r->Name() != name) continue;
      // A name belongs to one window and event for as long as the module runs; using it for
      // another pair fails the step.
      if (r->WndId() != id || r->EventId() != event)
        return Fail(&step, name + " listens to " + std::to_string(r->WndId()) + ":" + std::to_string(r->EventId()));
      if (!module->AddListener(id, event, r.get())) return Fail(&step, "the listener was refused");
      return true;
    }
  }
  auto recorder = std::make_unique<CFiredRecorder>(&m_pHost->m_trace, id, event, name);
  // Registered before it is stored: a refused recorder is destroyed on return and never enters the
  // list. The module gets only the plain pointer, the list keeps the ownership.
  if (!module->AddListener(id, event, recorder.get())) return Fail(&step, "the listener was refused");
  m_recorders.push_back(std::move(recorder));
  return true;
}

// unlisten NAME: the module forgets the listener; the host keeps it, as the module may
// still hold it while it fires.
bool CPlayer::OnUnlisten(const ScenarioStep& step) {
  IVaskel* module = Module(step);
  if (!module || !NeedArgs(step, 1)) return false;
  // A recorder without a name cannot be removed this way. A removed one stays in the list, so
  // `listen` with the same name adds the same object again.
  for (const auto& r : m_recorders)
    if (!r->Name().empty() && r->Name() == step.args[0].text) {
      module->RemoveListener(r->WndId(), r->EventId(), r.get());
      return true;
    }
  return Fail(&step, "no listener named " + step.args[0].text);
}

// server KIND ID [kind K] [from SOURCE] [HEX]
bool CPlayer::OnServer(const ScenarioStep& step) {
  long long id;
  if (!NeedArgs(step, 2) || !Number(step, 1, &id)) return false;
  if (id < 0 || id > 0xFFFF) return Fail(&step, "a message id has 16 bits: " + step.args[1].text);
  CStandInMsgRegistry& registry = m_pHost->m_registry;
  // Starts from the registry's default source; the options below change only what they name.
  CStandInMsgRegistry::Origin from{registry.DefaultSource()};
  size_t at = 2;
  // `kind` and `from` may come in either order. The first other word ends the options, and
  // everything from there on is the message's bytes in hex.
  while (at < step.args.size()) {
    const std::string& word = step.args[at].text;
    if (word == "kind") {
      if (!NeedArgs(step, at + 2) || !Int32(step, at + 1, &from.kind)) return false;
      at += 2;
    } else if (word == "from") {
      // Source moves `at` by itself, because `from object N` is one word longer than the other
      // forms.
      if (!NeedArgs(step, at + 2) || !Source(step, &at, &from.source)) return false;
    } else {
      break;
    }
  }
  std::vector<u8> bytes;
  if (!ParseHex(step.RestFrom(at), &bytes)) return Fail(&step, "bad hex: " + step.RestFrom(at));
  const std::string& kind = step.args[0].text;
  if (kind == "update")
    registry.DeliverUpdate(u16(id), bytes, from);
  else if (kind == "action")
    registry.DeliverAction(u16(id), bytes, from);
  else if (kind == "notify")
    registry.DeliverNotify(u16(id), bytes, from);
  else
    return Fail(&step, "server takes update, action or notify, not " + kind);
  // Delivered through the registry; what the module does with the message shows in the records
  // that follow.
  return true;
}

// from gamedata | player | target | object N, at args[*at]; moves *at past it.
bool CPlayer::Source(const ScenarioStep& step, size_t* at, const void** source) {
  // On entry *at stands on the word `from`, and the caller has checked that a name follows. After
  // the += 2 it stands on the number, if the form has one.
  const std::string& name = step.args[*at + 1].text;
  *at += 2;
  // The cast gives the address of the IGameData part. Listeners compare sources by address, so it
  // has to be the pointer the module knows the game data by.
  if (name == "gamedata") {
    *source = static_cast<IGameData*>(&m_pHost->m_gameData);
    return true;
  }
  if (name == "target") {
    *source = &m_targetSource;
    return true;
  }
  long long objectId;
  if (name == "player") {
    // The player is found by guid in the object table like any other object, so the step fails if
    // the table has no such object.
    objectId = (long long)m_pHost->m_gameData.m_playerGuid;
  } else if (name == "object") {
    if (!NeedArgs(step, *at + 1) || !Number(step, *at, &objectId)) return false;
    ++*at;
  } else {
    return Fail(&step, "from takes gamedata, player, target or object N, not " + name);
  }
  const u64 guid = u64(objectId);
  IGameObject* object = m_pHost->m_objects.GetObjectTable()->Find(u32(guid), u32(guid >> 32));
  if (!object) return Fail(&step, "no object " + std::to_string(guid));
  *source = object;
  return true;
}

// packet CHANNEL [sub S] [HEX]
bool CPlayer::OnPacket(const ScenarioStep& step) {
  int channel, sub = 0;
  size_t at = 1;
  if (!Int32(step, 0, &channel)) return false;
  // With `sub S` the bytes start at word 3, without it at word 1. No bytes at all is an empty
  // packet if ParseHex accepts it.
  if (step.args.size() > 1 && step.args[1].text == "sub") {
    if (!NeedArgs(step, 3) || !Int32(step, 2, &sub)) return false;
    at = 3;
  }
  std::vector<u8> bytes;
  if (!ParseHex(step.RestFrom(at), &bytes)) return Fail(&step, "bad hex: " + step.RestFrom(at));
  m_pHost->m_packetHub.DeliverPacket(channel, bytes, sub);
  return true;
}

bool CPlayer::OnTick(const ScenarioStep& step) {
  long long ms;
  if (!Number(step, 0, &ms)) return false;
  if (ms < 0) return Fail(&step, "the clock runs forward only");
  // Advance takes 32 bits, so one step covers at most 4294967295 ms; longer spans need several
  // ticks.
  if (ms > (long long)UINT_MAX) return Fail(&step, "number out of range: " + step.args[0].text);
  m_pHost->m_timers.Advance(uint32_t(ms));
  return true;
}

// One word after the key is the value (a quoted one without its quotes); several are
// the value as written, for the keys that read words and quotes themselves.
bool CPlayer::OnSet(const ScenarioStep& step) {
  std::string value, error;
  if (!NeedArgs(step, 2)) return false;
  const std::string utf8 = step.args.size() == 2 ? step.args[1].text : step.RestFrom(1);
  if (!ToGbk(step, utf8, &value)) return false;
  // The host knows which keys exist and supplies the reason when it refuses one.
  if (!m_pHost->SetState(step.args[0].text, value, &error)) return Fail(&step, error);
  return true;
}

namespace {
constexpr const char* kWorkPlaceholder = "{work}";
}  // namespace

// expect [no] KIND [TEXT…]: one quoted word is the whole text; anything else is the
// start of the text, as written.
bool CPlayer::OnExpect(const ScenarioStep& step) {
  // Only an unquoted first word chooses one of the state checks; the rest of the method searches
  // the trace.
  if (!step.args.empty() && !step.args[0].quoted) {
    const std::string& form = step.args[0].text;
    if (form == "control") return ExpectControl(step);
    if (form == "count") return ExpectCount(step);
    // With bytes after the path this compares the file's contents. `expect file PATH` alone goes
    // on below and looks for a "file" record.
    if (form == "file" && step.args.size() > 2) return ExpectFile(step);
    if (form == "ini") return ExpectIni(step);
  }
  size_t at = 0;
  const bool none = !step.args.empty() && !step.args[0].quoted && step.args[0].text == "no";
  if (none) ++at;
  if (at >= step.args.size()) return Fail(&step, "expect needs a kind");
  const std::string& kind = step.args[at++].text;
  // A single quoted word has to equal the whole text of the record; otherwise the words match as
  // its beginning.
  const bool exact = step.args.size() == at + 1 && step.args[at].quoted;
  const std::string utf8 = exact ? step.args[at].text : step.RestFrom(at);
  std::string text;
  if (!ToGbk(step, utf8, &text)) return false;
  // {work} stands for the play's work folder: a program started by its full path.
  const std::string work = m_pHost->m_szClientDir;
  // The search goes on behind the inserted folder, so a folder name that holds the placeholder
  // itself cannot loop for ever.
  for (size_t pos = 0; (pos = text.find(kWorkPlaceholder, pos)) != std::string::npos; pos += work.size())
    text.replace(pos, strlen(kWorkPlaceholder), work);
  CTrace& trace = m_pHost->m_trace;
  const std::string wanted = kind + (utf8.empty() ? "" : " " + utf8);
  if (none) {
    // Looks at the records since the last acting step began, and leaves the cursor where it is.
    size_t found = trace.Find(m_stepBegin, CTrace::npos, kind, text, exact);
    if (found == CTrace::npos) return true;
    return Fail(&step, "unexpected " + CTrace::Format(trace.At(found)));
  }
  // Starts behind the previous match, so expectations have to follow the order of the trace. With
  // records A, B, C, expecting B and then A fails. The search can reach across steps, and a
  // failure does not move the cursor.
  size_t found = trace.Find(m_cursor, CTrace::npos, kind, text, exact);
  if (found == CTrace::npos) return Fail(&step, "no " + wanted + " after the previous match");
  m_cursor = found + 1;
  return true;
}

// ---- the module's other operations ----------------------------------------------------------

bool CPlayer::OnShowMode(const ScenarioStep& step) {
  int id, mode;
  IVaskel* module = Module(step);
  if (!module || !NeedArgs(step, 2) || !Int32(step, 0, &id) || !Int32(step, 1, &mode)) return false;
  // Unlike `show` and `hide` this passes any mode number on and records the answer.
  m_pHost->m_trace.Add("answer", std::to_string(module->ShowWnd(id, mode)));
  return true;
}

// showevent on|off ID
bool CPlayer::OnShowEvent(const ScenarioStep& step) {
  int id;
  IVaskel* module = Module(step);
  if (!module || !NeedArgs(step, 2) || !Int32(step, 1, &id)) return false;
  // Turns the module's own show event for a window on or off; other words fail the step instead of
  // counting as off.
  if (step.args[0].text == "on")
    module->EnableShowEvent(id);
  else if (step.args[0].text == "off")
    module->DisableShowEvent(id);
  else
    return Fail(&step, "showevent takes on or off, not " + step.args[0].text);
  return true;
}

bool CPlayer::OnFire(const ScenarioStep& step) {
  int id, event, p1, p2;
  IVaskel* module = Module(step);
  // Cleared for the same reason as in OnSend: only a buffer given in this step may be recorded.
  m_pOutParam = nullptr;
  if (!module || !NeedArgs(step, 4) || !Int32(step, 0, &id) || !Int32(step, 1, &event) || !Parameter(step, 2, &p1) ||
      !Parameter(step, 3, &p2))
    return false;
  module->FireEvent(id, event, p1, p2);
  // FireEvent answers nothing: the record shows 0 and what the listeners left in the bytes.
  if (m_pOutParam) m_pHost->m_trace.Add("answer", "0 out " + ToHex(m_pOutParam->data(), m_pOutParam->size()));
  // Dropped again so that nothing refers to this step's buffer once it has been reported.
  m_pOutParam = nullptr;
  return true;
}

// bubble PATH "TEXT" [DX DY [SIDE [FORCE]]]: the answer is 1 when a bubble came back.
bool CPlayer::OnBubble(const ScenarioStep& step) {
  std::string text;
  int dx = 0, dy = 0, side = 0, force = 0;
  if (!Module(step) || !NeedArgs(step, 2) || !ToGbk(step, step.args[1].text, &text) ||
      !Numbers(step, 2, {&dx, &dy, &side, &force}))
    return false;
  XWindow* parent = ResolvePath(step, step.args[0].text);
  if (!parent) return false;
  // The offset lives only during the call, which gets its address.
  const POINT offset{dx, dy};
  CPlayerLeadBubbleWnd* bubble = m_pHost->Module()->ShowGuideBubble(parent, &offset, text.c_str(), side, force != 0);
  // Only whether a bubble came back is recorded, since a pointer would differ from run to run.
  m_pHost->m_trace.Add("answer", bubble ? "1" : "0");
  return true;
}

// The object an item step names: 0 is none.
bool CPlayer::Object(const ScenarioStep& step, size_t arg, IGameObject** object) {
  long long id;
  if (!Number(step, arg, &id)) return false;
  *object = nullptr;
  // Zero succeeds with a null object, which lets a scenario try the module without an item. An id
  // that is not in the table fails instead.
  if (id == 0) return true;
  const u64 guid = u64(id);
  *object = m_pHost->m_objects.GetObjectTable()->Find(u32(guid), u32(guid >> 32));
  return *object ? true : Fail(&step, "no object " + step.args[arg].text);
}

// tiptexts KIND ID: "tips ANSWER TEXT1 TEXT2", the texts quoted.
bool CPlayer::OnTipTexts(const ScenarioStep& step) {
  int kind;
  IGameObject* item;
  IVaskel* module = Module(step);
  if (!module || !NeedArgs(step, 2) || !Int32(step, 0, &kind) || !Object(step, 1, &item)) return false;
  // One zero byte more than kTipTextSize ends even a text that fills the whole buffer.
  std::vector<char> text1(kTipTextSize + 1, 0), text2(kTipTextSize + 1, 0);
  const int answer = module->GetTipTexts(kind, item, text1.data(), text2.data());
  m_pHost->m_trace.Add("tips", std::to_string(answer) + " " + Quoted(text1.data()) + " " + Quoted(text2.data()));
  return true;
}

bool CPlayer::OnItemText(const ScenarioStep& step) {
  IGameObject* item;
  IVaskel* module = Module(step);
  if (!module || !NeedArgs(step, 1) || !Object(step, 0, &item)) return false;
  // The text is recorded without quotes and cut at kMaxParamText bytes; a null answer is recorded
  // as (null), to tell it from an empty text.
  const char* text = module->GetItemDescText(item);
  m_pHost->m_trace.Add("itemdesc", text ? std::string(text, strnlen(text, kMaxParamText)) : "(null)");
  return true;
}

// pick ID: the game hands the held cursor operation the world object clicked.
// pick ID: the world object ID clicked; pick ground X Y: the ground at that point.
// The war soul's manual skill use (pets/PetUseSkill.h).
constexpr int kPetSkillCursorKind = 10;

bool CPlayer::OnPick(const ScenarioStep& step) {
  IVaskel* module = Module(step);
  if (!module || !NeedArgs(step, 1)) return false;
  // An earlier step has to have put the cursor operation in hand; this step only completes it.
  ICursorOperation* op = module->GetCursorState();
  if (!op) return Fail(&step, "no cursor operation is held");
  if (step.args[0].text == "ground") {
    int x, y;
    if (!NeedArgs(step, 3) || !Int32(step, 1, &x) || !Int32(step, 2, &y)) return false;
    // Handed over by address, so it is valid only while OnTargetPoint runs.
    const POINT at = {x, y};
    op->OnTargetPoint(&at, 0);
    return true;
  }
  // kMostWords allows three words for the ground form, so the object form has to refuse its own
  // extra ones.
  if (step.args.size() > 1) return Fail(&step, "leftover words: " + step.RestFrom(1));
  IGameObject* object;
  if (!Object(step, 0, &object)) return false;
  // The war-soul choice and the war soul's skill use are handed the address of the
  // object's 64-bit id, the other choices the object; both in the target slot.
  if (op->GetKind() == CURSOR_KIND_CHOOSE_WAR_SOUL || op->GetKind() == kPetSkillCursorKind) {
    // No object is given as an id with all bits set, since this form passes an address in either
    // case and null would say something else. The id is a local and lives only during the call.
    const u64 id = object ? object->GetGuid() : ~u64(0);
    op->OnTargetCell(reinterpret_cast<intptr_t>(&id), 0);
  } else {
    op->OnTargetCell(reinterpret_cast<intptr_t>(object), 0);
  }
  return true;
}

// ---- the work folder ------------------------------------------------------------------------

namespace {

// A path inside the work folder, '\' or '/' between components; false for one that
// would leave it.
bool WorkPath(const std::string& root, const std::string& name, std::string* path) {
  // An empty or absolute name is refused, so the result starts with root.
  if (name.empty() || hostpath::IsAbsolute(name.c_str())) return false;
  std::vector<std::string> parts = hostpath::Split(name.c_str());
  if (parts.empty()) return false;
  std::string out = root;
  // Once a part is not on disk, nothing below it can be either, so the remaining parts are taken
  // as written. With only log there, log\new\a.txt still gives a path that can be created.
  bool found = true;
  for (const std::string& part : parts) {
    // Refused at any place in the path, even where it would lead back inside, as in a\..\b.
    if (part == "..") return false;
    std::string entry = found ? hostpath::FindEntry(out, part) : "";
    found = !entry.empty();
    out += "/" + (found ? entry : part);
  }
  *path = out;
  return true;
}

// Reads the bytes as they are, with no change to line ends. On failure the output is left alone.
bool ReadFile(const std::string& path, std::string* bytes) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  std::ostringstream all;
  all << in.rdbuf();
  *bytes = all.str();
  return true;
}

}  // namespace

// client remove PATH | client write PATH HEX|"text": before the module starts.
bool CPlayer::OnClient(const ScenarioStep& step) {
  if (!NeedArgs(step, 2)) return false;
  // Files may change only while no module runs: before the first start, or again after a `stop`.
  if (m_pHost->Module()) return Fail(&step, "client steps come before start");
  std::string path;
  if (!WorkPath(m_pHost->m_szClientDir, step.args[1].text, &path))
    return Fail(&step, "not a path inside the client folder: " + step.args[1].text);
  std::error_code error;
  const std::string& what = step.args[0].text;
  if (what == "remove") {
    // remove_all counts what it removed. Zero fails the step too, so a mistyped path does not pass
    // silently.
    if (std::filesystem::remove_all(path, error) == 0 || error) return Fail(&step, "nothing removed at " + step.args[1].text);
  } else if (what == "write") {
    std::string bytes;
    if (!NeedArgs(step, 3)) return false;
    // A quoted text is written as GBK without a closing zero; anything else is read as hex.
    if (step.args[2].quoted && step.args.size() == 3) {
      if (!ToGbk(step, step.args[2].text, &bytes)) return false;
    } else {
      std::vector<u8> hex;
      if (!ParseHex(step.RestFrom(2), &hex)) return Fail(&step, "bad hex: " + step.RestFrom(2));
      bytes.assign(hex.begin(), hex.end());
    }
    // The error is not looked at here, because opening the file fails next if the folder is not
    // there.
    std::filesystem::create_directories(std::filesystem::path(path).parent_path(), error);
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    // The flush is part of the check, so a write that fails late, as on a full disk, is noticed
    // here.
    if (!out || !out.write(bytes.data(), std::streamsize(bytes.size())) || !out.flush())
      return Fail(&step, "cannot write " + step.args[1].text);
  } else {
    return Fail(&step, "client takes remove or write, not " + what);
  }
  m_written.Forget();  // the scenario's own change is no file record
  return true;
}

bool CPlayer::OnRestart(const ScenarioStep& step) {
  if (!Module(step)) return false;
  Stop();
  // Records the end of the old module before the new one starts; the records of the start follow
  // when PlayStep calls AfterStep.
  AfterStep();
  return Start(&step);
}

// The lines the system log saved, as records.
void CPlayer::NoteSyslog() {
  std::string path, bytes;
  // No log file yet is normal and no failure.
  if (!WorkPath(m_pHost->m_szClientDir, "log\\syslog.txt", &path) || !ReadFile(path, &bytes)) return;
  if (bytes.size() < m_syslogRead) m_syslogRead = 0;  // a new file
  size_t at = m_syslogRead;
  // Takes only lines that are complete. A line without its newline stays unread, because
  // m_syslogRead stops behind the last newline, and is recorded once the rest has been written.
  for (size_t end; (end = bytes.find('\n', at)) != std::string::npos; at = end + 1) {
    std::string line = bytes.substr(at, end - at);
    if (!line.empty() && line.back() == '\r') line.pop_back();
    // Each line starts with its time, "[2026-01-02 03:04:05] ".
    size_t close = line[0] == '[' ? line.find("] ") : std::string::npos;
    // The time is cut off because it differs from run to run. A line without it is recorded whole.
    m_pHost->m_trace.Add("syslog", close == std::string::npos ? line : line.substr(close + 2));
  }
  m_syslogRead = at;
}

namespace {

// A hidden window ends its branch, since its children cannot be seen either. The map is keyed by
// the window, so two tooltips with equal texts stay apart.
void CollectToolTips(XWindow* w, std::map<const XWindow*, std::string>* shown) {
  if (!w->IsVisible()) return;
  if (dynamic_cast<XToolTip*>(w)) (*shown)[w] = w->GetText();
  for (int i = 0; i < w->GetChildCount(); ++i)
    if (XWindow* child = w->GetChild(i)) CollectToolTips(child, shown);
}

}  // namespace

// A tooltip that came up, or shows another text, in the tree of the module's windows
// (found from any window that is shown).
void CPlayer::NoteToolTips() {
  IVaskel* module = m_pHost->Module();
  std::map<const XWindow*, std::string> shown;
  XWindow* root = nullptr;
  // Any window known as shown will do as a way in: the climb below goes from it to the top of the
  // tree, which holds the others.
  for (size_t i = 0; module && !root && i < kWindowIdCount; ++i)
    if (m_visible[i]) root = module->CreateWnd(kWindowIds[i].id);
  while (root && root->GetParent()) root = root->GetParent();
  if (root) CollectToolTips(root, &shown);
  // A tooltip that stays up with the same text is not recorded again; a changed text is.
  for (const auto& [tip, text] : shown) {
    auto before = m_tooltips.find(tip);
    if (before == m_tooltips.end() || before->second != text) m_pHost->m_trace.Add("tooltip", text);
  }
  // Replaced as a whole, so a tooltip that went away is forgotten and recorded anew when it
  // returns. With the module stopped the map becomes empty.
  m_tooltips = std::move(shown);
}

// ---- expectations of state ------------------------------------------------------------------

// expect control PATH [visible|hidden] [text "…"] [checked 0|1] [enabled 0|1]
//                     [rect L T R B] [image "NAME"] [upimage "NAME"] [password 0|1]
//                     [rows N] [row N "TEXT"]
bool CPlayer::ExpectControl(const ScenarioStep& step) {
  if (!NeedArgs(step, 2)) return false;
  XWindow* w = ResolvePath(step, step.args[1].text);
  if (!w) return false;
  // Collects every difference, so that one failure tells all that is wrong with the control.
  std::vector<std::string> differ;
  // Returns false only for a malformed step. A value that differs goes into the list, and the
  // check continues.
  auto flag = [&](const char* name, bool actual, size_t i) {
    int want;
    if (!Int32(step, i, &want)) return false;
    if (want != 0 && want != 1) return Fail(&step, std::string(name) + " takes 0 or 1");
    if (bool(want) != actual) differ.push_back(std::string(name) + " " + (actual ? "1" : "0"));
    return true;
  };
  // Compares GBK bytes, and turns the actual text back to UTF-8 only for the message.
  auto text = [&](const char* name, const std::string& actual, size_t i) {
    std::string want;
    if (!ToGbk(step, step.args[i].text, &want)) return false;
    if (want != actual) differ.push_back(std::string(name) + " \"" + CTrace::ToUtf8(actual) + "\"");
    return true;
  };
  for (size_t i = 2; i < step.args.size(); ++i) {
    const std::string& word = step.args[i].text;
    const bool shown = w->IsReallyVisible();
    if (word == "visible" || word == "hidden") {
      if (shown != (word == "visible")) differ.push_back(shown ? "visible" : "hidden");
      continue;
    }
    // The number of words behind the property name, used for the check below and to skip them at
    // the end of the turn.
    const size_t values = word == "rect" ? 4 : word == "row" ? 2 : 1;
    if (step.args.size() < i + 1 + values) return Fail(&step, word + " needs " + std::to_string(values) + " argument(s)");
    bool ok;
    if (word == "text") {
      ok = text("text", w->GetShownText(), i + 1);
    } else if (word == "image") {
      ok = text("image", w->GetImagePath(), i + 1);
    } else if (word == "upimage") {
      XButton* button = dynamic_cast<XButton*>(w);
      if (!button) return Fail(&step, step.args[1].text + " is no button");
      ok = text("upimage", CImageLoader::GetInstance()->GetPath(button->GetBitmapUp()), i + 1);
    } else if (word == "rows" || word == "row") {
      // A list's rows are the lines of its shown text.
      std::vector<std::string> rows;
      const std::string all = w->GetShownText();
      // Splits at newlines: a text of two lines gives two rows, an empty text none. A newline at
      // the very end adds one empty row.
      for (size_t start = 0; !all.empty() && start <= all.size();) {
        size_t end = all.find('\n', start);
        if (end == std::string::npos) end = all.size();
        rows.push_back(all.substr(start, end - start));
        start = end + 1;
      }
      int n;
      ok = Int32(step, i + 1, &n);
      // A negative N becomes a huge size and so differs from any real count.
      if (ok && word == "rows" && size_t(n) != rows.size()) differ.push_back("rows " + std::to_string(rows.size()));
      // Rows count from 0. A row past the end compares as an empty text, so a scenario can expect
      // "" there.
      if (ok && word == "row")
        ok = text(("row " + std::to_string(n)).c_str(), n >= 0 && size_t(n) < rows.size() ? rows[size_t(n)] : "", i + 2);
    } else if (word == "checked") {
      ok = flag("checked", w->IsChecked(), i + 1);
    } else if (word == "enabled") {
      ok = flag("enabled", w->IsEnabled(), i + 1);
    } else if (word == "password") {
      XEdit* edit = dynamic_cast<XEdit*>(w);
      if (!edit) return Fail(&step, step.args[1].text + " is no edit");
      ok = flag("password", edit->IsPassword(), i + 1);
    } else if (word == "rect") {
      int want[4];
      // The four numbers are edges as GetWindowRect gives them, not a width and height.
      ok = Int32(step, i + 1, &want[0]) && Int32(step, i + 2, &want[1]) && Int32(step, i + 3, &want[2]) &&
           Int32(step, i + 4, &want[3]);
      RECT r;
      w->GetWindowRect(&r);
      if (ok && (r.left != want[0] || r.top != want[1] || r.right != want[2] || r.bottom != want[3]))
        differ.push_back("rect " + std::to_string(r.left) + " " + std::to_string(r.top) + " " +
                         std::to_string(r.right) + " " + std::to_string(r.bottom));
    } else {
      return Fail(&step, "unknown word " + word);
    }
    if (!ok) return false;
    i += values;
  }
  if (differ.empty()) return true;
  // Lists the actual values, for example: control 310/12 is hidden checked 0.
  std::string why = "control " + step.args[1].text + " is";
  for (const std::string& d : differ) why += " " + d;
  return Fail(&step, why);
}

// expect count N KIND [TEXT…]: exactly N matching records since the previous step.
bool CPlayer::ExpectCount(const ScenarioStep& step) {
  int want;
  // N may be 0, which then says the same as `expect no`.
  if (!NeedArgs(step, 3) || !Int32(step, 1, &want)) return false;
  const std::string& kind = step.args[2].text;
  const bool exact = step.args.size() == 4 && step.args[3].quoted;
  const std::string utf8 = exact ? step.args[3].text : step.RestFrom(3);
  std::string text;
  if (!ToGbk(step, utf8, &text)) return false;
  CTrace& trace = m_pHost->m_trace;
  int count = 0;
  // Counts from the start of the last acting step, whatever the cursor says, and leaves the cursor
  // alone. The ++at steps over the record just matched.
  for (size_t at = m_stepBegin; (at = trace.Find(at, CTrace::npos, kind, text, exact)) != CTrace::npos; ++at) ++count;
  if (count == want) return true;
  return Fail(&step, std::to_string(count) + " " + kind + (utf8.empty() ? "" : " " + utf8) + ", not " +
                         std::to_string(want));
}

// expect file PATH HEX: the file's bytes, whole.
bool CPlayer::ExpectFile(const ScenarioStep& step) {
  if (!NeedArgs(step, 2)) return false;
  std::vector<u8> want;
  if (!ParseHex(step.RestFrom(2), &want)) return Fail(&step, "bad hex: " + step.RestFrom(2));
  std::string path, bytes;
  if (!WorkPath(m_pHost->m_szClientDir, step.args[1].text, &path) || !ReadFile(path, &bytes))
    return Fail(&step, "no file " + step.args[1].text);
  // Every byte and the length have to agree; there is no match by the beginning as with trace
  // records.
  if (bytes == std::string(want.begin(), want.end())) return true;
  return Fail(&step, "file " + step.args[1].text + " holds " + ToHex(bytes.data(), bytes.size()));
}

// expect ini PATH SECTION KEY "VALUE": as the profile functions read it.
bool CPlayer::ExpectIni(const ScenarioStep& step) {
  if (!NeedArgs(step, 5)) return false;
  std::string path, section, key, want;
  if (!ToGbk(step, step.args[2].text, &section) || !ToGbk(step, step.args[3].text, &key) ||
      !ToGbk(step, step.args[4].text, &want))
    return false;
  // The file is checked first, because the profile function would answer a missing file with the
  // default, just like a missing key.
  if (!WorkPath(m_pHost->m_szClientDir, step.args[1].text, &path) || !hostpath::IsRegularFile(path))
    return Fail(&step, "no file " + step.args[1].text);
  // A default that starts with a control character, so that a missing key can be told from one
  // with an empty value.
  static const char kMissing[] = "\x01missing";
  std::vector<char> value(65536, 0);
  GetPrivateProfileStringA(section.c_str(), key.c_str(), kMissing, value.data(), DWORD(value.size()), path.c_str());
  const std::string actual = value.data();
  // The comparison with the wanted value comes first; only a mismatch is sorted into a missing key
  // or another value.
  if (actual == want) return true;
  if (actual == kMissing) return Fail(&step, "no key " + step.args[3].text + " in [" + step.args[2].text + "]");
  return Fail(&step, "ini " + step.args[3].text + " is \"" + CTrace::ToUtf8(actual) + "\"");
}
