// A click handler that writes down each row handed to the owner as "index text data".
#pragma once

#include <string>
#include <vector>

#include "controls/ListBox.h"

struct CClicks final : IListBoxClickHandler {
  std::vector<std::string>* seen;
  explicit CClicks(std::vector<std::string>* s) : seen(s) {}
  void OnItemClick(CListBox*, int index, const char* text, u32 data) override {
    seen->push_back(std::to_string(index) + " " + text + " " + std::to_string(data));
  }
};
