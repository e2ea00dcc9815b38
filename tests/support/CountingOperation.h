// A cursor operation that counts how often it was ended (released) and frees itself then.
#pragma once

#include "contract/GameHost.h"

struct CCountingOperation : ICursorOperation {
  int* released;
  int kind;
  explicit CCountingOperation(int* r, int k = 2) : released(r), kind(k) {}
  int GetKind() override { return kind; }
  int OnTargetCell(intptr_t, int) override { return 0; }
  int OnTargetItem(intptr_t, int) override { return 0; }
  int OnTargetPoint(const POINT*, int) override { return 0; }
  IViewBoxItem* GetCarriedItem() override { return nullptr; }
  void Release() override {
    ++*released;
    delete this;
  }
};
