/*
 * Holds tooltip texts by id in one shared table; a null text is stored empty, so a known id never
 * reads as null.
 */
#include "platform/orlith/OrlithHelper.h"

CToolTipLoader* CToolTipLoader::GetInstance() {
  static CToolTipLoader instance;
  return &instance;
}

void CToolTipLoader::AddToolTip(int id, const char* text) { m_texts[id] = text ? text : ""; }

const char* CToolTipLoader::GetToolTip(int id) const {
  auto it = m_texts.find(id);
  return it == m_texts.end() ? nullptr : it->second.c_str();
}
