// The item windows are made without the buttons they only connect:
// only a child that cannot be made, or one the window cannot work without, stops them.
#include <gtest/gtest.h>

#include "contract/WindowIds.h"
#include "tests/support/ModuleFixture.h"
#include "tests/support/WindowWithoutChild.h"

namespace {

class ItemWindowChildrenTest : public ModuleTest {};

TEST_F(ItemWindowChildrenTest, AButtonOrTextTheLayoutLeavesOutDoesNotStopTheWindow) {
  ASSERT_EQ(Start(), 1);
  const struct {
    int wnd;
    int child;
  } cases[] = {
      {WND_PACKAGE, 0},  {WND_PACKAGE, 10},        {WND_PACKAGE, 11},        // close, arrange, safe protect
      {WND_PICKUP, 0},   {WND_PICKUP, 2},          {WND_PICKUP, 4},          // close, take all, previous page
      {WND_AVATAR, 0},   {WND_AVATAR_OTHER, 0},    {WND_EQUIPMENT_OTHER, 0},  // close buttons
  };
  for (const auto& c : cases) EXPECT_TRUE(MadeWithoutChild(m_vaskel, c.wnd, c.child)) << c.wnd << " without " << c.child;
}

}  // namespace
