/*
 * Waits for a pet-state message and acts on the summoned report alone: it sends the pet window an
 * event, then shows a system message with the soul's name if its actor is found. StopListen has to
 * pass the same id, kind and source as StartListen.
 */
#include "pets/PetConjureAfterListener.h"

#include "contract/WindowIds.h"
#include "core/HostHelpers.h"
#include "core/HostPtr.h"
#include "core/MsgIds.h"
#include "core/Utility.h"
#include "pets/PetUtility.h"

CPetConjureAfterListener CPetConjureAfterListener::s_instance(PZUV_PETSTATE);

void CPetConjureAfterListener::StartListen() {
  if (IMsgRegistry* registry = MsgRegistry())
    registry->RegisterActionListener(this, m_nMsgId, kKind, GameData(), "CPetConjureAfterListener::startlisten");
}

void CPetConjureAfterListener::StopListen() {
  if (IMsgRegistry* registry = MsgRegistry()) registry->UnregisterActionListener(this, m_nMsgId, kKind, GameData());
}

void CPetConjureAfterListener::OnAction(IAction* action) {
  if (!action || action->GetMsgId() != m_nMsgId) return;
  int size = 0;
  const u8* data = static_cast<const u8*>(action->GetData(&size));
  // The first payload byte is the state code; an empty payload or another code is ignored.
  if (!data || size < 1 || data[0] != PETSTATE_SUMMONED) return;
  if (IVaskel* vaskel = Manager()) vaskel->SendEvent(WND_PET_MAIN, EVENT_PET_SUMMONED, 0, 0);
  if (IGameObject* actor = CPetUtility::GetSummonedPetActor())
    ShowSystemMsgCut(StrFormatCut(63, "您召唤了战魂%s。", actor->GetName()).c_str(), 64);
}
