// The reminder about the birth of a war soul of soul stage 2; in this client the game's
// entry and exit hooks do nothing.
#pragma once

class CJieHunHelper {
 public:
  static void StopListen() {}
};
