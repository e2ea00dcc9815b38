// The family map (window 236): the homestead picture with a marker for each NPC of the
// family NPC table, turned to show which family holds it when the server answers.
#pragma once

#include "core/EventWnd.h"
#include "maps/FamilyMap.h"

class CFamilyMapWnd : public CEventMainWnd, public IPacketListener {
 public:
  enum : int {
    WE_FAMILYMAP_1 = 1,  // to the top while shown
    WE_FAMILYMAP_2 = 2,  // the request, answered for the helper plug-in
  };
  enum : int { CHILD_PICTURE = 0, CHILD_CLOSE = 3, CHILD_WORLDMAP = 7, CHILD_NOTHING = 8, CHILD_POWERMAP = 9 };
  enum : int { kFamilyMapId = 10, kLastTableMarker = 40 };
  static constexpr int kHolderSize = 44;

  CFamilyMapWnd();
  ~CFamilyMapWnd() override;

  int Create(COrlithHelper* helper, XWindow* parent, IResObject* res, int wndId);
  int OnEvent(int eventId, int p1, int p2) override;
  int OnPacket(const u16* packet, int size) override;

  BOOL IsTransparent(POINT) override { return FALSE; }
  BOOL OnMouseMove(uint32_t flags, uint32_t keys, POINT pt) override;
  void OnPaint(ICanvas* canvas) override;
  void OnEraseBkgnd(ICanvas* canvas) override;
  void OnEscape() override;
  virtual bool LoadSrcWorldMap(IResObject* res);

  CFamilyNpcIconLayer& Layer() { return m_layer; }

 private:
  static constexpr u32 kMarkersTakenOnHide = 40;  // ids 1 to 40

  void OnShown();
  void OnHidden();
  void AddHolder(const u8* record);

  CFamilyNpcIconLayer m_layer;
  IBitmap* m_pWorldImage = nullptr;
  XWindow* m_pPicture = nullptr;
  bool m_bListening = false;
};
