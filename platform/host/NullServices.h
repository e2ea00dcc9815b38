// Services that answer nothing and do nothing, for fakes that stand in for one or two
// operations: derive, and override what the test needs.
#pragma once

#include "contract/GameHost.h"

// Every query answers 0, null or an empty text. The protected destructor means that outside code
// can neither declare a plain object of this class nor delete one through a pointer to it; a
// derived class has to supply the object.
class CNullGameData : public IGameData {
 public:
  int PostMsg(int, const char*, int) override { return 0; }
  int GetAttr(int) override { return 0; }
  IDataObject* GetService(int) override { return nullptr; }
  u32 GetPlayerId() override { return 0; }
  u64 GetPlayerGuid() override { return 0; }
  // An empty text rather than null, so a caller can read it as a string without a check.
  const char* GetPlayerName() override { return ""; }
  int GetMapId() override { return 0; }
  int HasSummonedSoul() override { return 0; }
  int GetCharacterNumber() override { return 0; }
  const SHostPos* GetPlayerPos() override { return nullptr; }
  IBitmap* GetPortrait() override { return nullptr; }
  int IsPlayerDead() override { return 0; }
  int IsAdvanced() override { return 0; }
  INamePlate* GetNamePlate() override { return nullptr; }
  const int* GetClanTotem() override { return nullptr; }
  u32 GetMapLoadState() override { return 0; }
  IMapData* GetMapData() override { return nullptr; }
  int GetPendingState(int) override { return 0; }
  void AckPendingState(int, int) override {}
  // Sets the size to 0 along with the null result, so a caller that loops over the size reads
  // nothing. The size pointer itself may be null.
  const u8* GetTaskList(int* size) override {
    if (size) *size = 0;
    return nullptr;
  }
  void SetPlayerValue(int, int) override {}

 protected:
  ~CNullGameData() = default;
};

// Drawing and model calls are accepted and dropped, and the protected destructor again calls for a
// derived class.
class CNullResourceFactory : public IResourceFactory {
 public:
  // No resource is ever made, so a test whose code needs one must override this.
  IResource* CreateResource(int, int, int) override { return nullptr; }
  void Op11() override {}
  void ResetModel(int) override {}
  void SetModelBody(int, int) override {}
  void SetModelPart(int, int, int, int, int) override {}
  void SetModelDirection(int, int) override {}
  void RenderModel(int, ICanvas*, const POINT*, int) override {}
  void ResetPetModel(int) override {}
  void SetPetModel(int, int) override {}
  void SetPetModelDirection(int, int) override {}
  void SetPetPreviewFlag(int, int) override {}
  void RenderPetModel(ICanvas*, const POINT*, int, int) override {}
  void ShowOtherEffects(int) override {}
  void ShowOfficialEffects(int) override {}

 protected:
  ~CNullResourceFactory() = default;
};
