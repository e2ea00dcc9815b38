// The server's answer to a genius or advanced skill request (0x4073), told to every
// window that shows those skills, their points or the skill bars. Each window that
// shows them holds one while it is shown.
#pragma once

#include "core/MsgIds.h"
#include "core/SkillMsgRegistration.h"

class CSkillV2ResponseListener : public IUpdateListener {
 public:
  CSkillV2ResponseListener() = default;
  CSkillV2ResponseListener(const CSkillV2ResponseListener&) = delete;
  CSkillV2ResponseListener& operator=(const CSkillV2ResponseListener&) = delete;
  virtual ~CSkillV2ResponseListener() { StopListen(); }

  // A second start leaves one registration.
  void StartListen() { m_reg.Start(this, "CSkillV2ResponseListener::StartListen"); }
  void StopListen() { m_reg.Stop(); }
  bool IsListening() const { return m_reg.IsRegistered(); }

  void OnUpdate(IUpdateEvent* e) override;

 private:
  CSkillMsgRegistration m_reg{PZUV_SKILLV2RESPONSE};
};
