// The bus: newest listener first, one entry per listener, and every re-entrant change made from inside a
// dispatch (subscribe, unsubscribe anyone, nested raise, throw) leaves each listener called at most once.
#include "toolkit/tools/event_system/KvEventManager.h"
#include "engine/core/GameObject.h"
#include "engine/testing/EngineFixture.h"
#include "toolkit/tools/event_system/KvEventListener.h"
#include "toolkit/tools/event_system/RegisterEvent.h"

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

using namespace Korvane::Tools::Events;

namespace {

// A record type with one shared instance that its senders reuse. Each sender writes only its own
// field, so the other keeps what an earlier raise left in it, and that lasts from test to test.
struct Ping {
    int value = 0;
    int extra = 0;
    static Ping _e;
    static void Send(int v) {
        _e.value = v;
        KvEventManager::TriggerEvent(_e);
    }
    static void SendExtra(int x) {
        _e.extra = x;
        KvEventManager::TriggerEvent(_e);
    }
};
// The instance is defined out here because Ping is still incomplete inside its own body.
inline Ping Ping::_e{};

template <class T> struct Generic { int value = 0; };

// Shared by all listeners, so it shows the order of calls across them and not just the count for
// each.
std::vector<std::string> g_log;

// A listener whose reaction each test can choose. It logs its name and the value first, as in
// "b1", so a call is on record even when the action then throws or unsubscribes.
struct L : IKvEventListener<Ping> {
    std::string name;
    // Gets the listener itself as an argument, so an action can unsubscribe its owner without
    // capturing it.
    std::function<void(L&, const Ping&)> action;
    explicit L(std::string n) : name(std::move(n)) {}
    void OnKvEvent(Ping p) override {
        g_log.push_back(name + std::to_string(p.value));
        if (action)
            action(*this, p);
    }
};

class KvEventManagerTest : public ::testing::Test {
protected:
    void SetUp() override { g_log.clear(); }
    // The bus is static and would keep pointers to listeners that die with the fixture. All four
    // are removed whether or not they were subscribed, as removing an absent one does nothing.
    void TearDown() override {
        for (L* l : {&a, &b, &c, &d})
            KvEventManager::RemoveListener<Ping>(l);
    }
    // Subscribing in the order a, b, c makes the call order c, b, a. The fourth listener stays out
    // so that a test can add it in the middle of a dispatch.
    void SubscribeAll() {
        for (L* l : {&a, &b, &c})
            RegisterEvent::KvEventStartListening<Ping>(l);
    }
    L a{"a"}, b{"b"}, c{"c"}, d{"d"};
};

using Log = std::vector<std::string>;

TEST_F(KvEventManagerTest, NewestListenerFirstAndDuplicatesIgnored) {
    Ping::Send(0); // nobody listens: dropped
    SubscribeAll();
    // Adding b again neither counts twice nor makes it the newest: the count stays 3 and the order
    // below is still c, b, a.
    KvEventManager::AddListener<Ping>(&b);
    EXPECT_EQ(KvEventManager::ListenerCount<Ping>(), 3u);
    Ping::Send(1);
    EXPECT_EQ(g_log, (Log{"c1", "b1", "a1"}));
    for (L* l : {&a, &b, &c})
        KvEventManager::RemoveListener<Ping>(l);
    // Removing the last listener drops the whole entry for the type, not just its contents.
    EXPECT_FALSE(KvEventManager::HasEntry<Ping>());
    KvEventManager::RemoveListener<Ping>(&a); // no entry: nothing happens
}

// One row of the re-entrancy table: arrange gives some listeners an action that changes the bus
// while it is dispatching.
struct ReentrancyCase {
    const char* name;
    std::function<void(KvEventManagerTest*, L& a, L& b, L& c, L& d)> arrange;
    // What the dispatch with the actions in place must log.
    Log first;
    // What a plain raise logs afterwards, which shows who is still subscribed and in what order.
    Log second;
};

class KvEventReentrancyTest : public KvEventManagerTest,
                              public ::testing::WithParamInterface<ReentrancyCase> {};

TEST_P(KvEventReentrancyTest, EachListenerAtMostOncePerDispatch) {
    const ReentrancyCase& rc = GetParam();
    SubscribeAll();
    rc.arrange(this, a, b, c, d);
    Ping::Send(1);
    EXPECT_EQ(g_log, rc.first) << rc.name;
    g_log.clear();
    // With the actions gone, the second raise reads the list without changing it again.
    for (L* l : {&a, &b, &c, &d})
        l->action = nullptr;
    Ping::Send(2);
    EXPECT_EQ(g_log, rc.second) << rc.name;
}

INSTANTIATE_TEST_SUITE_P(Bus, KvEventReentrancyTest,
                         ::testing::Values(ReentrancyCase{"subscribe during dispatch",
                                                          [](auto*, L&, L& b, L&, L& d) {
                                                              // The newcomer is left out of the running dispatch.
                                                              // In the next one it comes first, being the newest.
                                                              b.action = [&d](L&, const Ping&) {
                                                                  KvEventManager::AddListener<Ping>(&d);
                                                              };
                                                          },
                                                          {"c1", "b1", "a1"},
                                                          {"d2", "c2", "b2", "a2"}},
                                           ReentrancyCase{"remove self",
                                                          [](auto*, L&, L& b, L&, L&) {
                                                              // b leaves during its own call. The walk must still
                                                              // reach a, and reach it only once.
                                                              b.action = [](L& self, const Ping&) {
                                                                  KvEventManager::RemoveListener<Ping>(&self);
                                                              };
                                                          },
                                                          {"c1", "b1", "a1"},
                                                          {"c2", "a2"}},
                                           ReentrancyCase{"remove newer",
                                                          [](auto*, L&, L& b, L& c, L&) {
                                                              // c has already been called, so taking it out may
                                                              // neither make the walk skip a nor call b a second
                                                              // time.
                                                              b.action = [&c](L&, const Ping&) {
                                                                  KvEventManager::RemoveListener<Ping>(&c);
                                                              };
                                                          },
                                                          {"c1", "b1", "a1"},
                                                          {"b2", "a2"}},
                                           ReentrancyCase{"remove older",
                                                          [](auto*, L& a, L&, L& c, L&) {
                                                              // a has not had its turn yet, so the removal counts
                                                              // at once and it is not called even in this
                                                              // dispatch.
                                                              c.action = [&a](L&, const Ping&) {
                                                                  KvEventManager::RemoveListener<Ping>(&a);
                                                              };
                                                          },
                                                          {"c1", "b1"},
                                                          {"c2", "b2"}},
                                           ReentrancyCase{"remove every older one",
                                                          [](auto*, L& a, L& b, L& c, L&) {
                                                              // With both remaining listeners gone the dispatch
                                                              // has to end after c, without reaching for entries
                                                              // that no longer exist.
                                                              c.action = [&a, &b](L&, const Ping&) {
                                                                  KvEventManager::RemoveListener<Ping>(&a);
                                                                  KvEventManager::RemoveListener<Ping>(&b);
                                                              };
                                                          },
                                                          {"c1"},
                                                          {"c2"}},
                                           ReentrancyCase{"empty the list and subscribe anew",
                                                          [](auto*, L& a, L& b, L& c, L& d) {
                                                              // The list becomes empty halfway, and then d
                                                              // subscribes afresh. The running dispatch must cope
                                                              // with both: a is gone and stays silent, and d has
                                                              // to wait for the next raise.
                                                              b.action = [&a, &c, &d](L& self, const Ping&) {
                                                                  for (L* l : {&a, &self, &c})
                                                                      KvEventManager::RemoveListener<Ping>(l);
                                                                  KvEventManager::AddListener<Ping>(&d);
                                                              };
                                                          },
                                                          {"c1", "b1"},
                                                          {"d2"}},
                                           ReentrancyCase{"nested raise of the same type",
                                                          [](auto*, L&, L& b, L&, L&) {
                                                              b.action = [](L& self, const Ping& p) {
                                                                  // The inner raise carries 9, so this test keeps it
                                                                  // from raising again.
                                                                  if (p.value == 1) {
                                                                      self.action = nullptr;
                                                                      // The nested raise runs to its end, c9, b9, a9,
                                                                      // before the outer one goes on. The outer one then
                                                                      // gives a the value 1, although the shared instance
                                                                      // holds 9 by now, so each dispatch works on its own
                                                                      // copy of the record.
                                                                      Ping::Send(9);
                                                                  }
                                                              };
                                                          },
                                                          {"c1", "b1", "c9", "b9", "a9", "a1"},
                                                          {"c2", "b2", "a2"}}),
                         [](const auto& info) {
                             // GoogleTest allows only letters, digits and underscores in these
                             // names, so "remove self" becomes "remove_self".
                             std::string n = info.param.name;
                             for (char& ch : n)
                                 if (!std::isalnum(static_cast<unsigned char>(ch)))
                                     ch = '_';
                             return n;
                         });

TEST_F(KvEventManagerTest, AnExceptionEndsTheDispatchAndReachesTheRaiser) {
    SubscribeAll();
    b.action = [](L&, const Ping&) { throw std::runtime_error("listener failed"); };
    EXPECT_THROW(Ping::Send(1), std::runtime_error);
    // a comes after b and is not called: the throw ends the dispatch on the spot.
    EXPECT_EQ(g_log, (Log{"c1", "b1"}));
    b.action = nullptr;
    g_log.clear();
    Ping::Send(2); // the bus is intact afterwards
    EXPECT_EQ(g_log, (Log{"c2", "b2", "a2"}));
}

// Each closed type of the template counts as a record type of its own, so a raise with int must
// not reach the listener for float.
TEST_F(KvEventManagerTest, ClosedTypesOfOneGenericRecordHaveSeparateLists) {
    struct GA : IKvEventListener<Generic<int>> {
        int hits = 0;
        void OnKvEvent(Generic<int>) override { ++hits; }
    } ga;
    struct GB : IKvEventListener<Generic<float>> {
        int hits = 0;
        void OnKvEvent(Generic<float>) override { ++hits; }
    } gb;
    KvEventManager::AddListener<Generic<int>>(&ga);
    KvEventManager::AddListener<Generic<float>>(&gb);
    KvEventManager::TriggerEvent(Generic<int>{});
    EXPECT_EQ(ga.hits, 1);
    EXPECT_EQ(gb.hits, 0);
    // These two are locals that the fixture's TearDown knows nothing about, so they have to leave
    // the bus before the test returns.
    KvEventManager::RemoveListener<Generic<int>>(&ga);
    KvEventManager::RemoveListener<Generic<float>>(&gb);
}

TEST_F(KvEventManagerTest, FieldsARaiserDoesNotWriteKeepThePreviousRaise) {
    struct Capture : IKvEventListener<Ping> {
        Ping last;
        void OnKvEvent(Ping p) override {
            last = p;
            p.value = -1; // a listener's copy is its own
        }
    } cap;
    KvEventManager::AddListener<Ping>(&cap);
    // Writes extra only. The raise after it writes value only, so the last copy received holds 3
    // and 7 together.
    Ping::SendExtra(7);
    Ping::Send(3);
    EXPECT_EQ(cap.last.value, 3);
    EXPECT_EQ(cap.last.extra, 7);
    // The listener set its own copy to -1 after saving it, and the shared instance still holds 3.
    EXPECT_EQ(Ping::_e.value, 3);
    KvEventManager::RemoveListener<Ping>(&cap);
}

// Needs the engine, unlike the bus tests above, because the listener under test is a component on
// an object.
class KvEventListenerTest : public Engine::Testing::EngineFixture {};

TEST_F(KvEventListenerTest, ActionRunsOnlyForItsNameWhileActive) {
    auto* listener = Engine::GameObject::Create("listener")->AddComponent<KvEventListener>();
    listener->eventName = "Open";
    int runs = 0;
    listener->onKvGameEvent.Add([&] { ++runs; });
    KvGameEvent::Trigger("open"); // case-sensitive
    KvGameEvent::Trigger("Open");
    EXPECT_EQ(runs, 1);
    // Switching the object off stops the action for a name that matched a moment ago, and the
    // count stays at 1.
    listener->GetGameObject().SetActive(false);
    KvGameEvent::Trigger("Open");
    EXPECT_EQ(runs, 1);
    listener->GetGameObject().SetActive(true);
    // An absent name differs from an empty one. Of the two raises below only the null one matches,
    // which takes the count from 1 to 2.
    listener->eventName = nullptr;
    KvGameEvent::Trigger("");      // empty is not absent
    KvGameEvent::Trigger(nullptr); // absent matches absent
    EXPECT_EQ(runs, 2);
}

} // namespace
