/*
 * Builds two text windows from fixed arrays of coloured fragments. Each Create hands its own
 * array, length, chat id and log text to CreateRuleWnd, which makes the children, connects the
 * close button and appends the fragments in array order. The text is written once, at creation,
 * and no event changes it later.
 */
#include "activities/BoardTaskDsecWnd.h"

#include "controls/ChatText.h"
#include "core/Utility.h"
#include "platform/orlith/XButton.h"
#include "platform/orlith/XChat.h"

namespace {

// Order matters: a fragment with newLine false carries on the current line, which is how one
// sentence changes colour. The four difficulty names each sit between white fragments this way.
const SRuleFragment kBoardTaskRules[] = {
    {"    在您完成了一次伏羲宝鉴内的伏魔任务后，就可以领取当天的一次公告板任务了。伏魔任务与公告板任务相互关联，"
     "当您完成了一环任务后，将会获得丰富的经验和其他奖励。每天您能领取任务的最大次数为3次。",
     255, 255, 255, true},
    {"    澜垣城公告板任务总计为七个大类，每个大类的任务都有其专门的特色。在您每次领取任务时，每个任务都会随机获得一个"
     "奖励加成星，星的数量越多，在完成奖励后获得奖励也将获得大幅度的提升。",
     255, 255, 255, true},
    {"    当然任务本身也是有难度的。我们允许您在\"公告板任务难度选择\"一栏内选择任务难度。任务难度分别是", 255, 255, 255,
     true},
    {"简单", 153, 102, 0, false},
    {"、", 255, 255, 255, false},
    {"一般", 0, 255, 51, false},
    {"、", 255, 255, 255, false},
    {"困难", 0, 0, 255, false},
    {"、", 255, 255, 255, false},
    {"团队", 255, 0, 204, false},
    {"四个任务难度等级。根据任务难度不同，任务的最终奖励将会有非常大的差距。而任务难度为", 255, 255, 255, false},
    {"困难", 0, 0, 255, false},
    {"和", 255, 255, 255, false},
    {"团队", 255, 0, 204, false},
    {"时，成功完成任务的您还将会获得道具符玺。", 255, 255, 255, false},
};

// The fragments holding only spaces start a line of their own and so leave a gap between
// paragraphs.
const SRuleFragment kHolyWaterRules[] = {
    {"    圣灵之水是大业长老使用上古秘法调制而成用于增加奖励的一种神奇之水。为了造福澜垣子民，现特在澜垣城公告板内开启"
     "兑换功能。",
     255, 255, 255, true},
    {"     ", 255, 255, 255, true},
    {"    现每次兑换将扣除您15点封魔力和30点澜垣城声望，公告板将会随机给予您一个圣灵之水，您可以在某些功能最终领取奖励"
     "的时候使用圣灵之水，使用后奖励将会获得大幅度的提升。",
     255, 255, 255, true},
    {"     ", 255, 255, 255, true},
    {"    目前开放圣灵之水功能的内容有：悬赏任务，女娲副本，魔族急袭。", 255, 255, 255, true},
};

}  // namespace

int CBoardTaskRuleWnd::CreateRuleWnd(COrlithHelper* helper, XWindow* parent, IResObject* res, int wndId,
                                     int chatChild, const SRuleFragment* fragments, int count, const char* who) {
  if (!CreateWithChildren(helper, parent, res, wndId)) return 0;
  XButton* close = Require<XButton>(CHILD_CLOSE);
  XChat* chat = Require<XChat>(chatChild);
  // One check covers both Require calls above, and it has to come before either pointer is used.
  if (!RequiredFound()) return 0;
  close->m_sigClick.connect(this, [this] { HideSelf(); });
  for (int i = 0; i < count; ++i) {
    const SRuleFragment& f = fragments[i];
    AddChatText(chat, f.text, GetFont(), WPixel(f.r, f.g, f.b), f.newLine, who);
  }
  EnableShowEvents();
  return 1;
}

int CBoardTaskDsecWnd::Create(COrlithHelper* helper, XWindow* parent, IResObject* res, int wndId) {
  // The count comes from the array itself, so fragments can be added or removed without touching
  // this call.
  return CreateRuleWnd(helper, parent, res, wndId, CHILD_CHAT, kBoardTaskRules, int(std::size(kBoardTaskRules)),
                       "CBoardTaskDsecWnd::__SetChatDesc add xchat err!");
}

int CHolyWaterDescWnd::Create(COrlithHelper* helper, XWindow* parent, IResObject* res, int wndId) {
  return CreateRuleWnd(helper, parent, res, wndId, CHILD_CHAT, kHolyWaterRules, int(std::size(kHolyWaterRules)),
                       "CHolyWaterDescWnd::__SetChatDesc add xchat err!");
}
