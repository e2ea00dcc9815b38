// A scenario file: one step a line, words separated by blanks, "quoted text" as one
// word (\" \\ and \n inside it), # to the end of the line a comment.
#pragma once

#include <string>
#include <vector>

struct ScenarioWord {
  std::string text;  // UTF-8, without the quotes
  bool quoted = false;
  size_t begin = 0;  // where the word stands in the line, quotes included
  size_t end = 0;
};

struct ScenarioStep {
  int line = 0;
  std::string verb;
  std::vector<ScenarioWord> args;
  std::string source;  // the line as written

  // The line from argument first to the end of the last argument, as written.
  std::string RestFrom(size_t first) const;
};

// False, with "line N: why" in *error, on an unterminated quote.
bool ParseScenario(const std::string& text, std::vector<ScenarioStep>* steps, std::string* error);
bool LoadScenario(const std::string& path, std::vector<ScenarioStep>* steps, std::string* error);
