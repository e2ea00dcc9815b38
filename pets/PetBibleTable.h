// The war-soul encyclopedia table "Data\scp\PetBible.res": one entry a child of its
// root, kept by id.
#pragma once

#include <map>

#include "contract/GameHost.h"
#include "core/ResTableLoader.h"

class XListBox;

struct SPetBibleEntry {
  char desc[1024];
  u32 resId;
  char name[32];
  char typeName[32];
  i32 level;
  i32 carryLevel;
  i32 phyle;  // the war-soul kind the entry belongs to
};

class CPetBibleTable : public CResTableLoader {
 public:
  static CPetBibleTable& Get();

  const char* GetFileName() override { return "Data\\scp\\PetBible.res"; }
  // A later child of the same "ID" overwrites the integers (a missing one becomes 0)
  // and only the texts it carries.
  int Parse(IResObject* root) override;
  const SPetBibleEntry* Find(u32 id) const;
  // The entries of one kind (low byte compared), in id order: typename and id a row.
  int FillList(XListBox* list, int kind) const;
  int GetRowCount() const { return m_nRows; }

 private:
  std::map<u32, SPetBibleEntry> m_entries;
  int m_nRows = 0;
};
