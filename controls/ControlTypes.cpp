#include "controls/ControlTypes.h"

#include "controls/ActorHeadIcon.h"
#include "controls/AnimateX.h"
#include "controls/BorderHtml.h"
#include "controls/ButtonEx.h"
#include "controls/EditEx.h"
#include "controls/EncryptEdit.h"
#include "controls/HighlightButton.h"
#include "controls/ImageListBox.h"
#include "controls/LayoutProps.h"
#include "controls/ListBox.h"
#include "controls/ListCtrl.h"
#include "controls/MultiColorListBox.h"
#include "controls/ProcessBarEx.h"
#include "controls/RimEdit.h"
#include "controls/ScrollBitmap.h"
#include "controls/SelectGrid.h"
#include "controls/StretchBitmap.h"
#include "controls/ViewBoxButton.h"
#include "controls/ViewBoxButtonBase.h"
#include "core/Subsystems.h"

namespace {

typedef XWindow* (*ControlMaker)(COrlithHelper*, XWindow*, IResObject*, int, bool*);

template <class C>
XWindow* Make(COrlithHelper* helper, XWindow* parent, IResObject* res, int id, bool* ok) {
  C* c = new C();
  *ok = c->Create(helper, parent, res, id) != 0;
  return c;
}

struct SControlType {
  const char* name;
  ControlMaker make;
};

const SControlType kTypes[] = {
    // buttons
    {"ButtonEX", &Make<CButtonEx>},
    {"XButtonEX", &Make<CButtonEx>},
    {"optimizebutton", &Make<CButtonEx>},
    {"HLButton", &Make<CHighlightButton>},
    // edits
    {"EditEX", &Make<CEditEx>},
    {"EncryptEdit", &Make<CEncryptEdit>},
    {"RimEdit", &Make<CRimEdit>},
    // pictures, pages and bars
    {"ProcessBarEX", &Make<CProcessBarEx>},
    {"XActorHeadIcon", &Make<CActorHeadIcon>},
    {"optimizestaticbitmap", &Make<COptimizeStaticBitmap>},
    {"BorderHtml", &Make<CBorderHtml>},
    {"SCROLLBITMAP", &Make<XScrollBitmap>},
    {"STBITMAPEX", &Make<CStretchBitmap>},
    {"StateBitmap", &Make<CStretchBitmap>},
    // item and skill slots; their windows add them to a manager
    {"ItemViewBox", &Make<CViewBoxButton>},
    // lists
    {"ListBox", &Make<CListBox>},
    {"listctrl", &Make<CListCtrl>},
    {"ImageListBox", &Make<CImageListBox>},
    {"MultiColorListBox", &Make<CMultiColorListBox>},
    {"radioiconbox", &Make<CSelectGrid>},
    // animation packs
    {"AnimateX", &Make<WndCAnimateX>},
    {"AnimateXS", &Make<WndCAnimateX>},
};

}  // namespace

XWindow* CreateModuleControl(COrlithHelper* helper, XWindow* parent, IResObject* res, int id, bool* ok) {
  bool dummy;
  if (!ok) ok = &dummy;
  *ok = false;
  if (!helper || !res) return nullptr;
  const char* type = res->GetType();
  if (!type) return nullptr;
  for (const SControlType& t : kTypes)
    if (SameLayoutType(type, t.name)) return t.make(helper, parent, res, id, ok);
  return nullptr;
}

extern const LayoutControlMaker g_controlsControlMaker = &CreateModuleControl;

XWindow* CreatePlainItemCell(COrlithHelper* helper, XWindow* parent, IResObject* res, int id, bool* ok) {
  return IsLayoutType(res, "ItemViewBox") ? Make<CViewBoxButtonBase>(helper, parent, res, id, ok) : nullptr;
}
