#include "helper/PluginMainFreshMons.h"

void CPluginMainFreshMons::Create(COrlithHelper*, XWindow*, IResObject*, CPluginMainWnd*) {}

void CPluginMainFreshMons::ShowSubPage(int) {}

void CPluginMainFreshMons::OnHotKeyChar(int) {}

int CPluginMainFreshMons::OnMouseDown(uint32_t, uint32_t, int, int) { return 0; }

void CPluginMainFreshMons::ToggleFight() {}
