/*
 * Turns resource-script text into a tree of CResObject by recursive descent, in one forward pass
 * over a bounded buffer. ParseScript checks the size and hands the text to a CParser, whose Header
 * matches the declared key before Members reads properties and nested objects, calling itself
 * after a '{'. The token readers share the cursor m_p and the line counter m_line, so a step that
 * goes back over blanks has to restore both. A failure travels up as false with its message in
 * m_error, and the partly built tree is dropped.
 */
#include "platform/assetry/ResParser.h"

#include <cstdio>
#include <cstring>

namespace assetry {

namespace {

// Digits and '.' count too, so a property may be called 3.x, whereas Members wants IsLetter at the
// front of an object type.
bool IsNameChar(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '.';
}
bool IsLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_'; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }
// The -1 ends the digit loop in ReadIntLiteral and makes Binary refuse the pair.
int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// {255, 0, 16} becomes "255,0,16"; an empty list gives an empty string.
std::string JoinInts(const std::vector<int32_t>& values) {
  std::string s;
  for (size_t i = 0; i < values.size(); ++i) {
    if (i) s += ",";
    s += std::to_string(values[i]);
  }
  return s;
}

// Good for one Parse call, as the cursor and the object count are not reset. It points into the
// caller's text, which must outlive it and needs no terminating zero.
class CParser {
 public:
  CParser(const char* text, uint32_t size) : m_p(text), m_end(text + size) {}

  std::unique_ptr<CResObject> Parse(const char* key, ParseError& error) {
    auto root = std::make_unique<CResObject>("resscript", 0, "", nullptr, 0);
    if (!Header(key) || !Members(root.get(), 0, 0)) {
      error = m_error;
      return nullptr;
    }
    return root;
  }

 private:
  // ---- Errors -------------------------------------------------------------------------

  std::string Found() const {
    if (m_p >= m_end) return "the end of the file";
    // Unsigned, so a byte from 0x80 up prints as two hex digits instead of a sign-extended int.
    const unsigned char c = *m_p;
    if (c == '\n' || c == '\r') return "the end of the line";
    char buffer[32];
    if (c >= 0x21 && c < 0x7F) snprintf(buffer, sizeof buffer, "'%c'", c);
    else snprintf(buffer, sizeof buffer, "byte 0x%02X", c);
    return buffer;
  }

  bool Fail(const std::string& expected) { return FailAt(m_line, expected + ", found " + Found()); }

  // Takes the line as an argument because the cursor may already stand below the item at fault, as
  // when a repeated property has a value spread over several lines.
  bool FailAt(int line, const std::string& text) {
    m_error.line = line;
    m_error.expected = "expected " + text;
    return false;
  }

  // ---- Tokens -------------------------------------------------------------------------

  void SkipBlanks() {
    while (m_p < m_end) {
      const char c = *m_p;
      // Lines are counted here and nowhere else: a # comment stops before its newline, and the
      // other readers do not step over one.
      if (c == '\n') {
        ++m_line;
        ++m_p;
      } else if (c == ' ' || c == '\t' || c == '\r') {
        ++m_p;
      } else if (c == '#') {
        while (m_p < m_end && *m_p != '\n') ++m_p;
      } else {
        break;
      }
    }
  }

  bool At(char c) const { return m_p < m_end && *m_p == c; }

  // False has two forms: an empty name leaves m_error alone for the caller to word the failure,
  // while an overlong one has already set it. Members tells them apart by looking at
  // m_error.expected.
  bool Name(std::string& name) {
    name.clear();
    while (m_p < m_end && IsNameChar(*m_p)) {
      if (name.size() == kMaxName) return Fail("a name of at most 255 characters");
      name += *m_p++;
    }
    return !name.empty();
  }

  // A whole integer: one running straight into a name is not one.
  bool Int(int32_t& value, const char* what) {
    if (!ReadIntLiteral(m_p, m_end, value)) return Fail(what);
    if (m_p < m_end && IsNameChar(*m_p)) return Fail(what);
    return true;
  }

  // "text": one line, a doubled quote stands for a quote, everything else as it is.
  bool Text(std::string& text, const char* what) {
    if (!At('"')) return Fail(what);
    ++m_p;
    text.clear();
    for (;;) {
      // Without the cast, bytes from 0x80 up would be negative where char is signed and be refused
      // as control characters.
      if (m_p >= m_end || ((unsigned char)*m_p < 0x20 && *m_p != '\t')) {
        return Fail("a closing quote on the same line");
      }
      if (*m_p == '"') {
        // "a""b" reads as a"b; a quote followed by anything else, or by the end of the buffer,
        // closes the text.
        if (m_p + 1 < m_end && m_p[1] == '"') {
          m_p += 2;
          text += '"';
          continue;
        }
        ++m_p;
        return true;
      }
      if (text.size() == kMaxText) return Fail("a text of at most 65536 bytes");
      text += *m_p++;
    }
  }

  // ---- Grammar ------------------------------------------------------------------------

  bool Header(const char* key) {
    SkipBlanks();
    std::string word, declared;
    const char* start = m_p;
    if (!Name(word) || word != "resscript") {
      // Goes back so that the message shows the first character of the wrong word, not the one
      // after it.
      m_p = start;
      return Fail("the header resscript \"KEY\"");
    }
    const int line = m_line;
    SkipBlanks();
    if (!Text(declared, "the script's key in quotes after resscript")) return false;
    const std::string wanted = key ? key : "";
    if (declared != wanted) return FailAt(line, "key \"" + wanted + "\", found key \"" + declared + "\"");
    return true;
  }

  // Reads one object's body up to its '}', or up to the end of the text for the root at depth 0,
  // where a '}' is refused. A word followed by '=' is a property; any other word must start an
  // object with an id, a quoted name and '{'. openedOn is the line the object began on, for the
  // message about a missing '}'.
  bool Members(CResObject* object, int depth, int openedOn) {
    for (;;) {
      SkipBlanks();
      if (m_p >= m_end) {
        if (depth == 0) return true;
        return FailAt(m_line, std::string("'}' closing ") + object->GetType() + " \"" + object->GetName() +
                                  "\" from line " + std::to_string(openedOn) + ", found the end of the file");
      }
      if (*m_p == '}' && depth > 0) {
        ++m_p;
        return true;
      }
      const int line = m_line;
      std::string word;
      if (!IsNameChar(*m_p) || !Name(word)) {
        if (!m_error.expected.empty()) return false;
        return Fail("a property name or an object type");
      }
      SkipBlanks();
      if (At('=')) {
        ++m_p;
        ResProperty property;
        property.name = word;
        if (!Value(property)) return false;
        if (!object->AddProperty(std::move(property))) {
          return FailAt(line, "a property name not used before in this object, found \"" + word + "\" again");
        }
        continue;
      }
      if (!IsLetter(word[0])) return Fail("'=' after \"" + word + "\"");
      int32_t id = 0;
      std::string name;
      if (!Int(id, ("'=' or an object id after \"" + word + "\"").c_str())) return false;
      SkipBlanks();
      if (!Text(name, "the object's name in quotes after its id")) return false;
      SkipBlanks();
      if (!At('{')) return Fail("'{' after the object's name");
      ++m_p;
      // Tested before recursing, which bounds the stack: an object at depth 64 is accepted, one
      // inside it is not. m_objects counts over the whole script, not per parent.
      if (depth + 1 > kMaxDepth) return FailAt(line, "at most 64 nested objects");
      if (++m_objects > kMaxObjects) return FailAt(line, "at most 200000 objects in one script");
      if (!Members(object->AddChild(word, id, name), depth + 1, line)) return false;
    }
  }

  // The first character picks the kind: a quote for text, a letter for rgb or hex, and anything
  // else has to be an integer list.
  bool Value(ResProperty& property) {
    SkipBlanks();
    if (At('"')) {
      property.kind = PropKind::Text;
      return Text(property.text, "a value");
    }
    if (m_p < m_end && IsLetter(*m_p)) {
      const char* start = m_p;
      const int line = m_line;
      std::string word;
      Name(word);
      SkipBlanks();
      if (word == "rgb" && At('(')) return Colour(property);
      if (word == "hex" && At('(')) return Binary(property);
      // Blanks after the unknown word may have crossed a newline, so the line goes back together
      // with the cursor.
      m_p = start;
      m_line = line;
      return Fail("a value: a number, \"text\", rgb(r, g, b) or hex(...)");
    }
    property.kind = PropKind::Integers;
    // Blanks and newlines may surround the commas. The first integer with no comma after it ends
    // the list, so a trailing comma is an error: another integer must follow it.
    for (;;) {
      int32_t v = 0;
      if (!Int(v, property.ints.empty() ? "a value: a number, \"text\", rgb(r, g, b) or hex(...)"
                                        : "an integer after ','")) {
        return false;
      }
      if (property.ints.size() == kMaxValues) return Fail("at most 65536 values in one property");
      property.ints.push_back(v);
      SkipBlanks();
      if (!At(',')) break;
      ++m_p;
      SkipBlanks();
    }
    property.text = JoinInts(property.ints);
    return true;
  }

  // Entered with the cursor on '(', which Value has checked; the same holds for Binary.
  bool Colour(ResProperty& property) {
    ++m_p;  // '('
    property.kind = PropKind::Colour;
    for (int i = 0; i < 3; ++i) {
      SkipBlanks();
      int32_t v = 0;
      if (!Int(v, "rgb(red, green, blue) with values 0 to 255")) return false;
      if (v < 0 || v > 255) return Fail("rgb(red, green, blue) with values 0 to 255");
      property.ints.push_back(v);
      SkipBlanks();
      if (!At(i < 2 ? ',' : ')')) return Fail(i < 2 ? "',' between the values of rgb(...)" : "')' closing rgb(...)");
      ++m_p;
    }
    property.text = JoinInts(property.ints);
    return true;
  }

  // Blanks, newlines and # comments may stand between pairs but not inside one: hex(0A ff) gives
  // the bytes 10 and 255, and hex() gives none.
  bool Binary(ResProperty& property) {
    ++m_p;  // '('
    property.kind = PropKind::Binary;
    for (;;) {
      SkipBlanks();
      if (At(')')) {
        ++m_p;
        return true;
      }
      const int high = m_p < m_end ? HexValue(*m_p) : -1;
      const int low = m_p + 1 < m_end ? HexValue(m_p[1]) : -1;
      if (high < 0 || low < 0) return Fail("hex digits in pairs or ')' closing hex(...)");
      if (property.bytes.size() == kMaxBinary) return Fail("at most 1048576 bytes in hex(...)");
      property.bytes.push_back(uint8_t(high * 16 + low));
      m_p += 2;
    }
  }

  const char* m_p;
  const char* m_end;
  int m_line = 1;
  int m_objects = 0;
  ParseError m_error;
};

}  // namespace

// Works on the copy q, so a failure leaves both p and value untouched.
bool ReadIntLiteral(const char*& p, const char* end, int32_t& value) {
  const char* q = p;
  const bool negative = q < end && *q == '-';
  if (negative) ++q;
  uint64_t v = 0;
  int digits = 0;
  if (end - q >= 2 && q[0] == '0' && (q[1] == 'x' || q[1] == 'X')) {
    q += 2;
    for (int h; q < end && (h = HexValue(*q)) >= 0; ++q, ++digits) {
      v = v * 16 + h;
      // Tested after each digit, so v fits 32 bits before the next multiplication and the 64-bit
      // arithmetic cannot overflow.
      if (v > UINT32_MAX) return false;
    }
  } else {
    for (; q < end && IsDigit(*q); ++q, ++digits) {
      v = v * 10 + (*q - '0');
      if (v > UINT32_MAX) return false;
    }
  }
  // A bare "-" or "0x" has no digits and fails. With a minus the lowest value is -2147483648;
  // without one the highest is 4294967295.
  if (!digits || (negative && v > uint64_t(INT32_MAX) + 1)) return false;
  // Negation wraps in unsigned arithmetic: for -5 the low 32 bits are 4294967291, which reads as
  // -5 once signed.
  value = int32_t(uint32_t(negative ? 0 - v : v));
  p = q;
  return true;
}

// Null text is treated as an empty script and so fails at the header. error is written on failure
// and left alone on success.
std::unique_ptr<CResObject> ParseScript(const char* text, uint32_t size, const char* key, ParseError& error) {
  if (!text) size = 0;
  if (size > kMaxScriptSize) {
    error.line = 1;
    error.expected = "expected a script of at most 32 MiB, found " + std::to_string(size) + " bytes";
    return nullptr;
  }
  return CParser(text ? text : "", size).Parse(key, error);
}

}  // namespace assetry
