// The builder of inner elixirs' (neidan) tooltips. For an elixir named by its id it
// asks the server for the time and the main elixir's cool-down, and shows the
// answer the next time it writes a text.
#pragma once

#include "core/HostRegistrations.h"
#include "itemdesc/ToolTipBuilder.h"

class CNeiDanToolTipBuilder final : public CToolTipBuilder {
 public:
  void AddSection(int sectionId) override;  // 18: the whole text
  int BuildForItem(int itemTypeId, IGameObject* item) override;
  int BuildForGuid(int itemTypeId, u32 guidLow, u32 guidHigh) override;

  void OnAction(IAction* msg);

  virtual ~CNeiDanToolTipBuilder();

 private:
  struct CListener final : IActionListener {
    explicit CListener(CNeiDanToolTipBuilder* owner) : m_pOwner(owner) {}
    void OnAction(IAction* msg) override { m_pOwner->OnAction(msg); }
    CNeiDanToolTipBuilder* m_pOwner;
  };

  int TakeItem(int itemTypeId, IGameObject* item);
  bool IsSoulElixir() const { return m_def.modelPart1 == 1; }
  void AddSoulElixirText(const char* stage, const char* level);
  void AddElixirText(const char* stage, const char* level);
  void AddCooldownLine();

  CListener m_listener{this};
  SEquipDef m_def{};
  IGameObject* m_pItem = nullptr;
  SNeiDanRecord m_record{};
  SNeiDanState m_state{};
  u32 m_serverTime = 0;
  u32 m_cooldown = 0;
  int m_fromGuid = 1;
  CHostRegistrations m_registrations;
};
