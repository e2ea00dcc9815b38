/*
 * Turns scenario text into steps. LoadScenario reads the file and hands its text to ParseScenario,
 * which cuts it into lines, splits each into words and makes the first word the verb and the
 * others the arguments. A line without words makes no step but still counts, so step numbers match
 * the file.
 */
#include "host/Scenario.h"

#include <fstream>
#include <sstream>

namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r'; }

// The words of one line; false on an unterminated quote.
bool SplitLine(const std::string& line, std::vector<ScenarioWord>* words) {
  size_t i = 0;
  for (;;) {
    while (i < line.size() && IsBlank(line[i])) ++i;
    // Reached only between words: a # inside quotes is plain text, while one touching an unquoted
    // word ends it, so ab#c gives ab.
    if (i >= line.size() || line[i] == '#') return true;
    ScenarioWord w;
    w.begin = i;
    if (line[i] == '"') {
      w.quoted = true;
      ++i;
      for (;; ++i) {
        if (i >= line.size()) return false;
        if (line[i] == '"') break;
        if (line[i] == '\\' && i + 1 < line.size() && (line[i + 1] == 'n' || line[i + 1] == 'r')) {
          w.text += line[i + 1] == 'n' ? '\n' : '\r';
          ++i;
          continue;
        }
        if (line[i] == '\\' && i + 1 < line.size() && (line[i + 1] == '"' || line[i + 1] == '\\')) ++i;
        w.text += line[i];
      }
      ++i;
    } else {
      while (i < line.size() && !IsBlank(line[i]) && line[i] != '#') w.text += line[i++];
    }
    w.end = i;
    words->push_back(w);
  }
}

// The next line from *at: it ends at LF, CR LF or a lone CR, as editors save them.
bool NextLine(const std::string& text, size_t* at, std::string* line) {
  if (*at >= text.size()) return false;
  size_t end = text.find_first_of("\r\n", *at);
  if (end == std::string::npos) end = text.size();
  line->assign(text, *at, end - *at);
  // With "a\r\nb" the line ends at 1 and *at becomes 3; without the pair check an extra empty line
  // would shift the numbering.
  const bool crlf = end + 1 < text.size() && text[end] == '\r' && text[end + 1] == '\n';
  *at = end == text.size() ? end : end + (crlf ? 2 : 1);
  return true;
}

}  // namespace

std::string ScenarioStep::RestFrom(size_t first) const {
  // Quotes, escapes and inner blanks are kept: for `send 1 "a b"`, first = 1 cuts from 7 to 12 and
  // returns the quoted word with its quotes.
  if (first >= args.size()) return "";
  return source.substr(args[first].begin, args.back().end - args[first].begin);
}

bool ParseScenario(const std::string& text, std::vector<ScenarioStep>* steps, std::string* error) {
  std::string line;
  size_t at = 0;
  for (int number = 1; NextLine(text, &at, &line); ++number) {
    std::vector<ScenarioWord> words;
    if (!SplitLine(line, &words)) {
      *error = "line " + std::to_string(number) + ": unterminated quote";
      // Steps parsed before the bad line remain in *steps.
      return false;
    }
    if (words.empty()) continue;
    ScenarioStep step;
    step.line = number;
    step.verb = words[0].text;
    step.args.assign(words.begin() + 1, words.end());
    step.source = line;
    steps->push_back(step);
  }
  return true;
}

bool LoadScenario(const std::string& path, std::vector<ScenarioStep>* steps, std::string* error) {
  std::ifstream file(path, std::ios::binary);
  if (!file) {
    *error = "cannot read " + path;
    return false;
  }
  std::stringstream text;
  text << file.rdbuf();
  return ParseScenario(text.str(), steps, error);
}
