#include "helper/AutoRecoverMgr.h"

CAutoRecoverMgr& CAutoRecoverMgr::GetInstance() {
  static CAutoRecoverMgr instance;
  return instance;
}

void ApplySanHuangRight(const int record[3]) {
  CAutoRecoverMgr& mgr = CAutoRecoverMgr::GetInstance();
  mgr.SetRightOn(record[0]);
  mgr.SetRightItem(u32(record[1]));
  mgr.SetRightPercent(record[2]);
}
