/*
 * Loads skill records from a script file, draws one row for each and tells the owner which one is
 * clicked. InitParams has the file service load the path with this list as the listener, and
 * OnFile turns the script's sub-objects into m_records. Levels are set by skill id through
 * SetSkillLevel; a record's level then picks its icon and both its texts. Row numbers are indexes
 * into m_records, so drawing and clicks rely on rows below GetRowCount.
 */
#include "social/ClanSkillListBox.h"

#include "core/HostHelpers.h"
#include "core/HostPtr.h"
#include "core/Logging.h"
#include "core/Utility.h"
#include "platform/assetry/Assetry.h"

namespace {

const int kDefaultIcons[3] = {180, 181, 182};

IScriptFileService* ScriptFiles() { return g_pGameHost ? g_pGameHost->m_pScriptFiles : nullptr; }

std::string Property(IResObject* obj, const char* name) {
  const char* text = obj->GetPropertyString(name);
  return text ? text : "";
}

}  // namespace

CClanSkillListBox::~CClanSkillListBox() {
  // The service must not tell a list that is gone of a reloaded file.
  if (IScriptFileService* files = ScriptFiles(); files && m_bLoaded) files->Watch(kPath, this);
}

int CClanSkillListBox::ScrollBarSize() { return SysScrollBarWidth(); }

int CClanSkillListBox::InitParams(IResObject* res) {
  ReadRowParams(res, "ItemHeight");
  IScriptFileService* files = ScriptFiles();
  // Remembered so that the destructor calls Watch only after a load that succeeded.
  m_bLoaded = files && files->Load(kPath, this);
  if (!m_bLoaded) LogPrintf(HostLogger(), "读取氏族技能失败");
  return 1;
}

BOOL CClanSkillListBox::OnMouseDown(uint32_t button, uint32_t keys, int x, int y) {
  // Only a row that holds a skill is selected; any other click leaves the selection.
  const int index = GetTopRow() + m_nHoverSlot;
  // With no hover slot (-1) the click goes on to the base class.
  if (m_nHoverSlot != -1 && (index < 0 || index >= GetRowCount())) return FALSE;
  return CListBox::OnMouseDown(button, keys, x, y);
}

BOOL CClanSkillListBox::OnMouseWheel(uint32_t keys, int delta, int x, int y) {
  if (!m_pScrollBar || !IsVisible()) return XWindow::OnMouseWheel(keys, delta, x, y);
  // The count is 64-bit because the lowest int has no positive int counterpart; a delta of -3
  // scrolls three lines down.
  for (int i = 0; i < (delta < 0 ? -int64_t(delta) : int64_t(delta)); ++i)
    delta < 0 ? m_pScrollBar->LineRightDown() : m_pScrollBar->LineLeftUp();
  return FALSE;
}

int CClanSkillListBox::OnFile(ITable*, IResScript* script, const char*) {
  IResObject* root = script ? script->GetRoot() : nullptr;
  if (!root) return 0;
  for (int i = 0; i < root->GetSubObjCount(); ++i) {
    IResObject* skill = root->GetSubObj(i);
    if (!skill) continue;
    CClanSkillRecord record;
    // Filled first so that an entry GetPropertyBinary does not write keeps its default id.
    int icons[3] = {kDefaultIcons[0], kDefaultIcons[1], kDefaultIcons[2]};
    skill->GetPropertyBinary("icon", icons, sizeof icons);
    for (int k = 0; k < 3; ++k) record.MakeIcon(k, icons[k]);
    record.id = skill->GetPropertyInt("id", 0);
    // Levels beyond the record's thirty are left out.
    for (int level = 0; level < skill->GetSubObjCount() && level < CClanSkillRecord::kMaxLevels; ++level) {
      IResObject* sub = skill->GetSubObj(level);
      // A skipped level keeps its empty texts, and the levels after it keep their numbers.
      if (!sub) continue;
      record.desc[level] = Property(sub, "desc");
      record.require[level] = Property(sub, "require");
    }
    m_records.push_back(std::move(record));
    // Hidden until a skill lies past the visible rows.
    FollowRowCount(GetRowCount(), 1);
  }
  return 1;
}

void CClanSkillListBox::SetSkillLevel(int skillId, int level) {
  // The level indexes the 30-entry text arrays, so 30 is already refused and the record keeps its
  // old level.
  if (level < 0 || level >= CClanSkillRecord::kMaxLevels) return;
  for (CClanSkillRecord& record : m_records)
    if (record.id == skillId) record.level = level;
  InvalidRect(nullptr);
}

// The pointer goes into the record's own string, so it is not to be kept past a change to
// m_records.
const char* CClanSkillListBox::GetSkillDesc(int skillId) const {
  for (const CClanSkillRecord& record : m_records)
    if (record.id == skillId) return record.desc[record.level].c_str();
  return "";
}

void CClanSkillListBox::DrawRow(ICanvas* canvas, int row, const RECT& r) {
  const CClanSkillRecord& record = m_records[size_t(row)];
  IBitmap* icon = record.CurrentIcon();
  if (!icon) return;
  const int height = r.bottom - r.top;
  // Centred vertically: in a 40-pixel row a 32-pixel icon starts 4 pixels down.
  icon->Draw(canvas, r.left + 10, r.top + (height - icon->GetHeight()) / 2, icon->GetWidth(), icon->GetHeight(), 0, 0, 4);
  ITTFont* font = GetDrawFont();
  if (!font) return;
  const std::string& text = record.require[record.level];
  const int textHeight = font->GetHeight();
  canvas->DrawText(font, r.left + 17 + icon->GetWidth(), r.top + (height - textHeight) / 2, text.c_str(),
                   int(text.size()), RGB565(255, 245, 200), 0, nullptr);
}

void CClanSkillListBox::NotifyClick(int row) {
  const CClanSkillRecord& record = m_records[size_t(row)];
  Fire(m_onSelect, this, u32(row), u32(uintptr_t(record.desc[record.level].c_str())),
       reinterpret_cast<void*>(intptr_t(record.id)));
}
