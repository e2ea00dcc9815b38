// Connections made on behalf of a SlotHolder: callables bound to values, taken back
// when the holder goes, whichever of signal and holder goes first.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "platform/orlith/Signal.h"

namespace {

struct Panel : SlotHolder {
  std::vector<int> pressed;
};

// A holder that is not the first base of its object.
struct Other {
  virtual ~Other() = default;
  int x = 0;
};
struct LatePanel : Other, SlotHolder {
  std::vector<int> pressed;
  void OnPress() { pressed.push_back(-1); }
};

}  // namespace

TEST(SlotHolderTest, ACallableCarriesItsValueAndGoesWithItsOwner) {
  Signal0 a, b;
  auto panel = std::make_unique<Panel>();
  Panel* p = panel.get();
  a.connect(p, [p] { p->pressed.push_back(1); });
  b.connect(p, [p] { p->pressed.push_back(2); });
  b.emit();
  a.emit();
  EXPECT_EQ(p->pressed, (std::vector<int>{2, 1}));
  panel.reset();
  EXPECT_TRUE(a.empty());
  EXPECT_TRUE(b.empty());
  a.emit();  // nothing left to call into the gone panel
}

TEST(SlotHolderTest, AHolderOutlivingItsSignalDoesNotTouchIt) {
  Panel panel;
  {
    Signal1<int> value;
    value.connect(&panel, [&panel](int v) { panel.pressed.push_back(v); });
    value.emit(7);
  }
  panel.disconnectAll();
  EXPECT_EQ(panel.pressed, (std::vector<int>{7}));
}

TEST(SlotHolderTest, MemberConnectionsOfALaterBaseGoWithTheHolderToo) {
  Signal0 click;
  Signal1<int> state;
  {
    LatePanel panel;
    click.connect(&panel, &LatePanel::OnPress);
    panel.connectTo(state, [&panel](int v) { panel.pressed.push_back(v); });
    click.emit();
    state.emit(3);
    EXPECT_EQ(panel.pressed, (std::vector<int>{-1, 3}));
    // disconnect by the object still finds a member connection
    click.disconnect(&panel);
    EXPECT_TRUE(click.empty());
    click.connect(new BasicConnection0<LatePanel>(&panel, &LatePanel::OnPress));
  }
  EXPECT_TRUE(click.empty());
  EXPECT_TRUE(state.empty());
}
