// The one object that holds a tooltip builder of each item kind and forwards the
// callers' requests to the builder of the item at hand.
#pragma once

class CToolTipBuilderHub {
 public:
  // Deletes a hub that exists, makes a new one; 1.
  static int Create();
  static void Destroy();
  static CToolTipBuilderHub* GetInstance();

  virtual ~CToolTipBuilderHub() = default;

 private:
  CToolTipBuilderHub() = default;
  static CToolTipBuilderHub* s_pInstance;
};
