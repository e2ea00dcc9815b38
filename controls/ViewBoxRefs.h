// The module's own things that view boxes show: an entry of the shortcut bar and a
// skill. Neither is a game object.
#pragma once

#include "contract/GameHost.h"

class CViewBoxMgr;

enum : int { VIEWBOX_KIND_ITEM = 1, VIEWBOX_KIND_ITEM2 = 2, VIEWBOX_KIND_SKILL = 3, VIEWBOX_KIND_SHORTCUT = 103 };
constexpr u64 kNoObjectId = ~u64(0);

// What a reference answers for the operations that only host items fill in.
class CViewBoxRefBase : public IViewBoxItem {
 public:
  virtual ~CViewBoxRefBase() = default;
  void Op0() override {}
  u64 GetObjectId() override { return kNoObjectId; }
  int GetCount() override { return 1; }
  int GetTypeId() override { return -1; }
  const char* GetName() override { return ""; }
  int GetParam(int) override { return 0; }
  const char* GetParamText(int) override { return ""; }
  int IsLocked() override { return 0; }
  int GetState() override { return 0; }
  IItemContainer* GetContainer() override { return nullptr; }
  void Op10(int) override {}
  int GetCellIndex() override { return m_nIndex; }
  void Op12(int) override {}

 protected:
  int m_nIndex = -1;
};

class CShortcutRef final : public CViewBoxRefBase {
 public:
  int Set(int type, int id, CViewBoxMgr* owner, int index);
  int GetType() const { return m_nType; }
  int GetID() const { return m_nId; }
  CViewBoxMgr* GetOwner() const { return m_pOwner; }
  int GetKind() override { return VIEWBOX_KIND_SHORTCUT; }

 private:
  int m_nType = 0;  // 1 or 2 item, 3 skill
  int m_nId = 65535;
  CViewBoxMgr* m_pOwner = nullptr;
};

class CSkillRef final : public CViewBoxRefBase {
 public:
  int Set(int skillId, int secondValue, CViewBoxMgr* owner, int index);
  // 0 the skill id, 1 the second value, 2 the owning manager.
  int GetParam(int index) override;
  int GetKind() override { return VIEWBOX_KIND_SKILL; }

 private:
  int m_nSecond = 0;
  int m_nSkillId = 65535;
  CViewBoxMgr* m_pOwner = nullptr;
};
