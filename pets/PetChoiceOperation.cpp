#include "pets/PetChoiceOperation.h"

#include <cstring>

#include "core/HostHelpers.h"
#include "core/ItemsShared.h"
#include "core/Utility.h"

namespace {

const char kChooseWarSoul[] = "请选择战魂!";

}  // namespace

int CPetChoiceOperation::OnTargetCell(intptr_t target, int) {
  const u64* id = reinterpret_cast<const u64*>(target);
  IGameObject* object = id ? FindObject(IdLow(*id), IdHigh(*id)) : nullptr;
  if (!object) return 0;
  IObjectKindInfo* kind = object->GetKindInfo();
  if (!kind || kind->GetKind() != OBJKIND_PET) {
    // The choice goes on until a war soul is picked.
    ShowSystemMsg(kChooseWarSoul, int(strlen(kChooseWarSoul)));
    return 0;
  }
  const std::string call = StrFormatCut(255, "%s?1=%d", GetParam().scriptName, int(GetParam().selector));
  const std::string question = FieldText(GetParam().confirmText);
  // The choice stays on the cursor while the question is open: the server or the
  // player ends it.
  ModuleQuestions().AskMessage(std::make_unique<CPetChoiceConfirm>(call.c_str(), *id), question.c_str(), 1, 2,
                                       0);
  return 0;
}

CPetChoiceConfirm::CPetChoiceConfirm(const char* callText, u64 targetId)
    : m_nLow(IdLow(targetId)), m_nHigh(IdHigh(targetId)) {
  CopyGbkCut(m_szCall, callText);
}

int CPetChoiceConfirm::OnMsgBoxResult(int, int result, int, int) {
  if (result == 1) CallServerScript(StrFormatCut(127, "%s&2=%d&3=%d", m_szCall, int(m_nHigh), int(m_nLow)).c_str());
  return 1;
}
