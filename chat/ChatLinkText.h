// The link model of a chat edit: the text as shown (a link as "[name]") and as sent
// (a link as its placeholder), kept in step segment by segment.
#pragma once

#include <string>
#include <vector>

struct SChatSegment {
  enum : int { KIND_TEXT = 0, KIND_LINK = 1 };
  int kind = KIND_TEXT;
  std::string encoded;
  std::string visible;
  int start = 0;
  int length = 0;
};

class CChatLinkText {
 public:
  // Brings the model in step with the edit's new visible text. A change that touches
  // a link and its neighbour at once is refused: the model keeps its old text.
  void Update(const std::string& text);
  // Takes text set by the program: placeholders in it become links.
  void Reset(const std::string& text);

  int CountSegments(int kind) const;
  const std::string& GetVisible() const { return m_visible; }
  const std::string& GetEncoded() const { return m_encoded; }
  const std::vector<SChatSegment>& GetSegments() const { return m_segments; }

  static std::vector<SChatSegment> Parse(const std::string& text);

 private:
  void Merge();
  void Rebuild();
  // Index of the segment holding visible position pos, or -1.
  int SegmentAt(int pos) const;
  // Keeps the first n visible characters: the segment holding position n and those
  // after it go, and the rest of the new text from that segment's start is parsed.
  void CutEnd(const std::string& text, int n);
  void Insert(size_t at, const std::vector<SChatSegment>& segments);

  std::vector<SChatSegment> m_segments;
  std::string m_visible;
  std::string m_encoded;
};
