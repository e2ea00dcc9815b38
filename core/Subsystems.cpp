#include "core/Subsystems.h"

#include "platform/orlith/OrlithHelper.h"

// Each subsystem's steps, defined in <folder>/<Folder>Steps.cpp.
extern const SSubsystemSteps g_hudSteps;
extern const SSubsystemSteps g_itemdescSteps;
extern const SSubsystemSteps g_itemsSteps;
extern const SSubsystemSteps g_loginSteps;
extern const SSubsystemSteps g_mapsSteps;
extern const SSubsystemSteps g_activitiesSteps;
extern const SSubsystemSteps g_helperSteps;
extern const SSubsystemSteps g_skillsSteps;
extern const SSubsystemSteps g_socialSteps;
extern const SSubsystemSteps g_tradeSteps;
extern const SSubsystemSteps g_petsSteps;
extern const SSubsystemSteps g_metasoulSteps;
extern const SSubsystemSteps g_refineSteps;

// The settings come first: the lead and the windows read them. The lead keeps its
// registrations until the windows it points into have gone. The hot areas stop before
// the weather when the module stops.
static const SSubsystemSteps* const kSteps[] = {
    &g_mapsSteps,
    &g_hudSteps,
    &g_itemdescSteps,
    &g_itemsSteps,
    &g_activitiesSteps,
    &g_helperSteps,
    &g_skillsSteps,
    &g_socialSteps,
    &g_tradeSteps,
    &g_petsSteps,
    &g_metasoulSteps,
    &g_refineSteps,
    &g_loginSteps,
};

const SSubsystemSteps* const* GetSubsystemSteps(size_t* count) {
  *count = sizeof kSteps / sizeof kSteps[0];
  return kSteps;
}

// Each subsystem's maker of its own controls, defined beside its control table.
extern const LayoutControlMaker g_controlsControlMaker;
extern const LayoutControlMaker g_chatControlMaker;

static const LayoutControlMaker* const kControlMakers[] = {
    &g_controlsControlMaker,
    &g_chatControlMaker,
};

XWindow* CreateLayoutChild(COrlithHelper* helper, XWindow* parent, IResObject* res, int id) {
  if (!helper || !parent || !res) return nullptr;
  for (const LayoutControlMaker* make : kControlMakers) {
    bool ok = false;
    if (XWindow* control = (*make)(helper, parent, res, id, &ok)) return ok ? control : nullptr;
  }
  return helper->CreateXWindow(parent, res, id, nullptr);
}
