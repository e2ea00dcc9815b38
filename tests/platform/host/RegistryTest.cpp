// Delivery of server messages and packets to the listeners windows registered.
#include <functional>

#include "tests/platform/host/HostFixture.h"

namespace {

using ::testing::ElementsAre;

// Registers small recording listeners with the message registry and the packet hub, delivers to
// them and compares who was called, with what and in which order. One Listener type implements all
// four listener interfaces; each callback turns its event into a line through Note(), which
// appends it to a list shared by every listener of the fixture, so the list shows the order across
// listeners. The Deliver calls answer how many listeners were reached, which the tests check
// beside the list.
struct Listener : IUpdateListener, IActionListener, INotifyListener, IPacketListener {
  std::string name;
  // Not owned. It must be set before the first delivery, as Note() uses it unchecked; Make()
  // points it at the fixture's list.
  std::vector<std::string>* calls;
  // Optional hook, run inside the delivery after the call has been noted. It lets a test change
  // the registrations while the registry is still going through them.
  std::function<void()> then;

  // The text is built with its size, so zero bytes within the data are kept and the expected
  // strings need explicit lengths as well.
  void Note(const std::string& what, const void* data, int size) {
    calls->push_back(name + " " + what + " " + std::string(static_cast<const char*>(data), size_t(size)));
    if (then) then();
  }
  void OnUpdate(IUpdateEvent* e) override {
    int size;
    const void* data = e->GetData(&size);
    Note("update " + std::to_string(e->GetMsgId()), data, size);
  }
  void OnAction(IAction* a) override {
    int size;
    const void* data = a->GetData(&size);
    Note("action " + std::to_string(a->GetMsgId()) + (a->GetSource() ? " from source" : ""), data, size);
  }
  int OnNotify(INotifyEvent* e) override {
    int size = 0;
    const void* data = e->GetData(&size);
    Note("notify " + std::to_string(e->GetMsgId()), data, size);
    return 1;
  }
  int OnPacket(const u16* packet, int size) override {
    // The first two bytes, read as a little-endian number, name the packet: 12, 0 reads as 12. A
    // packet must therefore have at least two bytes.
    Note("packet " + std::to_string(packet[0]), packet, size);
    return 1;
  }
};

class RegistryTest : public ::testing::Test {
 protected:
  // The fixture owns the listener. Held through unique_ptr, it keeps its address when the vector
  // grows, so pointers handed out earlier stay valid.
  Listener* Make(const std::string& name) {
    listeners.push_back(std::make_unique<Listener>());
    listeners.back()->name = name;
    listeners.back()->calls = &calls;
    return listeners.back().get();
  }
  static std::vector<u8> Bytes(const std::string& s) { return std::vector<u8>(s.begin(), s.end()); }

  CStandInMsgRegistry registry;
  CStandInPacketHub hub;
  std::vector<std::string> calls;
  std::vector<std::unique_ptr<Listener>> listeners;
};

TEST_F(RegistryTest, DeliversToEveryListenerOfTheIdInRegistrationOrder) {
  Listener *a = Make("a"), *b = Make("b"), *c = Make("c");
  int player = 0;
  registry.SetDefaultSource(&player);
  registry.RegisterUpdateListener(b, 0x4043, 3, nullptr, "b");
  registry.RegisterUpdateListener(a, 0x4043, 7, nullptr, "a");
  registry.RegisterUpdateListener(c, 0x4044, 3, nullptr, "c");
  registry.RegisterActionListener(c, 0x102A, 3, &player, "c");
  registry.RegisterNotifyListener(a, 2, 2, nullptr, "a");
  EXPECT_EQ(registry.DeliverUpdate(0x4043, Bytes("xy")), 2);
  EXPECT_EQ(registry.DeliverAction(0x102A, Bytes("z")), 1);
  EXPECT_EQ(registry.DeliverNotify(2, Bytes("n")), 1);
  EXPECT_EQ(registry.DeliverNotify(0x4043, Bytes("n")), 0) << "update listeners are no notify listeners";
  EXPECT_THAT(calls, ElementsAre("b update 16451 xy", "a update 16451 xy", "c action 4138 from source z",
                                 "a notify 2 n"));
}

// The removal answers how many registrations it ended. Id and kind must match, and so must the
// source unless it is null, which stands for every source.
TEST_F(RegistryTest, UnregisterTakesTheIdKindAndEitherTheSourceOrNone) {
  Listener* a = Make("a");
  int player = 0, pet = 0;
  registry.RegisterUpdateListener(a, 0x4043, 3, &player, "a");
  EXPECT_EQ(registry.UnregisterUpdateListener(a, 0x4043, 4, &player), 0) << "another kind";
  EXPECT_EQ(registry.UnregisterUpdateListener(a, 0x4043, 3, &pet), 0) << "another source";
  EXPECT_EQ(registry.UnregisterUpdateListener(a, 0x4043, 3, &player), 1);
  EXPECT_EQ(registry.DeliverUpdate(0x4043, {}, {&player}), 0);

  // A removal without a source ends the registrations of every source.
  registry.RegisterUpdateListener(a, 0x4043, 3, &player, "a");
  // Same id and kind as the update listener, but another interface and source: each removal below
  // ends one registration and leaves the other list alone.
  registry.RegisterActionListener(a, 0x4043, 3, &pet, "a");
  EXPECT_EQ(registry.UnregisterUpdateListener(a, 0x4043, 4, nullptr), 0) << "another kind";
  EXPECT_EQ(registry.UnregisterUpdateListener(a, 0x4043, 3, nullptr), 1);
  EXPECT_EQ(registry.UnregisterActionListener(a, 0x4043, 3, nullptr), 1);
  EXPECT_EQ(registry.CountListeners(), 0);
}

// During the first message a removes itself and c, and adds d. Listener c is skipped although its
// turn was still to come, and d is not called until the second message, so the calls are a, b,
// then b, d. A loop over the live list would risk skipping b or calling d too early.
TEST_F(RegistryTest, ListenersMayUnregisterAndRegisterDuringDelivery) {
  Listener *a = Make("a"), *b = Make("b"), *c = Make("c"), *d = Make("d");
  a->then = [&] {
    registry.UnregisterUpdateListener(a, 1, 7, nullptr);  // itself
    registry.UnregisterUpdateListener(c, 1, 7, nullptr);  // one still to come
    registry.RegisterUpdateListener(d, 1, 7, nullptr, "d");  // waits for the next message
  };
  registry.RegisterUpdateListener(a, 1, 7, nullptr, "a");
  registry.RegisterUpdateListener(b, 1, 7, nullptr, "b");
  registry.RegisterUpdateListener(c, 1, 7, nullptr, "c");
  registry.DeliverUpdate(1, Bytes("1"));
  registry.DeliverUpdate(1, Bytes("2"));
  EXPECT_THAT(calls, ElementsAre("a update 1 1", "b update 1 1", "b update 1 2", "d update 1 2"));
  EXPECT_EQ(registry.CountListeners(), 2);
}

// Without an explicit sub-channel the packet's first two bytes decide: 12, 0 reaches the listener
// of sub-channel 12 and the one registered with 0, which hears the whole channel; 13, 0 reaches
// the latter alone.
TEST_F(RegistryTest, PacketsGoToTheirChannelAndSubChannel) {
  Listener *all = Make("all"), *sub12 = Make("sub12"), *other = Make("other");
  hub.AddPacketListener(all, 5, 0);
  hub.AddPacketListener(sub12, 5, 12);
  hub.AddPacketListener(other, 21, 0);
  EXPECT_EQ(hub.DeliverPacket(5, {12, 0, 'a'}), 2);
  EXPECT_EQ(hub.DeliverPacket(5, {13, 0}), 1);
  EXPECT_EQ(hub.DeliverPacket(7, {12, 0}), 0);
  // Built with lengths, because the bytes hold a zero at which a plain C string would end.
  const std::string p12("\x0c\0a", 3), p13("\x0d\0", 2);
  EXPECT_THAT(calls, ElementsAre("all packet 12 " + p12, "sub12 packet 12 " + p12, "all packet 13 " + p13));
  // Here 0 is compared like any other number, unlike the null source when removing from the
  // registry.
  EXPECT_EQ(hub.RemovePacketListener(sub12, 5, 0), 0) << "removed with the arguments it was added with";
  EXPECT_EQ(hub.RemovePacketListener(sub12, 5, 12), 1);
  EXPECT_EQ(hub.CountListeners(), 2);
}

// A null source in a registration hears messages from every source. A kind is compared when the
// message names one: with the container and no kind, both "any" and "bag" are called; with kind 7,
// "any" drops out because it registered with 3.
TEST_F(RegistryTest, ASourceOrAKindNarrowsWhoHearsAMessage) {
  Listener *any = Make("any"), *mine = Make("mine"), *bag = Make("bag");
  int player = 0, container = 0;
  registry.SetDefaultSource(&player);
  registry.RegisterUpdateListener(any, 1, 3, nullptr, "any");
  registry.RegisterUpdateListener(mine, 1, 3, &player, "mine");
  registry.RegisterUpdateListener(bag, 1, 7, &container, "bag");
  registry.RegisterActionListener(mine, 2, 3, &player, "mine");
  EXPECT_EQ(registry.DeliverUpdate(1, Bytes("d")), 2) << "the default source is not the bag";
  EXPECT_EQ(registry.DeliverUpdate(1, Bytes("c"), {&container}), 2);
  EXPECT_EQ(registry.DeliverUpdate(1, Bytes("k"), {&container, 7}), 1) << "kind 7: the bag listener only";
  // Nobody fits both: the player's listener has kind 3, and the one with kind 7 belongs to the
  // container.
  EXPECT_EQ(registry.DeliverUpdate(1, Bytes("k"), {&player, 7}), 0);
  EXPECT_EQ(registry.DeliverAction(2, Bytes("a"), {&container}), 0);
  EXPECT_EQ(registry.DeliverAction(2, Bytes("a")), 1);
  EXPECT_THAT(calls, ElementsAre("any update 1 d", "mine update 1 d", "any update 1 c", "bag update 1 c",
                                 "bag update 1 k", "mine action 2 from source a"));
}

// The first message names neither kind nor source, yet the listener sees kind 7, from its own
// registration, and the default source. The second names both, and the event carries the
// container.
TEST_F(RegistryTest, AnUpdateCarriesTheKindAndSourceItCameWith) {
  struct : IUpdateListener {
    std::vector<std::pair<int, const void*>> seen;
    void OnUpdate(IUpdateEvent* e) override { seen.push_back({e->GetKind(), e->GetSource()}); }
  } l;
  int player = 0, container = 0;
  registry.SetDefaultSource(&player);
  registry.RegisterUpdateListener(&l, 1, 7, nullptr, "l");
  registry.DeliverUpdate(1, {});
  registry.DeliverUpdate(1, {}, {&container, 7});
  EXPECT_THAT(l.seen, ElementsAre(std::make_pair(7, static_cast<const void*>(&player)),
                                  std::make_pair(7, static_cast<const void*>(&container))));
}

TEST_F(RegistryTest, APacketForASubChannelReachesItWhateverItsFirstBytes) {
  Listener *all = Make("all"), *sub12 = Make("sub12"), *sub13 = Make("sub13");
  hub.AddPacketListener(all, 5, 0);
  hub.AddPacketListener(sub12, 5, 12);
  hub.AddPacketListener(sub13, 5, 13);
  // The third argument overrides the sub-channel read from the bytes: sub12 is called, sub13 is
  // not, and the data arrives unchanged, so the lines still say packet 13.
  EXPECT_EQ(hub.DeliverPacket(5, {13, 0}, 12), 2);
  EXPECT_THAT(calls, ElementsAre("all packet 13 " + std::string("\x0d\0", 2), "sub12 packet 13 " + std::string("\x0d\0", 2)));
}

}  // namespace
