// How the skill windows close and hand over to each other: the first open window of a
// list becomes the active one, and a switch puts its target where the switching
// window stands.
#pragma once

#include <cstdint>
#include <initializer_list>

#include "contract/GameHost.h"

class CViewBoxMgr;
class IResObject;
class XWindow;

// Every child of res of that layout type, made under wnd with its index as id, becomes
// a cell of mgr, in layout order.
void AddLayoutCells(XWindow* wnd, IResObject* res, const char* type, CViewBoxMgr& mgr);

// The first of ids that exists (made when missing) and is shown becomes the active
// window of wnd's desktop; nothing without a desktop.
void ActivateNextWnd(XWindow* wnd, std::initializer_list<int> ids);
// Hides wnd, sound 563, then ActivateNextWnd over next.
void CloseSkillWnd(XWindow* wnd, std::initializer_list<int> next);
// A press at (x, y) outside keep drops the operation the cursor holds.
void DropCursorOutside(XWindow* keep, int x, int y);
// The squared distance of the player from a remembered cell, wide enough for any two
// 16-bit positions; -1 when the host has no position.
int64_t PlayerDistanceSquared(const SHostPos& from);
// The player's cell now; (0, 0) without one.
SHostPos PlayerPos();
// Hides wnd, moves the target so that its top-left corner is wnd's, shows it, sound
// 667. A target that cannot be made is neither moved nor shown; the sound still plays.
void SwitchSkillWnd(XWindow* wnd, int targetId);
