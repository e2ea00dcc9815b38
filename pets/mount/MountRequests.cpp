/*
 * Packs merge requests into network messages and reaches the host's mount and script services,
 * quietly doing nothing when a service is absent.
 */
#include "pets/mount/MountRequests.h"

#include "core/DataArchive.h"
#include "core/HostHelpers.h"
#include "core/HostPtr.h"
#include "core/MsgIds.h"
#include "core/Utility.h"

void SendMountMergeMsg(const SMountMergeRequest& request) {
  u8 buffer[1024];
  CDataArchive archive(buffer, sizeof buffer);
  // The order of the writes is the message layout: header, a zero u16, the work-skill number, then
  // the 28-byte body. One failed write ends the chain and nothing is sent.
  if (archive.WriteValue(SMsgHeader(PZUV_GAMEMSG)) && archive.WriteValue(u16(0)) &&
      archive.WriteValue(kMountMergeWorkSkill) && archive.Write(&request, sizeof request))
    SendArchive(archive);
}

IWorkSkill* GetMountMergeSkill() {
  auto* skills = static_cast<IWorkSkillData*>(GetDataObject(GameData(), DATA_WORKSKILLS));
  return skills ? skills->GetWorkSkill(kMountMergeWorkSkill) : nullptr;
}

IItemContainer* GetMountContainer() {
  IMountData* mounts = GetMountData();
  return mounts ? mounts->GetPackage() : nullptr;
}

void ShowMountTip(const std::string& text) {
  if (IMessageCenter* center = MessageCenter()) center->ShowTip(GbkPrefix(text, 254).c_str(), 0);
}

void CallMountScript(const std::string& text) {
  if (IScriptCaller* caller = ScriptCaller()) caller->CallScript(GbkPrefix(text, 127).c_str());
}
