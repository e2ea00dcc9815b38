// Window 1000029: turns a war soul into an inner elixir through work skill 72, with a
// preview of the elixir it would become. Children by id match
// client/layouts/pets/workskill.res.
#pragma once

#include <string>

#include "pets/workskill/PetWorkSkillWnd.h"

class XButton;

class CPetNeiDanConvertWnd final : public CPetWorkSkillWnd {
 public:
  enum : int {
    CHILD_LIST = 1,
    CHILD_CONFIRM = 2,
    CHILD_CLOSE = 3,
    CHILD_PICTURE = 4,
    CHILD_CLOSE2 = 5,
    CHILD_TITLE = 9,  // 9 to 17: title, score, four value lines, shield, two assist lines
    CHILD_SPECIAL_CAPTION = 20,
    CHILD_SPECIAL = 21,
  };
  enum : int {
    WE_PETNEIDANCONVERT_100 = 100,  // p1: the result, 1 success
    WE_PETNEIDANCONVERT_101 = 101,  // send the request
    WE_PETNEIDANCONVERT_102 = 102,  // usable again
  };
  static constexpr int kMoveX = 254, kMoveY = 109;
  static constexpr int kLineWidth = 234;
  static constexpr int kMinLevel = 40;

  ~CPetNeiDanConvertWnd() override;
  int Create(COrlithHelper* helper, XWindow* parent, IResObject* res, int wndId) override;
  u8 GetWorkSkillId() override { return 72; }
  const char* GetWndName() override { return "内丹转化窗口"; }
  void OnShowChanged(int shown) override;
  int OnEvent(int eventId, int p1, int p2) override;

  // "%s期%s级" of a level code 1..120; false for any other code.
  static bool StageTexts(u32 levelCode, std::string* stage, std::string* step);
  // The walked part of text from *pos that fits width pixels in font; *pos moves past it.
  static std::string CutLine(ITTFont* font, const std::string& text, size_t* pos, int width);

 private:
  void OnSelChange();
  void ShowPreview(const SGuid* key);
  void ClearPreview();
  void OnConfirm();
  void SendRequest();
  void EnableActions();
  XWindow* Label(int id) const;

  CPetKeyList m_pets;
  XButton* m_pButtons[3] = {};  // confirm, close, close
  XWindow* m_pPicture = nullptr;
  XWindow* m_pLabels[13] = {};  // 9..21
  IBitmap* m_pGrid = nullptr;
};
