// Game data without services that keeps each posted message as "id size text", so that a
// test sees the buffer size a system message reached the host with.
#pragma once

#include <string>
#include <vector>

#include "platform/host/NullServices.h"

class CPostedSizes final : public CNullGameData {
 public:
  int PostMsg(int msg, const char* text, int size) override {
    posts.push_back(std::to_string(msg) + " " + std::to_string(size) + " " + (text ? text : ""));
    return 1;
  }
  std::vector<std::string> posts;
};
