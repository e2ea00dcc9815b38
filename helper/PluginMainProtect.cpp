#include "helper/PluginMainProtect.h"

void CPluginMainProtect::Create(COrlithHelper*, XWindow*, IResObject*, CPluginMainWnd*) {}

void CPluginMainProtect::ShowSubPage(int) {}

void CPluginMainProtect::OnHotKeyChar(int) {}

int CPluginMainProtect::OnMouseDown(uint32_t, uint32_t, int, int) { return 0; }

void CPluginMainProtect::OnRecoverTick() {}
